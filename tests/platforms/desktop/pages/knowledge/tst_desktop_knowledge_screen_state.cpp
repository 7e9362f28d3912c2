// The drive screen's state and its folder panel over real HTTP against the
// stand-in's drive: row clicks and Shift ranges, the lazy tree, moves refused
// before any request, a selection dragged onto a folder, and the silent poll
// on the fake clock.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_drag_data.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/search_result_provider.h"
#include "pages/knowledge/selection_mode.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_folder_panel_state.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kList = QStringLiteral("/v3/knowledge/list");
const QString kMove = QStringLiteral("/v2/knowledge/folder/move-documents");

// A screen that records the files a drop hands to the upload.
class RecordingScreenState : public DesktopKnowledgeScreenState {
public:
    using DesktopKnowledgeScreenState::DesktopKnowledgeScreenState;
    void startFileUpload(const QStringList &paths, bool toTopLevel) override
    {
        uploads.append(paths);
        lastToTopLevel = toTopLevel;
    }
    QList<QStringList> uploads;
    bool lastToTopLevel = false;
};

} // namespace

class TestDesktopKnowledgeScreenState : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    KnowledgeProvider &provider() { return KnowledgeProvider::fileList(m_env->container()); }
    QList<standin::Request> moves() { return m_env->standin().requests("POST", kMove); }
    QString lastToast()
    {
        ToastHelper &toasts = m_env->container().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }

    // A folder (by name) among the loaded top-level folders of the panel.
    static QString folderNamed(const QList<models::KnowledgeDataResponse> &folders, const QString &name)
    {
        for (const auto &folder : folders) {
            if (folder.originalFilename == name)
                return folder.folderId.value_or(QString());
        }
        return QString();
    }

    void start(DesktopKnowledgeScreenState &screen)
    {
        screen.componentComplete();
        QTRY_VERIFY(!screen.isLoading() && screen.rows() && screen.rows()->count() > 0);
    }

    // Opens a folder of the panel's tree level by level, as a person does.
    QString openThroughTree(DesktopFolderPanelState &panel, const QStringList &names)
    {
        QList<models::KnowledgeDataResponse> level = panel.state().rootFolders;
        QString folderId;
        for (const QString &name : names) {
            folderId = folderNamed(level, name);
            if (folderId.isEmpty())
                return QString();
            panel.toggleFolderExpand(folderId);
            const QString opened = folderId;
            if (!QTest::qWaitFor([&] { return panel.state().childrenByFolderId.contains(opened); }, 5000))
                return QString();
            level = panel.state().childrenByFolderId.value(folderId);
        }
        return folderId;
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.signedIn = false, .fakeClock = false, .now = {}});
        m_env->signIn(kMinjiToken, kStudioWorkspace);
    }
    void cleanup() { m_env.reset(); }

    // Clicks on rows, by index: "p" plain, "c" with Ctrl, "s" with Shift.
    void rowClicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("a second click on the only selected row clears it") << QStringList{"p2", "p2"} << QList<int>{};
        QTest::newRow("a plain click on another row selects only it") << QStringList{"c1", "c3", "p4"} << QList<int>{4};
        QTest::newRow("Shift replaces the previous range") << QStringList{"p2", "s5", "s3"} << QList<int>{2, 3};
        QTest::newRow("Ctrl picks add, a plain click starts over") << QStringList{"c1", "c4", "p6", "s8"}
                                                                  << QList<int>{6, 7, 8};
        QTest::newRow("Ctrl picks stay under a later range") << QStringList{"c1", "c4", "s6"} << QList<int>{1, 4, 5, 6};
        QTest::newRow("Shift without a selection is a plain click") << QStringList{"s3"} << QList<int>{3};
        QTest::newRow("Ctrl on the only selected row leaves selection mode") << QStringList{"c2", "c2"} << QList<int>{};
    }
    void rowClicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, selected);
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        const QStringList ids = screen.getCurrentFileIds();
        QVERIFY(ids.size() > 8);
        for (const QString &click : clicks) {
            const QString id = ids.at(click.mid(1).toInt());
            screen.onFileTap(id, click.startsWith(u'c'), click.startsWith(u's'));
        }
        QStringList expected;
        for (int index : selected)
            expected.append(ids.at(index));
        QStringList got = screen.selectedIds();
        std::sort(got.begin(), got.end(), [&](const QString &a, const QString &b) { return ids.indexOf(a) < ids.indexOf(b); });
        QCOMPARE(got, expected);
        QCOMPARE(screen.isSelectionMode(), !expected.isEmpty());
    }

    // A double click ("d") reaches the screen after the click that began it
    // and takes that click back; a click on another row since, or any other
    // change of the selection, is not taken back. Files only, by index
    // among the listed files: "p" plain click, "c" with Ctrl.
    void doubleClickTakesBackItsClick_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("nothing selected stays so") << QStringList{"p1", "d1"} << QList<int>{};
        QTest::newRow("the earlier selection comes back") << QStringList{"c0", "c2", "p3", "d3"} << QList<int>{0, 2};
        QTest::newRow("the only selected row stays selected") << QStringList{"p2", "p2", "d2"} << QList<int>{2};
        QTest::newRow("a Ctrl click is taken back too") << QStringList{"p0", "c1", "d1"} << QList<int>{0};
        QTest::newRow("a click on another row stays") << QStringList{"p2", "c3", "d2"} << QList<int>{2, 3};
        QTest::newRow("one click is taken back once") << QStringList{"c0", "p1", "d1", "d1"} << QList<int>{0};
    }
    void doubleClickTakesBackItsClick()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, selected);
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        QStringList files;
        for (const auto &item : screen.rows()->rows()) {
            if (!item.isFolder() && item.sourceType != u"canvas")
                files.append(item.id);
        }
        QVERIFY(files.size() > 3);
        for (const QString &click : clicks) {
            const QString id = files.at(click.mid(1).toInt());
            if (click.startsWith(u'd'))
                screen.onFileDoubleClick(id);
            else
                screen.onFileTap(id, click.startsWith(u'c'));
        }
        QStringList expected;
        for (int index : selected)
            expected.append(files.at(index));
        QStringList got = screen.selectedIds();
        std::sort(got.begin(), got.end(), [&](const QString &a, const QString &b) { return files.indexOf(a) < files.indexOf(b); });
        QCOMPARE(got, expected);
        QCOMPARE(screen.isSelectionMode(), !expected.isEmpty());
    }

    // The tree loads one level per opening, keeps what it loaded when a
    // folder closes, and gives the path of a folder five levels down; the
    // screen opens it with that breadcrumb, keeps it when the service's path
    // arrives, and goes back by it.
    void treeAndBreadcrumb()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        DesktopFolderPanelState panel(m_env->container());
        screen.setFolderPanel(&panel);
        start(screen);
        panel.componentComplete();
        QTRY_VERIFY(!panel.state().isLoadingRoot);
        const QStringList chain{"Research notes", "2025", "Q3", "Launch", "Design"};
        m_env->standin().clearRequests();
        const QString design = openThroughTree(panel, chain);
        QVERIFY(!design.isEmpty());
        // One request per level opened, each for that folder only.
        QCOMPARE(m_env->standin().requests("GET", kList).size(), chain.size());
        QAbstractItemModelTester tester(panel.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        screen.onFolderSelectedFromTree(design);
        QCOMPARE(screen.breadcrumbNames(), chain);
        QCOMPARE(screen.currentFolderIdText(), design);
        QTRY_VERIFY(!screen.isLoading());
        // The service's path replaces it with the same folders.
        QTRY_VERIFY(screen.breadcrumb().constLast().permissionType.has_value());
        QCOMPARE(screen.breadcrumbNames(), chain);
        QVERIFY(screen.breadcrumb().constLast().folderFile.has_value());

        // Closing and opening again asks for nothing.
        const QString research = screen.breadcrumb().constFirst().id;
        m_env->standin().clearRequests();
        panel.toggleFolderExpand(research);
        panel.toggleFolderExpand(research);
        QCOMPARE(panel.rows()->rows().size() > chain.size(), true);
        QCOMPARE(m_env->standin().requests("GET", kList).size(), 0);

        screen.onBreadcrumbTap(1);
        QCOMPARE(screen.breadcrumbNames(), chain.mid(0, 2));
        QTRY_COMPARE(m_env->standin().requests("GET", kList).size(), 1);
        QCOMPARE(m_env->standin().requests("GET", kList).constLast().queryValue(QStringLiteral("parentFolderId")),
                 screen.currentFolderIdText());
        screen.onBreadcrumbTap(-1);
        QVERIFY(screen.breadcrumbNames().isEmpty());
        QVERIFY(screen.allFilesSelected());
    }

    // A folder dropped on itself or on a folder inside it (as far as the tree
    // is loaded) is refused before any request.
    void moveIntoOwnSubtreeRefused_data()
    {
        QTest::addColumn<int>("targetDepth");
        QTest::addColumn<QString>("toast");
        QTest::newRow("itself") << 0 << QString();
        QTest::newRow("its child") << 1 << QStringLiteral("You can't move a folder into itself or its subfolders");
        QTest::newRow("three levels below") << 3 << QStringLiteral("You can't move a folder into itself or its subfolders");
    }
    void moveIntoOwnSubtreeRefused()
    {
        QFETCH(int, targetDepth);
        QFETCH(QString, toast);
        DesktopKnowledgeScreenState screen(m_env->container());
        DesktopFolderPanelState panel(m_env->container());
        screen.setFolderPanel(&panel);
        start(screen);
        panel.componentComplete();
        QTRY_VERIFY(!panel.state().isLoadingRoot);
        const QStringList chain{"Research notes", "2025", "Q3", "Launch"};
        QVERIFY(!openThroughTree(panel, chain).isEmpty());
        const QString dragged = folderNamed(panel.state().rootFolders, chain.first());
        FolderBreadcrumb full;
        {
            QList<models::KnowledgeDataResponse> level = panel.state().rootFolders;
            QString id;
            for (const QString &name : chain) {
                id = folderNamed(level, name);
                level = panel.state().childrenByFolderId.value(id);
            }
            full = panel.pathTo(id);
        }
        const QString target = full.at(targetDepth).id;
        QVERIFY(panel.isSelfOrDescendant(dragged, target));
        QVariantMap payload = panel.dragPayload(dragged);
        QVERIFY(!payload.isEmpty());
        m_env->standin().clearRequests();
        QSignalSpy finished(&screen, &DesktopKnowledgeScreenState::moveFinished);
        screen.handleDragMove(payload, target);
        drainEvents();
        QCOMPARE(moves().size(), 0);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(finished.size(), toast.isEmpty() ? 0 : 1);
    }

    // Dragging one row of a selection moves the whole selection in one
    // request, without the target folder itself; the rows leave the list
    // without a reload and the stand-in's drive holds them in the folder.
    void selectionDraggedOntoFolder()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        const auto &list = provider().state().fileData;
        // Minji's own folder and two of her files.
        QString target;
        QString targetFolderId;
        QStringList files;
        for (const auto &item : list) {
            if (item.originalFilename == QLatin1String("My drafts")) {
                target = item.id;
                targetFolderId = *item.folderId;
            } else if (!item.isFolder() && item.owner.id == kMinjiId && files.size() < 2) {
                files.append(item.id);
            }
        }
        QCOMPARE(files.size(), 2);
        QVERIFY(!target.isEmpty());
        screen.onFileTap(files.at(0), true);
        screen.onFileTap(files.at(1), true);
        screen.onFileTap(target, true);
        m_env->standin().clearRequests();
        QSignalSpy finished(&screen, &DesktopKnowledgeScreenState::moveFinished);
        screen.handleDragMove(screen.dragPayload(files.at(1)), targetFolderId);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(lastToast()));
        QCOMPARE(moves().size(), 1);
        const standin::Json body = moves().at(0).json();
        QCOMPARE(body["documentIds"].size(), size_t(2));
        QCOMPARE(body["folderIds"].size(), size_t(0));
        QCOMPARE(m_env->standin().requests("GET", kList).size(), 0);
        for (const QString &id : files)
            QVERIFY(!screen.getCurrentFileIds().contains(id));
        QVERIFY(!screen.isSelectionMode());
        QCOMPARE(lastToast(), QStringLiteral("Move completed"));
        // The stand-in lists the two files in the folder now.
        api::KnowledgeApi api(m_env->container());
        models::ListKnowledgeRequest request;
        request.parentFolderId = targetFolderId;
        request.take = 200;
        QStringList inFolder;
        for (const auto &item : run(api.getListKnowledge(request)).data)
            inFolder.append(item.id);
        for (const QString &id : files)
            QVERIFY(inFolder.contains(id));
    }

    // Files dropped from the desktop: folders and addresses that are not
    // local files are left out; the rest go to the open folder's upload.
    void droppedFilesGoToTheUpload()
    {
        RecordingScreenState screen(m_env->container());
        start(screen);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile a(dir.filePath(QStringLiteral("a.txt")));
        QFile b(dir.filePath(QStringLiteral("b.pdf")));
        QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
        a.close();
        b.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        screen.uploadDroppedFiles({QUrl::fromLocalFile(dir.filePath(QStringLiteral("sub"))), QUrl::fromLocalFile(a.fileName()),
                                   QUrl(QStringLiteral("https://example.org/c.txt")), QUrl::fromLocalFile(b.fileName())});
        QCOMPARE(screen.uploads.size(), 1);
        QCOMPARE(screen.uploads.at(0), (QStringList{a.fileName(), b.fileName()}));
        QVERIFY(screen.lastToTopLevel);
        // Only folders: nothing.
        screen.uploadDroppedFiles({QUrl::fromLocalFile(dir.filePath(QStringLiteral("sub")))});
        QCOMPARE(screen.uploads.size(), 1);
        // An in-application drag never shows the overlay; files do.
        KnowledgeDragData internal;
        internal.id = QStringLiteral("k1");
        internal.documentId = QStringLiteral("d1");
        QVERIFY(!screen.onFileDragMove(internal.toMap(), true));
        QVERIFY(!screen.isFileDragOver());
        QVERIFY(screen.onFileDragMove(QVariant(), true));
        QVERIFY(screen.isFileDragOver());
    }

    // While the list shows items being processed, a silent reload every 3 s
    // reloads the two pages loaded in one request and keeps every row; the
    // poll stops when nothing is processed any more.
    void silentPollKeepsThePages()
    {
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.signedIn = false, .fakeClock = true, .now = {}});
        m_env->signIn(kMinjiToken, kStudioWorkspace);
        auto &items = m_env->standin().data()[QStringLiteral("knowledge")]["items"];
        const auto setStatus = [&](const QString &id, const char *status) {
            for (standin::Json &item : items) {
                if (item.value("id", "") == id.toStdString())
                    item["status"] = status;
            }
        };
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        // Nothing is being processed to begin with (the drive exists once asked for).
        for (standin::Json &item : items) {
            if (item.value("status", "") == "processing")
                item["status"] = item.value("mimeType", "") == "folder" ? "" : "active";
        }
        QString bulk;
        for (const auto &item : provider().state().fileData) {
            if (item.originalFilename == QLatin1String("Bulk import"))
                bulk = *item.folderId;
        }
        QVERIFY(!bulk.isEmpty());
        screen.onFolderSelected(bulk, QStringLiteral("Bulk import"));
        QTRY_VERIFY(!screen.isLoading() && screen.rows()->count() == 50);
        screen.loadMoreData();
        QTRY_COMPARE(screen.rows()->count(), 100);
        const QStringList before = screen.getCurrentFileIds();
        QVERIFY(!screen.isPolling());
        // A file of the second page is being processed.
        setStatus(before.at(70), "processing");
        screen.fetchData(true);
        QTRY_COMPARE(screen.rows()->rows().at(70).status, QStringLiteral("processing"));
        QVERIFY(screen.isPolling());
        QAbstractItemModelTester tester(screen.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(screen.rows(), &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy removals(screen.rows(), &QAbstractItemModel::rowsRemoved);
        m_env->standin().clearRequests();
        m_env->clock().advance(DesktopKnowledgeScreenState::kPollIntervalMs);
        QTRY_COMPARE(m_env->standin().requests("GET", kList).size(), 1);
        const standin::Request silent = m_env->standin().requests("GET", kList).at(0);
        QCOMPARE(silent.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(silent.queryValue(QStringLiteral("take")), QStringLiteral("100"));
        QVERIFY(!screen.isLoading());
        // The processing ends: the next tick's answer stops the poll.
        setStatus(before.at(70), "active");
        m_env->clock().advance(DesktopKnowledgeScreenState::kPollIntervalMs);
        QTRY_COMPARE(m_env->standin().requests("GET", kList).size(), 2);
        QTRY_VERIFY(!screen.isPolling());
        QCOMPARE(screen.getCurrentFileIds(), before);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removals.size(), 0);
        m_env->clock().advance(DesktopKnowledgeScreenState::kPollIntervalMs * 3);
        drainEvents();
        QCOMPARE(m_env->standin().requests("GET", kList).size(), 2);
    }

    // Another destination's "open in drive" opens the folder once; a change
    // of the navigation state without a new request opens nothing.
    // The drive's filter is one value: what the drive chooses the file list
    // holds, and the other way round; over the search results a choice is
    // the search's, which the search state holds. A workspace switch clears
    // it everywhere.
    void oneFilterForEveryList()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        KnowledgeFilterProvider &filters = m_env->container().get<KnowledgeFilterProvider>();
        SearchResultProvider &search = m_env->container().get<SearchResultProvider>();

        screen.chooseType(QStringLiteral("pdf"));
        screen.toggleTag(QStringLiteral("tag_s1"));
        QCOMPARE(provider().state().selectedType, std::optional(QStringLiteral("pdf")));
        QCOMPARE(provider().state().selectedTags, QStringList{QStringLiteral("tag_s1")});
        QVERIFY(provider().hasActiveFilters());
        QTRY_VERIFY(!screen.isLoading());
        const standin::Request sent = m_env->standin().requests("GET", kList).constLast();
        QCOMPARE(sent.queryValue(QStringLiteral("fileTypeGroup")), QStringLiteral("pdf"));
        QCOMPARE(sent.queryValue(QStringLiteral("tagsIds")), QStringLiteral("tag_s1"));

        provider().setSelectedRagStatuses({QStringLiteral("ai_ready")});
        QCOMPARE(screen.filter().statuses, QStringList{QStringLiteral("ai_ready")});
        QCOMPARE(screen.statusLabel(), QStringLiteral("Label (1)"));
        QCOMPARE(filters.list().statuses, QStringList{QStringLiteral("ai_ready")});

        // The search starts unfiltered but for the statuses, on every side.
        screen.setSearchText(QStringLiteral("Budget"));
        screen.onSeeAllResults();
        QVERIFY(!provider().state().selectedType && provider().state().selectedTags.isEmpty());
        QCOMPARE(provider().state().selectedRagStatuses, QStringList{QStringLiteral("ai_ready")});
        screen.chooseType(QStringLiteral("docx"));
        QCOMPARE(search.state().selectedType, std::optional(QStringLiteral("docx")));
        QCOMPARE(filters.search().type, std::optional(QStringLiteral("docx")));
        QVERIFY(!provider().state().selectedType);
        search.setSelectedTags({QStringLiteral("tag_s2")});
        QVERIFY(screen.tagsActive());
        QCOMPARE(screen.typeLabel(), QStringLiteral("Document"));

        m_env->container().resetScope(core::Scope::Workspace);
        QCOMPARE(filters.state(), KnowledgeFilterUIModel::getDefault());
        QVERIFY(!search.state().selectedType && search.state().selectedTags.isEmpty());
        QVERIFY(!provider().hasActiveFilters());
        QVERIFY(screen.filter().statuses.isEmpty() && !screen.filter().type);
        QVERIFY(!screen.statusActive() && !screen.typeActive() && !screen.tagsActive());
    }

    // The open folder and the selection are the knowledge feature's: the
    // shared navigation stands where the drive does, the shared selection
    // holds the drive's, and a selection ended there ends on the drive.
    void oneNavigationAndSelection()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        auto &navigation = m_env->container().get<FolderNavigationNotifier>();
        auto &selection = m_env->container().get<SelectionModeNotifier>();
        const models::KnowledgeDataResponse *folder = nullptr;
        const models::KnowledgeDataResponse *file = nullptr;
        for (const auto &item : provider().state().fileData) {
            if (item.isFolder() && !folder)
                folder = &item;
            if (!item.isFolder() && !file)
                file = &item;
        }
        QVERIFY(folder && file);
        screen.onFileTap(file->id, true);
        screen.onFileTap(folder->id, true);
        QCOMPARE(selection.state().selectedIds, (QStringList{file->id, folder->id}));
        QCOMPARE(selection.state().selectedItemFiles, QStringList{file->documentId});
        QCOMPARE(selection.state().selectedItemFolders, QStringList{*folder->folderId});
        selection.exitSelectionMode();
        QVERIFY(!screen.isSelectionMode() && screen.selectedIds().isEmpty());

        const QString folderId = *folder->folderId;
        const QString folderName = folder->originalFilename;
        screen.onFolderSelected(folderId, folderName, *folder);
        QCOMPARE(navigation.state().currentFolderId(), std::optional(folderId));
        QCOMPARE(navigation.currentFolderNameText(), folderName);
        QTRY_VERIFY(!screen.isLoading());
        screen.onBreadcrumbTap(-1);
        QVERIFY(!navigation.isInFolder());
    }

    void openInDriveRequest()
    {
        DesktopKnowledgeScreenState screen(m_env->container());
        start(screen);
        QString folderId;
        for (const auto &item : provider().state().fileData) {
            if (item.isFolder() && item.status.isEmpty())
                folderId = *item.folderId;
        }
        auto &navigation = m_env->container().get<DesktopNavigationProvider>();
        navigation.openDriveFolder(folderId);
        QTRY_COMPARE(screen.currentFolderIdText(), folderId);
        QVERIFY(!navigation.state().pendingDriveFolderId.has_value());
        screen.onBreadcrumbTap(-1);
        navigation.navigateTo(DesktopNavigationDestinations::Drive);
        drainEvents();
        QCOMPARE(screen.currentFolderIdText(), QString());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopKnowledgeScreenState)
#include "tst_desktop_knowledge_screen_state.moc"
