// Uploads from the phone's knowledge tab over the stand-in: three files, one
// of which repeats a stored file, go up and the duplicate check names that
// one; its report resolves the group keeping the two files chosen; a slow
// upload is cancelled midway and the service has dropped it before the
// sheet closes; a new folder's name is checked as it is typed, and a name
// is changed in the same dialog. The upload tutorial's choice loads the
// sample set or picks files at once; the report's bottom bar and leaving the
// tab let the held build go on. The sheets are grabbed in both languages.

#include "app/splash/splash_provider.h"
#include "app/storage/cache_auth.h"
#include "app/storage/cache_preferences.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"
#include "os/fake_file_picker.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/knowledge_browser_rows.h"
#include "pages/knowledge/knowledge_screen_state.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "pages/knowledge/upload_pick_rules.h"
#include "standin/server.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

const QString kStorage = QStringLiteral("/storage/*key");
const QString kAbortBatch = QStringLiteral("/v3/documents/pre-signed-upload/abort/batch");
const QString kBuild = QStringLiteral("/v1/documents/trigger-rag/bulk");
const QByteArray kPlanCopy = "launch plan scope timeline owners budget risks milestones press channel";

class UploadTab : public testing::SignedInApp {
public:
    explicit UploadTab(const QString &locale)
        : SignedInApp({.deviceType = DeviceType::Mobile, .workspace = testing::kLabsWorkspace,
                       .workspaceName = QStringLiteral("Labs"), .locale = locale})
        , m_lang(locale.left(2))
    {
        picker = &app().platform().add(std::make_unique<platform::FakeFilePicker>());
    }

    bool open()
    {
        testing::run(container().get<SplashProvider>().getMe());
        if (container().get<CacheAuth>().userInfo().idText() != testing::kMinjiId || !waitFor(QStringLiteral("chatPage"))
            || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        if (tabs.size() < 2 || !click(tabs.at(1)) || !waitFor(QStringLiteral("knowledgeScreen")))
            return false;
        return QTest::qWaitFor([this] { return screen() && screen()->rows()->count() > 0 && !screen()->listLoading(); },
                               10000);
    }
    KnowledgeScreenState *screen()
    {
        QQuickItem *root = find(QStringLiteral("knowledgeScreen"));
        return root ? root->property("screenState").value<KnowledgeScreenState *>() : nullptr;
    }
    // The upload rows of the progress sheet, by file name: their status.
    QMap<QString, QString> progressRows()
    {
        QMap<QString, QString> out;
        for (QQuickItem *row : testing::itemsNamed(window().contentItem(), QStringLiteral("uploadProgressRow")))
            out.insert(row->property("fileName").toString(), row->property("status").toString());
        return out;
    }
    QStringList checkRows()
    {
        QStringList out;
        for (QQuickItem *row : testing::itemsNamed(window().contentItem(), QStringLiteral("uploadCheckRow"))) {
            if (row->isVisible())
                out.append(row->property("fileName").toString());
        }
        return out;
    }
    bool clickWhenShown(const QString &name) { return waitFor(name) && click(name); }
    // The upload menu's "Add folder", its field focused.
    bool openFolderDialog()
    {
        return click(QStringLiteral("knowledgeUploadButton")) && clickWhenShown(QStringLiteral("knowledgeUploadEntry_folder"))
            && waitFor(QStringLiteral("addFolderField"))
            && QTest::qWaitFor([this] { return find(QStringLiteral("addFolderField"))->hasActiveFocus(); }, 5000);
    }
    // The person's automatic build is on (stored, as the settings keep it).
    bool autoBuildOn()
    {
        if (!QCoro::waitFor(container().get<CachePreferences>().saveData(CachePreferences::kAutoBuildKnowledgeKey, true)))
            return false;
        container().get<AutoBuildKnowledgeNotifier>().setEnabled(true);
        return QTest::qWaitFor([this] { return container().get<AutoBuildKnowledgeNotifier>().enabled(); }, 5000);
    }
    // The knowledge ids the build was asked for, in order.
    QStringList built()
    {
        QStringList out;
        for (const auto &request : standin().requests("POST", kBuild)) {
            const auto body = request.json();
            for (const auto &id : body["knowledgeIds"])
                out.append(QString::fromStdString(id.get<std::string>()));
        }
        return out;
    }
    // Uploads `paths` from the upload menu and closes the finished batch's sheet.
    bool uploadAndClose(const QStringList &paths)
    {
        picker->setPickedPaths(paths);
        if (!testing::waitUntilStill(window()) || !click(QStringLiteral("knowledgeUploadButton"))
            || !clickWhenShown(QStringLiteral("knowledgeUploadEntry_file")) || !waitFor(QStringLiteral("uploadProgressTitle")))
            return false;
        if (!advanceUntil([&] { return progressRows().values() == QStringList(paths.size(), QStringLiteral("done")); }))
            return false;
        return click(QStringLiteral("uploadProgressClose"));
    }
    // The visible item named `name` whose `property` reads `value`.
    QQuickItem *shownWith(const QString &name, const char *property, const QString &value)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->property(property).toString() == value)
                return item;
        }
        return nullptr;
    }
    QStringList toasts()
    {
        QStringList texts;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), QStringLiteral("toastMessage"))) {
            if (item->isVisible())
                texts.append(item->property("text").toString());
        }
        return texts;
    }
    // Moves the clock on in steps of 500 ms until `done` holds.
    bool advanceUntil(const std::function<bool()> &done)
    {
        return QTest::qWaitFor(
            [&] {
                if (done())
                    return true;
                clock().advance(500);
                return done();
            },
            15000);
    }
    bool gone(const QString &name)
    {
        return QTest::qWaitFor([&] { return !find(name); }, 10000);
    }
    void grab(const QString &what)
    {
        (void)testing::waitUntilStill(window());
        testing::grabScreenshot(window(), QStringLiteral("knowledge-upload-%1-handheld-%2").arg(what, m_lang));
    }
    // A file in the test's own folder.
    QString makeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    platform::FakeFilePicker *picker = nullptr;

private:
    QString m_lang;
    QTemporaryDir m_dir;
};

} // namespace

class TestKnowledgeUploadScreen : public QObject {
    Q_OBJECT

    static void addLocales()
    {
        kestrum::testing::addLocaleRows();
    }

private Q_SLOTS:
    void uploadChecksAndCancels_data() { addLocales(); }
    void uploadChecksAndCancels()
    {
        QFETCH(QString, locale);
        UploadTab f(locale);
        QVERIFY(f.open());

        // Three files, the third one nearly a stored launch plan (three
        // drafts of it are stored, word for word alike).
        const QString minutes = f.makeFile(QStringLiteral("Team minutes.txt"), "standup notes lunch order parking");
        const QString recipe = f.makeFile(QStringLiteral("Recipe.txt"), "flour sugar butter eggs oven");
        const QString plan = f.makeFile(QStringLiteral("Plan copy.txt"),
                                        "launch plan scope timeline owners budget risks milestones press channel");
        f.picker->setPickedPaths({minutes, recipe, plan});
        QVERIFY(f.click(QStringLiteral("knowledgeUploadButton")));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeUploadEntry_file")));
        f.grab(QStringLiteral("menu"));
        QVERIFY(f.click(QStringLiteral("knowledgeUploadEntry_file")));
        QVERIFY(f.waitFor(QStringLiteral("uploadProgressTitle")));
        // Stored uploads are confirmed in batches, on the clock.
        QVERIFY(f.advanceUntil([&] { return f.progressRows().values() == QStringList(3, QStringLiteral("done")); }));
        QCOMPARE(f.progressRows().keys(),
                 (QStringList{QStringLiteral("Plan copy.txt"), QStringLiteral("Recipe.txt"), QStringLiteral("Team minutes.txt")}));
        f.grab(QStringLiteral("progress-done"));

        // Closed, the sheet gives way to the batch's check, which names the copy.
        QVERIFY(f.click(QStringLiteral("uploadProgressClose")));
        QVERIFY(f.advanceUntil([&] { return f.checkRows() == QStringList{QStringLiteral("Plan copy.txt")}; }));
        QVERIFY(f.find(QStringLiteral("uploadCheckReview")));
        f.grab(QStringLiteral("check-found"));

        // The batch's report: its one group, resolved keeping two of its files.
        QVERIFY(f.click(QStringLiteral("uploadCheckReview")));
        QVERIFY(f.advanceUntil([&] { return f.find(QStringLiteral("analyzeClusterResolve")) != nullptr; }));
        QVERIFY(testing::waitUntilStill(f.window()));
        f.grab(QStringLiteral("report-open"));
        const auto files = testing::itemsNamed(f.window().contentItem(), QStringLiteral("analyzeClusterFile"));
        QCOMPARE(files.size(), 4);
        QStringList kept;
        QString other;
        for (QQuickItem *file : files) {
            if (file->property("kept").toBool())
                kept.append(file->property("fileId").toString());
            else if (other.isEmpty())
                other = file->property("fileId").toString();
        }
        QCOMPARE(kept.size(), 1);
        QVERIFY(!other.isEmpty());
        // (A tap rebuilds the rows: the list read above is not read again.)
        QQuickItem *target = nullptr;
        for (QQuickItem *file : files) {
            if (file->property("fileId").toString() == other)
                target = file;
        }
        QVERIFY(f.click(target));
        kept.append(other);
        const auto keptCount = [&] {
            const auto shown = testing::itemsNamed(f.window().contentItem(), QStringLiteral("analyzeClusterFile"));
            return std::count_if(shown.cbegin(), shown.cend(), [](QQuickItem *file) { return file->property("kept").toBool(); });
        };
        QTRY_COMPARE(keptCount(), 2);
        f.grab(QStringLiteral("report"));
        QVERIFY(f.click(QStringLiteral("analyzeClusterResolve")));
        QVERIFY(f.clickWhenShown(QStringLiteral("analyzeResolveConfirmButton")));
        const QString resolvePath = QStringLiteral("/v1/knowledge/analyze/clusters/:id/resolve");
        QTRY_COMPARE(f.standin().requests("POST", resolvePath).size(), 1);
        const auto body = f.standin().requests("POST", resolvePath).first().json();
        QCOMPARE(QString::fromStdString(body["mode"].get<std::string>()), QStringLiteral("keep_multiple"));
        QStringList sent;
        for (const auto &id : body["keepFileIds"])
            sent.append(QString::fromStdString(id.get<std::string>()));
        QCOMPARE(sent, kept);
        QVERIFY(f.click(QStringLiteral("analyzeReportBack")));
        QVERIFY(f.gone(QStringLiteral("analyzeReportPage")));
        // The uploads are in the drive.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(f.screen()->rows()->rows().cbegin(), f.screen()->rows()->rows().cend(),
                                             [](const KnowledgeBrowserRow &row) { return row.title == u"Recipe.txt"; }),
                                 10000);

        // A slow upload, cancelled while its bytes go.
        const QString big = f.makeFile(QStringLiteral("Big export.csv"), QByteArray(3 * 1024 * 1024, 'x'));
        f.standin().faults().delay("PUT", kStorage, 8000, standin::FaultSwitches::kAlways);
        f.standin().faults().delay("POST", kAbortBatch, 500, standin::FaultSwitches::kAlways);
        f.picker->setPickedPaths({big});
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("knowledgeUploadButton")));
        QVERIFY(f.clickWhenShown(QStringLiteral("knowledgeUploadEntry_file")));
        QTRY_COMPARE_WITH_TIMEOUT(f.standin().requests("PUT", kStorage).size(), 4, 10000);
        QCOMPARE(f.progressRows().value(QStringLiteral("Big export.csv")), QStringLiteral("progress"));
        f.grab(QStringLiteral("progress-running"));
        QVERIFY(f.click(QStringLiteral("uploadProgressClose")));
        QVERIFY(f.waitFor(QStringLiteral("uploadCancel")));
        f.grab(QStringLiteral("cancel-confirm"));
        QVERIFY(f.click(QStringLiteral("uploadCancel")));
        // The sheet closes once the service has answered (late) that it dropped the upload.
        QVERIFY(f.gone(QStringLiteral("uploadProgressTitle")));
        QCOMPARE(f.standin().requests("POST", kAbortBatch).size(), 1);
        bool aborted = false;
        for (const auto &document : f.standin().data()[QStringLiteral("upload")]["documents"]) {
            if (document.value("filename", "") == "Big export.csv")
                aborted = document.value("state", "") == "aborted";
        }
        QVERIFY(aborted);
    }

    // Escape, the system's back key and Alt+Left do what the sheet's close
    // control does: a finished batch's sheet closes, a running one asks
    // first whether to cancel.
    void backKeysCloseTheProgress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("running");
        QTest::newRow("Escape, finished") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Back, finished") << int(Qt::Key_Back) << int(Qt::NoModifier) << false;
        QTest::newRow("Alt+Left, finished") << int(Qt::Key_Left) << int(Qt::AltModifier) << false;
        QTest::newRow("Escape, running") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    }
    void backKeysCloseTheProgress()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, running);
        UploadTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        const QString file = f.makeFile(QStringLiteral("Team minutes.txt"), "standup notes lunch order parking");
        if (running)
            f.standin().faults().delay("PUT", kStorage, 8000, standin::FaultSwitches::kAlways);
        f.picker->setPickedPaths({file});
        QVERIFY(f.click(QStringLiteral("knowledgeUploadButton")));
        QVERIFY(f.clickWhenShown(QStringLiteral("knowledgeUploadEntry_file")));
        QVERIFY(f.waitFor(QStringLiteral("uploadProgressTitle")));
        if (running)
            QTRY_COMPARE_WITH_TIMEOUT(f.standin().requests("PUT", kStorage).size(), 1, 10000);
        else
            QVERIFY(f.advanceUntil([&] { return f.progressRows().value(QStringLiteral("Team minutes.txt")) == u"done"; }));
        testing::drainEvents();
        QTest::keyClick(&f.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (running) {
            QVERIFY(f.waitFor(QStringLiteral("uploadCancel")));
            QVERIFY(f.find(QStringLiteral("uploadProgressTitle")));
            // Escape on the question goes on with the upload.
            QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("uploadProgressRing")}));
            QTest::keyClick(&f.window(), Qt::Key_Escape);
            QVERIFY(f.gone(QStringLiteral("uploadCancel")));
            QVERIFY(f.find(QStringLiteral("uploadProgressTitle")));
        } else {
            QVERIFY(f.gone(QStringLiteral("uploadProgressTitle")));
        }
    }

    // A cancel the service could not carry out is not taken for one: the
    // person is told the upload may still be there.
    void failedCancelIsTold()
    {
        UploadTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        const QString big = f.makeFile(QStringLiteral("Big export.csv"), QByteArray(3 * 1024 * 1024, 'x'));
        f.standin().faults().delay("PUT", kStorage, 8000, standin::FaultSwitches::kAlways);
        f.standin().faults().failWith("POST", kAbortBatch, 500, {}, standin::FaultSwitches::kAlways);
        f.picker->setPickedPaths({big});
        QVERIFY(f.click(QStringLiteral("knowledgeUploadButton")));
        QVERIFY(f.clickWhenShown(QStringLiteral("knowledgeUploadEntry_file")));
        QTRY_COMPARE_WITH_TIMEOUT(f.standin().requests("PUT", kStorage).size(), 1, 10000);
        QVERIFY(f.click(QStringLiteral("uploadProgressClose")));
        QVERIFY(f.clickWhenShown(QStringLiteral("uploadCancel")));
        QTRY_VERIFY(f.toasts().contains(
            QStringLiteral("Some uploads couldn't be cancelled. Check the drive and delete them if needed.")));
        QCOMPARE(f.standin().requests("POST", kAbortBatch).size(), 1);
    }

    // The check sheet sent away while the check runs: the check goes on and,
    // once it settles, the held uploads are let go and only a toast tells
    // what it found.
    void checkSentAwayWhileRunning()
    {
        UploadTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        const QString plan = f.makeFile(QStringLiteral("Plan copy.txt"),
                                        "launch plan scope timeline owners budget risks milestones press channel");
        f.picker->setPickedPaths({plan});
        QVERIFY(f.click(QStringLiteral("knowledgeUploadButton")));
        QVERIFY(f.clickWhenShown(QStringLiteral("knowledgeUploadEntry_file")));
        QVERIFY(f.advanceUntil([&] { return f.progressRows().value(QStringLiteral("Plan copy.txt")) == u"done"; }));
        QVERIFY(f.click(QStringLiteral("uploadProgressClose")));
        QVERIFY(f.waitFor(QStringLiteral("uploadCheckChecking")));
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("uploadCheckSpinner")}));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QVERIFY(f.gone(QStringLiteral("uploadCheckChecking")));
        const UploadDuplicateCheckNotifier &checks = f.container().get<UploadDuplicateCheckNotifier>();
        QVERIFY(f.advanceUntil([&] { return checks.state().status == UploadCheckStatus::idle; }));
        QVERIFY(!f.find(QStringLiteral("uploadCheckReview")));
        // What it found is told once, by a toast.
        QTRY_COMPARE(f.toasts().count(S::current().analyze_upload_check_found(1)), 1);
    }

    // The upload tutorial's last step leads to the drive, which asks how to
    // begin: the sample set is asked for, or the file picker opens at once
    // and the picked file goes up.
    void driveChoice_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("choice");
        QTest::newRow("samples-en") << QStringLiteral("en_US") << QStringLiteral("driveUploadSamples");
        QTest::newRow("samples-ko") << QStringLiteral("ko_KR") << QStringLiteral("driveUploadSamples");
        QTest::newRow("own-files") << QStringLiteral("en_US") << QStringLiteral("driveUploadOwnFiles");
    }
    void driveChoice()
    {
        QFETCH(QString, locale);
        QFETCH(QString, choice);
        UploadTab f(locale);
        testing::run(f.container().get<SplashProvider>().getMe());
        QVERIFY(f.waitFor(QStringLiteral("chatPage")));
        QVERIFY(QTest::qWaitFor([&f] { return f.app().navigatorSettled(); }, 10000));
        QQuickItem *task = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (task = f.shownWith(QStringLiteral("homeGuideTask"), "key",
                                                                  QStringLiteral("upload-files"))) != nullptr; },
                                10000));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(task));
        QVERIFY(f.clickWhenShown(QStringLiteral("homeTutorialNext")));
        QVERIFY(f.clickWhenShown(QStringLiteral("homeTutorialNext")));
        QVERIFY(f.clickWhenShown(QStringLiteral("homeTutorialCta")));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeScreen")));
        QVERIFY(f.advanceUntil([&] { return f.find(QStringLiteral("driveUploadQuestion")) != nullptr; }));
        f.grab(QStringLiteral("drive-choice"));

        const QString notes = f.makeFile(QStringLiteral("First notes.txt"), "kickoff agenda owners dates");
        f.picker->setPickedPaths({notes});
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(choice));
        if (choice == u"driveUploadSamples") {
            QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/documents/add-knowledge-sample")).size(), 1);
            const auto body = f.standin().requests("POST", QStringLiteral("/v1/documents/add-knowledge-sample")).first().json();
            QCOMPARE(QString::fromStdString(body["sample_key"].get<std::string>()), QStringLiteral("sales-financial"));
            QVERIFY(f.gone(QStringLiteral("driveUploadQuestion")));
            QVERIFY(!f.find(QStringLiteral("uploadProgressTitle")));
        } else {
            // No tap on "Upload file": the picked file goes up into the drive.
            QVERIFY(f.gone(QStringLiteral("driveUploadQuestion")));
            QVERIFY(f.advanceUntil([&] { return f.progressRows().value(QStringLiteral("First notes.txt")) == u"done"; }));
            QVERIFY(f.standin().requests("POST", QStringLiteral("/v1/documents/add-knowledge-sample")).isEmpty());
        }
    }

    // The same dialog changes a folder's name: only a changed name may be
    // saved, and the service is sent the name typed.
    void renameMode_data() { addLocales(); }
    void renameMode()
    {
        QFETCH(QString, locale);
        UploadTab f(locale);
        QVERIFY(f.open());
        // A folder made in the dialog, then renamed in it.
        QVERIFY(f.openFolderDialog());
        testing::typeText(f.window(), QStringLiteral("Archive"));
        QVERIFY(f.click(QStringLiteral("addFolderSave")));
        QVERIFY(f.gone(QStringLiteral("addFolderField")));
        QVERIFY(f.gone(QStringLiteral("knowledgeUploadEntry_folder")));
        const QString oldName = QStringLiteral("Archive");
        QString folder;
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(f.screen()->rows()->rows().cbegin(), f.screen()->rows()->rows().cend(),
                                             [&](const KnowledgeBrowserRow &row) {
            if (row.isFolder && row.title == oldName)
                folder = row.id;
            return !folder.isEmpty();
        }),
                                 10000);
        QVERIFY(!folder.isEmpty());
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = f.shownWith(QStringLiteral("knowledgeItemRow"), "itemId", folder)) != nullptr);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(testing::itemsNamed(row, QStringLiteral("knowledgeItemMore")).value(0)));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeFileSheetEntry_rename")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("knowledgeFileSheetEntry_rename")));
        QVERIFY(f.waitFor(QStringLiteral("addFolderField")));
        QCOMPARE(f.find(QStringLiteral("addFolderTitle"))->property("text").toString(), S::current().title_rename_folder());
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("addFolderField")), "text").toString(), oldName);
        QVERIFY(!f.find(QStringLiteral("addFolderInherit")));
        // Unchanged: Save may not be pressed and nothing is wrong.
        QVERIFY(!f.find(QStringLiteral("addFolderSave"))->isEnabled());
        QVERIFY(!f.find(QStringLiteral("addFolderProblem")));
        QVERIFY(f.gone(QStringLiteral("knowledgeFileSheetEntry_rename")));
        f.grab(QStringLiteral("rename"));
        QTRY_VERIFY(f.find(QStringLiteral("addFolderField"))->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_End);
        QTest::keyClick(&f.window(), Qt::Key_2);
        QTRY_VERIFY(f.find(QStringLiteral("addFolderSave"))->isEnabled());
        QVERIFY(f.click(QStringLiteral("addFolderSave")));
        QVERIFY(f.gone(QStringLiteral("addFolderField")));
        QList<standin::Request> renames;
        for (const auto &request : f.standin().requests()) {
            if (request.method == "PATCH")
                renames.append(request);
        }
        QCOMPARE(renames.size(), 1);
        QCOMPARE(QString::fromStdString(renames.first().json()["name"].get<std::string>()), oldName + u'2');
        QTRY_VERIFY(f.shownWith(QStringLiteral("knowledgeItemRow"), "itemId", folder));
    }

    // The batch's report: its bar counts the groups an approval resolves and
    // offers it; "Continue building" lets the held upload go to the build
    // and leaves. The clear upload of the batch was built once its check
    // settled.
    void reportBottomBar_data() { addLocales(); }
    void reportBottomBar()
    {
        QFETCH(QString, locale);
        UploadTab f(locale);
        QVERIFY(f.open());
        QVERIFY(f.autoBuildOn());
        const QString recipe = f.makeFile(QStringLiteral("Recipe.txt"), "flour sugar butter eggs oven");
        const QString plan = f.makeFile(QStringLiteral("Plan copy.txt"), kPlanCopy);
        QVERIFY(f.uploadAndClose({recipe, plan}));
        QVERIFY(f.advanceUntil([&] { return f.find(QStringLiteral("uploadCheckReview")) != nullptr; }));
        QVERIFY(f.advanceUntil([&] { return f.built().size() == 1; }));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("uploadCheckReview")));
        QVERIFY(f.advanceUntil([&] { return f.find(QStringLiteral("analyzeReportApproveAll")) != nullptr; }));
        QCOMPARE(f.find(QStringLiteral("analyzeReportBottomHint"))->property("text").toString(),
                 S::current().analyze_approve_subtitle(1));
        QVERIFY(f.find(QStringLiteral("analyzeReportApproveAll"))->isEnabled());
        QVERIFY(f.find(QStringLiteral("analyzeReportContinueBuilding")));
        f.grab(QStringLiteral("report-bar"));
        // Approve all asks first, over the report; Cancel leaves it as it was.
        QVERIFY(f.click(QStringLiteral("analyzeReportApproveAll")));
        QVERIFY(f.advanceUntil([&] { return f.find(QStringLiteral("analyzeApproveConfirm")) != nullptr; }));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("analyzeApproveCancel")));
        QVERIFY(f.gone(QStringLiteral("analyzeApproveConfirm")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("analyzeReportContinueBuilding")));
        QVERIFY(f.gone(QStringLiteral("analyzeReportPage")));
        QVERIFY(f.advanceUntil([&] { return f.built().size() == 2; }));
        QCOMPARE(f.built().removeDuplicates(), 0);
        QCOMPARE(f.container().get<UploadDuplicateCheckNotifier>().state().status, UploadCheckStatus::idle);
    }

    // Leaving the tab while the batch's report shows its held upload: the
    // upload is built and the check is over.
    void leavingTheTabReleasesTheHold()
    {
        UploadTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        QVERIFY(f.autoBuildOn());
        QVERIFY(f.uploadAndClose({f.makeFile(QStringLiteral("Plan copy.txt"), kPlanCopy)}));
        QVERIFY(f.advanceUntil([&] { return f.find(QStringLiteral("uploadCheckReview")) != nullptr; }));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("uploadCheckReview")));
        QVERIFY(f.advanceUntil([&] { return f.find(QStringLiteral("analyzeReportApproveAll")) != nullptr; }));
        QVERIFY(f.built().isEmpty());
        QVERIFY(testing::waitUntilStill(f.window()));
        const auto tabs = testing::itemsNamed(f.window().contentItem(), QStringLiteral("bottomTab"));
        QVERIFY(!tabs.isEmpty());
        QVERIFY(f.click(tabs.first()));
        QVERIFY(f.advanceUntil([&] { return f.built().size() == 1; }));
        QCOMPARE(f.container().get<UploadDuplicateCheckNotifier>().state().status, UploadCheckStatus::idle);
    }

    // A batch the check finds clean is told so once, by a toast.
    void cleanCheckIsToldOnce()
    {
        UploadTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        QVERIFY(f.uploadAndClose({f.makeFile(QStringLiteral("Recipe.txt"), "flour sugar butter eggs oven")}));
        const QString none = QStringLiteral("No duplicates in your new uploads");
        QVERIFY(f.advanceUntil([&] { return f.toasts().contains(none); }));
        QCOMPARE(f.toasts().count(none), 1);
        QVERIFY(!f.find(QStringLiteral("uploadCheckReview")));
        QCOMPARE(f.container().get<UploadDuplicateCheckNotifier>().state().status, UploadCheckStatus::idle);
    }

    // A batch that has ended says so once something of it was stored; a
    // batch of which nothing arrived shows its failed rows, no success.
    void endedBatchIsTold_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored") << false;
        QTest::newRow("refused") << true;
    }
    void endedBatchIsTold()
    {
        QFETCH(bool, refused);
        UploadTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        if (refused)
            f.standin().faults().failWith("PUT", kStorage, 403, {}, standin::FaultSwitches::kAlways);
        f.picker->setPickedPaths({f.makeFile(QStringLiteral("Recipe.txt"), "flour sugar butter eggs oven")});
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(QStringLiteral("knowledgeUploadButton")));
        QVERIFY(f.clickWhenShown(QStringLiteral("knowledgeUploadEntry_file")));
        const QString status = refused ? QStringLiteral("failed") : QStringLiteral("done");
        QVERIFY(f.advanceUntil([&] { return f.progressRows().value(QStringLiteral("Recipe.txt")) == status; }));
        const QString told = QStringLiteral("File has been uploaded");
        if (refused) {
            testing::drainEvents();
            QVERIFY(!f.toasts().contains(told));
        } else {
            QTRY_COMPARE(f.toasts().count(told), 1);
        }
    }

    // A pick over the limits goes nowhere and says why.
    void pickLimits()
    {
        QTemporaryDir dir;
        QStringList many;
        for (int i = 0; i <= upload_pick::kMaxFiles; ++i)
            many.append(dir.filePath(QStringLiteral("p%1.png").arg(i)));
        QCOMPARE(upload_pick::problemWith(many.mid(0, upload_pick::kMaxFiles)), std::nullopt);
        QCOMPARE(upload_pick::problemWith(many), std::optional<QString>(QStringLiteral("You can only select up to 100 files at a time.")));
        const QString huge = dir.filePath(QStringLiteral("huge.mp4"));
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(upload_pick::kMaxFileBytes + 1));
        file.close();
        QCOMPARE(upload_pick::problemWith({many.first(), huge}),
                 std::optional<QString>(QStringLiteral("huge.mp4 is larger than 1 GB and can't be uploaded.")));
        QCOMPARE(upload_pick::namesOf({QStringLiteral("/a/b/c.txt")}), QStringList{QStringLiteral("c.txt")});
    }

    // A new folder's name is checked once the field was focused; a pasted
    // line break is refused, Save is enabled only for a name that may go.
    void folderNameChecks_data() { addLocales(); }
    void folderNameChecks()
    {
        QFETCH(QString, locale);
        UploadTab f(locale);
        QVERIFY(f.open());
        QVERIFY(f.openFolderDialog());
        QTest::keyClick(&f.window(), Qt::Key_Q);
        QTest::keyClick(&f.window(), Qt::Key_3);
        QTest::keyClick(&f.window(), Qt::Key_Colon);
        QTRY_VERIFY(f.find(QStringLiteral("addFolderProblem")));
        f.grab(QStringLiteral("folder-problem"));
        QTest::keyClick(&f.window(), Qt::Key_Backspace);
        QTRY_VERIFY(!f.find(QStringLiteral("addFolderProblem")));
        QVERIFY(f.click(QStringLiteral("addFolderSave")));
        QVERIFY(f.gone(QStringLiteral("addFolderField")));
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(f.screen()->rows()->rows().cbegin(), f.screen()->rows()->rows().cend(),
                                             [](const KnowledgeBrowserRow &row) { return row.title == u"q3"; }),
                                 10000);
    }

    // A name of blanks only may be saved and is sent as typed; the service
    // refusing it keeps the dialog open with the name and says so.
    void blankNameIsSentAsTyped()
    {
        UploadTab f(QStringLiteral("en_US"));
        QVERIFY(f.open());
        QVERIFY(f.openFolderDialog());
        testing::typeText(f.window(), QStringLiteral("   "));
        testing::drainEvents();
        QVERIFY(!f.find(QStringLiteral("addFolderProblem")));
        QQuickItem *save = testing::firstVisible(f.window().contentItem(), QStringLiteral("addFolderSave"));
        QTRY_VERIFY(save->isEnabled());
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::tapByTouch(f.window(), testing::centreOf(save));
        const QString create = QStringLiteral("/v2/knowledge/folder");
        QTRY_COMPARE(f.standin().requests("POST", create).size(), 1);
        QCOMPARE(f.standin().requests("POST", create).first().json()["name"], standin::Json("   "));
        QTRY_COMPARE(f.textOf(QStringLiteral("addFolderProblem")), S::current().error_folder_save_failed());
        QCOMPARE(f.find(QStringLiteral("addFolderField"))->property("text").toString(), QStringLiteral("   "));
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeUploadScreen)
#include "tst_knowledge_upload_screen.moc"
