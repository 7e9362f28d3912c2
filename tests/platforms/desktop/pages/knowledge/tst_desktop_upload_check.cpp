// The drive's duplicate check of finished upload batches over the stand-in
// on the fake clock: uploads alike to drive files are held from the
// automatic build while the others are built; the panel's dismiss, the
// report's "Continue building" and the report closing let the held ones
// go; two batches within the build's 3 s each keep their own hold; a failed
// check builds nothing by itself; the automatic build switched off builds
// nothing; another place of the main frame and a workspace switch put the
// panel away. Through the whole app in English and Korean: upload files
// with one copy of a drive file, see the panel hold it, review it and build
// it anyway.

#include "core/container.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "pages/knowledge/analyze_report_state.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/upload_check_panel_state.h"
#include "routes/demo_files.h"
#include "standin/server.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kCheckRagBulk = QStringLiteral("/v1/documents/trigger-rag/bulk");
const QByteArray kCheckPlanText = "launch plan scope timeline owners budget risks milestones press channel partners";
const QByteArray kCheckSyncText = "weekly sync attendees agenda hiring roadmap review action items next steps extra";

QString writeCheckFile(const QString &root, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(root).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

// The knowledge ids of every build request, one list per request.
QList<QStringList> buildRequests(standin::Server &server)
{
    QList<QStringList> out;
    for (const auto &request : server.requests("POST", kCheckRagBulk)) {
        QStringList ids;
        const standin::Json body = request.json();
        for (const auto &id : body["knowledgeIds"])
            ids.append(QString::fromStdString(id.get<std::string>()));
        ids.sort();
        out.append(ids);
    }
    return out;
}

// The knowledge id the upload of `name` got.
QString uploadedKnowledgeId(KnowledgeProvider &knowledge, const QString &name)
{
    for (const FileUploadItem &row : knowledge.state().uploadItems) {
        if (row.fileName == name)
            return row.knowledgeId.value_or(QString());
    }
    return QString();
}

} // namespace

class TestDesktopUploadCheck : public QObject {
    Q_OBJECT

    // A drive screen over the stand-in on the fake clock.
    struct StateEnv {
        explicit StateEnv(bool autoBuild = true)
            : env(ApiTestEnv::Options{.fakeClock = true})
            , screen(env.container())
        {
            screen.componentComplete();
            env.container().get<AutoBuildKnowledgeNotifier>().setEnabled(autoBuild);
        }
        core::Container &container() { return env.container(); }
        KnowledgeProvider &knowledge() { return KnowledgeProvider::fileList(env.container()); }
        UploadDuplicateCheckNotifier &checks() { return env.container().get<UploadDuplicateCheckNotifier>(); }
        UploadCheckPanelState &panel() { return env.container().get<UploadCheckPanelState>(); }
        // Uploads the files (name -> text) as one batch and waits for it to
        // end, the clock going on by `stepMs` while the answers are awaited.
        void upload(const QList<QPair<QString, QByteArray>> &files, int stepMs = 100)
        {
            QStringList paths;
            for (const auto &[name, bytes] : files)
                paths.append(writeCheckFile(dir.path(), name, bytes));
            const int before = knowledge().state().completedCount;
            screen.startFileUpload(paths, true);
            QVERIFY(env.settle([&] { return knowledge().state().completedCount == before + files.size(); }, stepMs,
                               30000));
        }
        bool checkSettled() { return checks().state().status != UploadCheckStatus::checking; }
        // Lets every timer of the next 10 s run.
        void runOn()
        {
            for (int i = 0; i < 100; ++i) {
                env.clock().advance(100);
                drainEvents();
            }
        }
        ApiTestEnv env;
        DesktopKnowledgeScreenState screen;
        QTemporaryDir dir;
    };

private Q_SLOTS:
    // The copy of a drive file is held, the others are built; each way of
    // letting it go builds it once.
    void heldUploadsWaitForTheirRelease_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("dismiss") << QStringLiteral("dismiss");
        QTest::newRow("continue from the report") << QStringLiteral("continue");
        QTest::newRow("report closed") << QStringLiteral("closed");
    }
    void heldUploadsWaitForTheirRelease()
    {
        QFETCH(QString, how);
        StateEnv s;
        s.upload({{QStringLiteral("plan.txt"), kCheckPlanText},
                  {QStringLiteral("garden.txt"), "a letter to the garden club"},
                  {QStringLiteral("recipes.txt"), "bread flour water salt yeast"}});
        QVERIFY(s.panel().shown());
        QVERIFY(s.env.settle([&] { return buildRequests(s.env.standin()).size() == 1; }, 100));
        QCOMPARE(buildRequests(s.env.standin()).first(),
                 (QStringList{uploadedKnowledgeId(s.knowledge(), QStringLiteral("garden.txt")),
                              uploadedKnowledgeId(s.knowledge(), QStringLiteral("recipes.txt"))}));
        QVERIFY(s.panel().found());
        QCOMPARE(s.panel().text(), S::current().analyze_upload_check_found(1));
        QCOMPARE(s.panel().hintText(), S::current().analyze_upload_check_review_hint());
        s.runOn();
        QCOMPARE(buildRequests(s.env.standin()).size(), 1);

        if (how == u"dismiss")
            s.panel().dismiss();
        else if (how == u"continue")
            s.panel().continueBuilding();
        else
            s.panel().reportClosed(s.checks().state().batchId);
        QVERIFY(s.env.settle([&] { return buildRequests(s.env.standin()).size() == 2; }, 100));
        QCOMPARE(buildRequests(s.env.standin()).last(), QStringList{uploadedKnowledgeId(s.knowledge(), QStringLiteral("plan.txt"))});
        s.panel().dismiss();
        s.panel().continueBuilding();
        s.runOn();
        QCOMPARE(buildRequests(s.env.standin()).size(), 2);
    }

    // Two batches within the build's 3 s: one request for the clear uploads
    // of both, and each batch's held upload waits until released. Until
    // both checks have answered the clock goes on slowly, so answers slow to
    // come do not let the build's wait run out between the batches.
    void secondBatchKeepsTheFirstHold()
    {
        StateEnv s;
        const auto unbuilt = [&s] { return buildRequests(s.env.standin()).isEmpty(); };
        QSignalSpy settled(&s.checks(), &UploadDuplicateCheckNotifier::checkSettled);
        s.upload({{QStringLiteral("plan.txt"), kCheckPlanText}, {QStringLiteral("garden.txt"), "a letter to the garden club"}}, 5);
        QVERIFY(s.env.settle([&] { return settled.size() == 1; }, 5, 30000));
        QVERIFY2(unbuilt(), "the first batch was built before the second came");
        s.upload({{QStringLiteral("sync.txt"), kCheckSyncText}, {QStringLiteral("recipes.txt"), "bread flour water salt yeast"}}, 5);
        QVERIFY2(unbuilt(), "the first batch was built before the second came");
        QVERIFY(s.env.settle([&] { return settled.size() == 2; }, 5, 30000));
        QVERIFY2(unbuilt(), "the second batch was built before its check answered");
        QVERIFY(s.env.settle([&] { return buildRequests(s.env.standin()).size() == 1 && s.checkSettled(); }, 100));
        QCOMPARE(buildRequests(s.env.standin()).first(),
                 (QStringList{uploadedKnowledgeId(s.knowledge(), QStringLiteral("garden.txt")),
                              uploadedKnowledgeId(s.knowledge(), QStringLiteral("recipes.txt"))}));
        QCOMPARE(s.panel().text(), S::current().analyze_upload_check_found(2));
        s.runOn();
        QCOMPARE(buildRequests(s.env.standin()).size(), 1);
        s.panel().dismiss();
        QVERIFY(s.env.settle([&] { return buildRequests(s.env.standin()).size() == 3; }, 100));
        QStringList held = buildRequests(s.env.standin()).at(1) + buildRequests(s.env.standin()).at(2);
        held.sort();
        QStringList expected{uploadedKnowledgeId(s.knowledge(), QStringLiteral("plan.txt")),
                             uploadedKnowledgeId(s.knowledge(), QStringLiteral("sync.txt"))};
        expected.sort();
        QCOMPARE(held, expected);
        QVERIFY(!s.panel().shown());
    }

    // Nothing flagged: everything is built and the panel says so.
    void cleanBatch()
    {
        StateEnv s;
        s.upload({{QStringLiteral("garden.txt"), "a letter to the garden club"}});
        QVERIFY(s.env.settle([&] { return buildRequests(s.env.standin()).size() == 1; }, 100));
        QVERIFY(s.panel().clean());
        QCOMPARE(s.panel().text(), S::current().analyze_upload_check_none());
        QVERIFY(s.panel().hintText().isEmpty());
        s.panel().review(); // no Review without flagged uploads
        s.panel().dismiss();
        QVERIFY(!s.panel().shown());
    }

    // A failed check is not "no duplicates": nothing is built by itself.
    void failedCheckBuildsNothing()
    {
        StateEnv s;
        s.env.standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/analyze"), 500);
        s.upload({{QStringLiteral("garden.txt"), "a letter to the garden club"}});
        QVERIFY(s.env.settle([&] { return s.checkSettled(); }, 100));
        s.runOn();
        QVERIFY(!s.panel().shown());
        QVERIFY(buildRequests(s.env.standin()).isEmpty());
    }

    // The switch off: the check runs and shows, nothing is built.
    void autoBuildOffBuildsNothing()
    {
        StateEnv s(false);
        s.upload({{QStringLiteral("plan.txt"), kCheckPlanText}, {QStringLiteral("garden.txt"), "a letter to the garden club"}});
        QVERIFY(s.env.settle([&] { return s.checkSettled(); }, 100));
        QVERIFY(s.panel().found());
        s.panel().dismiss();
        s.runOn();
        QVERIFY(buildRequests(s.env.standin()).isEmpty());
    }

    // Another place of the main frame puts the panel away (the hold stays
    // for a later release); a workspace switch drops the hold unbuilt.
    void otherPlaceAndWorkspaceSwitch()
    {
        StateEnv s;
        s.upload({{QStringLiteral("plan.txt"), kCheckPlanText}});
        QVERIFY(s.env.settle([&] { return s.checkSettled(); }, 100));
        QVERIFY(s.panel().found());
        s.container().get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Chat);
        QVERIFY(!s.panel().shown());
        s.runOn();
        QVERIFY(buildRequests(s.env.standin()).isEmpty());
        s.container().resetScope(core::Scope::Workspace);
        s.panel().dismiss();
        s.runOn();
        QVERIFY(buildRequests(s.env.standin()).isEmpty());
    }

    // While the check runs the dismiss does nothing.
    void dismissWaitsForTheResult()
    {
        StateEnv s;
        s.env.standin().data()[QStringLiteral("analyze")]["pollsUntilDone"] = 50;
        s.upload({{QStringLiteral("plan.txt"), kCheckPlanText}});
        QVERIFY(s.panel().checking());
        QCOMPARE(s.panel().text(), S::current().analyze_upload_check_checking());
        s.panel().dismiss();
        QVERIFY(s.panel().checking());
    }

    // The batch's report: "Continue building" only while groups touch the
    // new uploads; once none of them is open the build goes on by itself,
    // and the closing asks again (harmless).
    void batchReportReleases()
    {
        StateEnv s;
        s.upload({{QStringLiteral("plan.txt"), kCheckPlanText}});
        QVERIFY(s.env.settle([&] { return s.checkSettled(); }, 100));
        AnalyzeReportState report(s.container());
        QSignalSpy released(&report, &AnalyzeReportState::continueBuildingRequested);
        report.setScopeType(QStringLiteral("batch"));
        report.setBatchId(s.checks().state().batchId);
        report.componentComplete();
        QVERIFY(s.env.settle([&] { return report.showsResults(); }, 100));
        QVERIFY(report.showsContinueBuilding());
        QCOMPARE(report.focusIds(), s.checks().state().flaggedDocumentIds);
        QCOMPARE(report.visibleClusters().size(), 1);
        QCOMPARE(released.size(), 0);
        // The group is decided elsewhere; the rescan finds it closed.
        for (auto &cluster : s.env.standin().data()[QStringLiteral("analyze")]["clusters"])
            cluster["status"] = "dismissed";
        report.rescan();
        QVERIFY(s.env.settle([&] { return released.size() == 1; }, 100));
        report.close();
        QCOMPARE(released.size(), 2);
        report.close();
        QCOMPARE(released.size(), 2);
    }

    // The screen test: the whole app, three files, one a copy of a drive file.
    void uploadHeldThenBuilt_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void uploadHeldThenBuilt()
    {
        QFETCH(QString, locale);
        SignedInApp app({.size = QSize(1366, 768), .locale = locale});
        auto find = [&](const QString &name) -> QQuickItem * {
            for (QQuickItem *item : itemsNamed(app.window().contentItem(), name)) {
                if (item->isVisible())
                    return item;
            }
            return nullptr;
        };
        QVERIFY(app.openDestination(QStringLiteral("drive")));
        QTRY_VERIFY(find(QStringLiteral("desktopKnowledgeContent")));
        auto *screen = find(QStringLiteral("desktopKnowledgeContent"))->findChild<DesktopKnowledgeScreenState *>();
        QVERIFY(screen);
        app.container().get<AutoBuildKnowledgeNotifier>().setEnabled(true);
        app.standin().data()[QStringLiteral("analyze")]["pollsUntilDone"] = 4;

        QTemporaryDir dir;
        const QList<QUrl> dropped{QUrl::fromLocalFile(writeCheckFile(dir.path(), QStringLiteral("Launch plan copy.txt"), kCheckPlanText)),
                                  QUrl::fromLocalFile(writeCheckFile(dir.path(), QStringLiteral("garden.txt"), "a letter to the garden club")),
                                  QUrl::fromLocalFile(writeCheckFile(dir.path(), QStringLiteral("recipes.txt"), "bread flour water salt yeast"))};
        screen->uploadDroppedFiles(dropped);
        // The check starts when the batch is done.
        QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), find(QStringLiteral("uploadCheckSpinner")) != nullptr), 20000);
        QVERIFY(!find(QStringLiteral("uploadCheckDismiss"))->isEnabled());
        QVERIFY(waitUntilStill(app.window(), {QStringLiteral("uploadCheckSpinner")}));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-check-checking-") + locale.left(2)).isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), find(QStringLiteral("uploadCheckReview")) != nullptr), 20000);
        QCOMPARE(find(QStringLiteral("uploadCheckText"))->property("text").toString(), S::current().analyze_upload_check_found(1));
        KnowledgeProvider &knowledge = KnowledgeProvider::fileList(app.container());
        // Only the other two are built.
        QVERIFY(app.clock().advanceUntil([&] { return buildRequests(app.standin()).size() == 1; }, 100));
        QCOMPARE(buildRequests(app.standin()).first(), (QStringList{uploadedKnowledgeId(knowledge, QStringLiteral("garden.txt")),
                                                             uploadedKnowledgeId(knowledge, QStringLiteral("recipes.txt"))}));
        app.clock().advance(3000);
        QVERIFY(waitUntilStill(app.window()));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-check-found-") + locale.left(2)).isEmpty());

        // Review: the batch's report shows the group with the copy.
        QTest::mouseClick(&app.window(), Qt::LeftButton, {}, centreOf(find(QStringLiteral("uploadCheckReview"))));
        QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), find(QStringLiteral("reportContinueBuildingButton")) != nullptr), 20000);
        QVERIFY(find(QStringLiteral("reportClusterCard")));
        QVERIFY(waitUntilStill(app.window()));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-check-report-") + locale.left(2)).isEmpty());
        QCOMPARE(buildRequests(app.standin()).size(), 1);

        // Build it anyway: the held copy is built, the panel goes.
        QTest::mouseClick(&app.window(), Qt::LeftButton, {}, centreOf(find(QStringLiteral("reportContinueBuildingButton"))));
        QVERIFY(app.clock().advanceUntil([&] { return buildRequests(app.standin()).size() == 2; }, 100));
        QCOMPARE(buildRequests(app.standin()).last(), QStringList{uploadedKnowledgeId(knowledge, QStringLiteral("Launch plan copy.txt"))});
        QTRY_VERIFY(!find(QStringLiteral("uploadCheckPanel")));
        app.clock().advance(5000);
        drainEvents();
        QCOMPARE(buildRequests(app.standin()).size(), 2);
        app.container().get<LocaleController>().setLocale(QStringLiteral("en_US"));
    }

    // The same bytes uploaded again under the same name into the same
    // folder are a duplicate: a file uploaded earlier in the run, and a
    // drive file's own bytes (downloaded and uploaded back, a binary DOCX).
    void identicalReuploadIsFlagged_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("a file uploaded before") << QStringLiteral("uploaded");
        QTest::newRow("a drive file downloaded") << QStringLiteral("drive");
    }
    void identicalReuploadIsFlagged()
    {
        QFETCH(QString, source);
        SignedInApp app({.size = QSize(1366, 768), .locale = QStringLiteral("en_US")});
        const auto find = [&app](const QString &name) { return app.find(name); };
        QVERIFY(app.openDestination(QStringLiteral("drive")));
        QTRY_VERIFY(find(QStringLiteral("desktopKnowledgeContent")));
        auto *screen = find(QStringLiteral("desktopKnowledgeContent"))->findChild<DesktopKnowledgeScreenState *>();
        QVERIFY(screen);
        QTRY_VERIFY(!screen->isLoading() && screen->rows()->count() > 0);
        auto &panel = app.container().get<UploadCheckPanelState>();
        QTemporaryDir dir;
        QString path;
        if (source == u"uploaded") {
            path = writeCheckFile(dir.path(), QStringLiteral("Offsite packing list.txt"),
                                  "tents stoves ropes lanterns maps snacks water filters blankets");
            screen->uploadDroppedFiles({QUrl::fromLocalFile(path)});
            QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), find(QStringLiteral("uploadCheckPanel")) && panel.clean()), 20000);
            // The close mark is a Tab stop named by its tip, not only the pointer's.
            QQuickItem *dismiss = find(QStringLiteral("uploadCheckDismiss"));
            QVERIFY2(dismiss->activeFocusOnTab(), "the check's close mark is out of Tab's reach");
            QCOMPARE(dismiss->property("accessibleName").toString(), panel.dismissTip());
            QVERIFY(app.click(dismiss));
            QTRY_VERIFY(!find(QStringLiteral("uploadCheckPanel")));
        } else {
            // A drive file at the top level, its stored bytes as a download gives them.
            standin::demo_files::addDemoFiles(app.standin());
            QString name;
            QByteArray bytes;
            for (const standin::Json &item : app.standin().data()[QStringLiteral("knowledge")]["items"]) {
                const QString file = QString::fromStdString(item.value("originalFilename", ""));
                if (!item.value("folderId", standin::Json()).is_null() || !file.endsWith(QStringLiteral(".docx"))
                    || item.value("orgId", "") != "org_01HX40A1KL")
                    continue;
                const auto stored = app.standin().storage().object(QString::fromStdString(item.value("storagePath", "")));
                if (stored && name.isEmpty()) {
                    name = file;
                    bytes = stored->bytes;
                }
            }
            QVERIFY(!name.isEmpty());
            path = writeCheckFile(dir.path(), name, bytes);
        }
        screen->uploadDroppedFiles({QUrl::fromLocalFile(path)});
        QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), find(QStringLiteral("uploadCheckPanel"))
                                  && app.container().get<UploadDuplicateCheckNotifier>().state().status == UploadCheckStatus::done),
                                 20000);
        QTRY_COMPARE(find(QStringLiteral("uploadCheckText"))->property("text").toString(), S::current().analyze_upload_check_found(1));
        QVERIFY(!panel.clean());
    }

    // A clean batch's "No duplicates" panel stays until it is dismissed,
    // over whichever folder is open, and covers none of its rows: at the
    // list's end the last row stands above it.
    void cleanPanelCoversNoRow_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void cleanPanelCoversNoRow()
    {
        QFETCH(QString, locale);
        SignedInApp app({.size = QSize(1366, 768), .locale = locale});
        const auto find = [&app](const QString &name) { return app.find(name); };
        QVERIFY(app.openDestination(QStringLiteral("drive")));
        QTRY_VERIFY(find(QStringLiteral("desktopKnowledgeContent")));
        auto *screen = find(QStringLiteral("desktopKnowledgeContent"))->findChild<DesktopKnowledgeScreenState *>();
        QVERIFY(screen);
        QTemporaryDir dir;
        screen->uploadDroppedFiles({QUrl::fromLocalFile(writeCheckFile(dir.path(), QStringLiteral("garden.txt"), "a letter to the garden club"))});
        QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), find(QStringLiteral("uploadCheckPanel"))
                                  && app.container().get<UploadCheckPanelState>().clean()),
                                 20000);
        // Into the folder of thirty files, from the tree.
        QQuickItem *folder = nullptr;
        QTRY_VERIFY((folder = [&]() -> QQuickItem * {
            for (QQuickItem *item : itemsNamed(app.window().contentItem(), QStringLiteral("desktopFolderTreeItem")))
                if (item->isVisible() && item->property("name").toString().startsWith(u"Launch plans"))
                    return item;
            return nullptr;
        }()));
        QVERIFY(app.click(folder));
        QTRY_VERIFY(screen->currentFolderIdText() == u"fd-plans" && !screen->isLoading() && screen->rows()->count() >= 30);
        app.clock().advance(3000);
        // Wheeled down to the end of the list.
        QQuickItem *list = find(QStringLiteral("desktopKnowledgeList"));
        QVERIFY(waitUntilStill(app.window()));
        (void)app.window().grabWindow(); // the rows are laid out with the next frame
        const QPointF over = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
        for (int notch = 0; notch < 80 && !(list->property("atYEnd").toBool() && !screen->showsLoadingMore()); ++notch) {
            QWheelEvent wheel(over, app.window().mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            wheel.setTimestamp(ulong(1000 + 400 * notch)); // notches apart, as a hand turns the wheel
            QCoreApplication::sendEvent(&app.window(), &wheel);
            QVERIFY(QTest::qWaitFor([list] { return !list->property("moving").toBool(); }, 5000));
            app.clock().advance(100);
            (void)app.window().grabWindow();
        }
        QVERIFY(list->property("atYEnd").toBool());
        QVERIFY(waitUntilStill(app.window()));
        (void)app.window().grabWindow(); // the rows come with the next frame
        QVERIFY(app.container().get<UploadCheckPanelState>().shown());
        QQuickItem *panel = find(QStringLiteral("uploadCheckPanel"));
        const qreal panelTop = panel->mapToScene(QPointF(0, 0)).y();
        qreal lastBottom = 0;
        for (QQuickItem *row : itemsNamed(list, QStringLiteral("desktopKnowledgeFileRow"))) {
            if (row->isVisible() && row->property("index").toInt() == screen->rows()->count() - 1)
                lastBottom = row->mapToScene(QPointF(0, row->height())).y();
        }
        QVERIFY(lastBottom > 0);
        QVERIFY2(lastBottom <= panelTop, qPrintable(QStringLiteral("%1 > %2").arg(lastBottom).arg(panelTop)));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-check-clean-end-") + locale.left(2)).isEmpty());
        app.container().get<LocaleController>().setLocale(QStringLiteral("en_US"));
    }

    // The upload's toast and the duplicate-check panel that come at the
    // end of a batch: the toast stands above the panel, neither covers the
    // other.
    void toastStandsAboveThePanel_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void toastStandsAboveThePanel()
    {
        QFETCH(QString, locale);
        SignedInApp app({.size = QSize(1366, 768), .locale = locale});
        auto find = [&](const QString &name) -> QQuickItem * {
            for (QQuickItem *item : itemsNamed(app.window().contentItem(), name)) {
                if (item->isVisible())
                    return item;
            }
            return nullptr;
        };
        QVERIFY(app.openDestination(QStringLiteral("drive")));
        QTRY_VERIFY(find(QStringLiteral("desktopKnowledgeContent")));
        auto *screen = find(QStringLiteral("desktopKnowledgeContent"))->findChild<DesktopKnowledgeScreenState *>();
        QVERIFY(screen);
        app.container().get<AutoBuildKnowledgeNotifier>().setEnabled(true);
        QTemporaryDir dir;
        const QList<QUrl> dropped{QUrl::fromLocalFile(writeCheckFile(dir.path(), QStringLiteral("Launch plan copy.txt"), kCheckPlanText)),
                                  QUrl::fromLocalFile(writeCheckFile(dir.path(), QStringLiteral("garden.txt"), "a letter to the garden club"))};
        screen->uploadDroppedFiles(dropped);
        QTRY_VERIFY_WITH_TIMEOUT((app.clock().advance(100), find(QStringLiteral("uploadCheckPanel")) && find(QStringLiteral("toastMessage"))), 20000);
        QVERIFY(waitUntilStill(app.window(), {QStringLiteral("uploadCheckSpinner")}));
        QQuickItem *panel = find(QStringLiteral("uploadCheckPanel"));
        QQuickItem *toast = find(QStringLiteral("toast"));
        QVERIFY(panel && toast);
        const QRectF panelRect = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        const QRectF toastRect = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
        QVERIFY2(toastRect.bottom() <= panelRect.top(),
                 qPrintable(QStringLiteral("the toast ends at %1, the panel starts at %2").arg(toastRect.bottom()).arg(panelRect.top())));
        QVERIFY(QRectF(0, 0, app.window().width(), app.window().height()).contains(toastRect));
        QVERIFY(!grabScreenshot(app.window(), QStringLiteral("upload-check-with-toast-") + locale.left(2)).isEmpty());
        app.container().get<LocaleController>().setLocale(QStringLiteral("en_US"));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopUploadCheck)
#include "tst_desktop_upload_check.moc"
