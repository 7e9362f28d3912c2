// Uploads from the phone's knowledge tab over the stand-in: three files, one
// of which repeats a stored file, go up and the duplicate check names that
// one; its report resolves the group keeping the two files chosen; a slow
// upload is cancelled midway and the service has dropped it before the
// sheet closes; a new folder's name is checked as it is typed. The sheets
// are grabbed in both languages.

#include "app/splash/splash_provider.h"
#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_file_picker.h"
#include "pages/knowledge/knowledge_browser_rows.h"
#include "pages/knowledge/knowledge_screen_state.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "pages/knowledge/upload_pick_rules.h"
#include "standin/server.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

const QString kStorage = QStringLiteral("/storage/*key");
const QString kAbortBatch = QStringLiteral("/v3/documents/pre-signed-upload/abort/batch");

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
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QStringLiteral("en_US");
        QTest::newRow("ko") << QStringLiteral("ko_KR");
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
    // once it settles, the held uploads are let go and nothing more shows.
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
        QVERIFY(f.click(QStringLiteral("knowledgeUploadButton")));
        QVERIFY(f.clickWhenShown(QStringLiteral("knowledgeUploadEntry_folder")));
        QVERIFY(f.waitFor(QStringLiteral("addFolderField")));
        QQuickItem *field = f.find(QStringLiteral("addFolderField"));
        QTRY_VERIFY(field->hasActiveFocus());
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
};

KESTRUM_REGISTER_TEST(TestKnowledgeUploadScreen)
#include "tst_knowledge_upload_screen.moc"
