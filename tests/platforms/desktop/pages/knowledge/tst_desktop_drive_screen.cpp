// The drive destination through the real shell against the stand-in: the
// sidebar opens it, the folder tree opens a folder five levels down, the
// breadcrumb goes back, a Shift range of two files is dragged onto a folder
// of the tree and the stand-in's drive holds them there; the silent poll
// keeps the loaded pages and the scroll position; the screens as they look.

#include "app/assets/app_assets.h"
#include "app/utils/source_helpers.h"
#include "app/utils/storage_utils.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "harness/api_test_env.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

const QString kDriveList = QStringLiteral("/v3/knowledge/list");

class DriveFixture : public testing::SignedInApp {
public:
    explicit DriveFixture(const QString &locale = QStringLiteral("en_US"), QSize size = QSize(1366, 768),
                          const QString &workspace = testing::kStudioWorkspace)
        : SignedInApp({.size = size, .workspace = workspace, .workspaceName = QStringLiteral("Workspace"), .locale = locale})
    {
    }


    // The visible item called `name` whose `property` is `value`.
    QQuickItem *findWith(const QString &name, const char *property, const QString &value)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->property(property).toString() == value)
                return item;
        }
        return nullptr;
    }
    DesktopKnowledgeScreenState *screen()
    {
        QQuickItem *content = find(QStringLiteral("desktopKnowledgeContent"));
        return content ? content->findChild<DesktopKnowledgeScreenState *>() : nullptr;
    }
    QQuickItem *list() { return find(QStringLiteral("desktopKnowledgeList")); }

    QPoint centre(QQuickItem *item)
    {
        (void)window().grabWindow();
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Presses on `from`, moves in steps to `to` and lets go there.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(&window(), from + (to - from) * i / steps);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);
    }

    // The drive from the sidebar, its first page shown.
    bool openDrive()
    {
        if (!openDestination(QStringLiteral("drive")))
            return false;
        const bool shown = QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            return screen() && !screen()->isLoading() && screen()->rows() && screen()->rows()->count() > 0
                && find(QStringLiteral("desktopFolderTreeItem")) && stack && !stack->property("busy").toBool();
        }, 10000);
        if (!shown)
            qWarning() << "drive not shown:" << (find(QStringLiteral("desktopKnowledgeContent")) != nullptr) << (screen() != nullptr)
                       << (screen() && screen()->rows() ? screen()->rows()->count() : -1)
                       << (find(QStringLiteral("desktopFolderTreeItem")) != nullptr);
        return shown;
    }
    // Opens a folder of the tree by its name.
    bool openInTree(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return findWith(QStringLiteral("desktopFolderTreeItem"), "name", name); }, 5000))
            return false;
        return click(findWith(QStringLiteral("desktopFolderTreeItem"), "name", name));
    }
    QQuickItem *row(int index)
    {
        for (QQuickItem *item : testing::itemsNamed(list(), QStringLiteral("desktopKnowledgeFileRow"))) {
            if (item->isVisible() && item->property("index").toInt() == index)
                return item;
        }
        return nullptr;
    }

    // Hovers the status badge of the first shown row of a file that cannot
    // be built for the AI; its card opens above it. Gives the card.
    QQuickItem *hoverUnsupportedBadge()
    {
        const auto &rows = screen()->rows()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).isFolder() || rows.at(i).ragFlag || rows.at(i).status == u"failed" || !row(i))
                continue;
            const QList<QQuickItem *> badges = testing::itemsNamed(row(i), QStringLiteral("desktopKnowledgeStatusBadge"));
            if (badges.isEmpty() || !badges.first()->isVisible())
                continue;
            QTest::mouseMove(&window(), centre(badges.first()));
            if (!QTest::qWaitFor([this] { return find(QStringLiteral("desktopStatusBadgeCardTitle")); }, 3000))
                return nullptr;
            return find(QStringLiteral("desktopStatusBadgeCardTitle"));
        }
        return nullptr;
    }
};

} // namespace

class TestDesktopDriveScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void walksTheDrive()
    {
        DriveFixture f;
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        // The storage line shows what the workspace's files take (the
        // stand-in's studio: 50 MB).
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("desktopStorageText")), "text").toString(),
                     StorageUtils::formatBytes(52428800));

        // Five levels down through the tree, each level loaded as it opens.
        const QStringList chain{"Research notes", "2025", "Q3", "Launch", "Design"};
        for (const QString &name : chain)
            QVERIFY2(f.openInTree(name), qPrintable(name));
        QTRY_COMPARE(screen->breadcrumbNames(), chain);
        QTRY_VERIFY(!screen->isLoading());
        QCOMPARE(f.standin().requests("GET", kDriveList).constLast().queryValue(QStringLiteral("parentFolderId")),
                 screen->currentFolderIdText());

        // Back by the breadcrumb: the path shows the first and the last two
        // folders; "2025" is behind its "…", then the tree's "All files".
        QTRY_VERIFY(f.find(QStringLiteral("desktopBreadcrumbOverflow")));
        QVERIFY(!f.findWith(QStringLiteral("desktopBreadcrumbEntry"), "text", QStringLiteral("2025")));
        QVERIFY(f.findWith(QStringLiteral("desktopBreadcrumbEntry"), "text", QStringLiteral("Launch")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopBreadcrumbOverflow"))));
        QTRY_VERIFY(f.findWith(QStringLiteral("desktopBreadcrumbHiddenEntry"), "text", QStringLiteral("2025")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.click(f.findWith(QStringLiteral("desktopBreadcrumbHiddenEntry"), "text", QStringLiteral("2025"))));
        QTRY_COMPARE(screen->breadcrumbNames(), chain.mid(0, 2));
        QVERIFY(f.click(f.find(QStringLiteral("desktopAllFilesItem"))));
        QTRY_VERIFY(screen->allFilesSelected());
        QTRY_VERIFY(!screen->isLoading() && screen->rows()->count() > 0);

        // Two of Minji's files side by side: a click, then Shift on the next.
        const auto &rows = screen->rows()->rows();
        int first = -1;
        for (int i = 0; i + 1 < rows.size() && first < 0; ++i) {
            const auto &a = rows.at(i);
            const auto &b = rows.at(i + 1);
            if (!a.isFolder() && !b.isFolder() && a.owner.id == testing::kMinjiId && b.owner.id == testing::kMinjiId)
                first = i;
        }
        QVERIFY(first >= 0);
        const QStringList moved{rows.at(first).id, rows.at(first + 1).id};
        testing::scrollIntoView(f.list(), f.row(first));
        QTRY_VERIFY(f.row(first) && f.row(first + 1));
        QVERIFY(f.click(f.row(first)));
        QVERIFY(f.click(f.row(first + 1), Qt::ShiftModifier));
        QCOMPARE(screen->selectedIds(), moved);
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-selection-en")).isEmpty());

        // The second row dragged onto "My drafts" in the tree moves both.
        QQuickItem *drafts = f.findWith(QStringLiteral("desktopFolderTreeItem"), "name", QStringLiteral("My drafts"));
        QVERIFY(drafts);
        const QString draftsId = drafts->property("folderId").toString();
        QSignalSpy finished(screen, &DesktopKnowledgeScreenState::moveFinished);
        f.drag(f.centre(f.row(first + 1)), f.centre(drafts));
        QTRY_COMPARE(finished.size(), 1);
        auto &toasts = f.container().get<ToastHelper>();
        QCOMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Move completed"));
        QVERIFY(finished.at(0).at(0).toBool());
        for (const QString &id : moved)
            QVERIFY(!screen->getCurrentFileIds().contains(id));
        QVERIFY(!screen->isSelectionMode());

        // The stand-in's drive: both files are in "My drafts" now.
        api::KnowledgeApi api(f.container());
        models::ListKnowledgeRequest request;
        request.parentFolderId = draftsId;
        request.take = 200;
        QStringList inDrafts;
        for (const auto &item : testing::run(api.getListKnowledge(request)).data)
            inDrafts.append(item.id);
        for (const QString &id : moved)
            QVERIFY2(inDrafts.contains(id), qPrintable(id));
    }

    // The search box's suggestions while typing cover the folder shown
    // with everything below it (the whole drive at the top level): a file
    // three folders down shows among them, as it does in the full search.
    void quickSearchFindsFilesFurtherDown_data()
    {
        QTest::addColumn<QStringList>("opened"); // folders opened in the tree
        QTest::addColumn<QStringList>("below"); // the folders down to the file's
        QTest::newRow("top level") << QStringList{} << QStringList{"Research notes", "2025", "Q3"};
        QTest::newRow("in a folder") << QStringList{"Research notes"} << QStringList{"2025", "Q3", "Launch"};
    }
    void quickSearchFindsFilesFurtherDown()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, below);
        DriveFixture f;
        QVERIFY(f.openDrive());
        for (const QString &name : opened)
            QVERIFY2(f.openInTree(name), qPrintable(name));
        QTRY_COMPARE(f.screen()->breadcrumbNames(), opened);
        QTRY_VERIFY(!f.screen()->isLoading());

        // A file of the last folder, by walking the stand-in's drive down.
        api::KnowledgeApi api(f.container());
        const auto listOf = [&](const std::optional<QString> &folder) {
            models::ListKnowledgeRequest request;
            request.parentFolderId = folder;
            request.take = 500;
            return testing::run(api.getListKnowledge(request)).data;
        };
        std::optional<QString> folder;
        QSet<QString> shownHere;
        for (const QString &name : opened + below) {
            if (name == below.constFirst()) {
                for (const auto &item : listOf(folder))
                    shownHere.insert(item.originalFilename);
            }
            const auto items = listOf(folder);
            const auto found = std::find_if(items.begin(), items.end(), [&](const auto &item) {
                return item.isFolder() && item.originalFilename == name;
            });
            QVERIFY2(found != items.end(), qPrintable(name));
            folder = found->folderId;
        }
        // (One typed key by key, so of Latin letters.)
        const auto typeable = [](const QString &name) {
            return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
        };
        QString wanted;
        for (const auto &item : listOf(folder)) {
            if (!item.isFolder() && wanted.isEmpty() && !shownHere.contains(item.originalFilename)
                && typeable(item.originalFilename))
                wanted = item.originalFilename;
        }
        QVERIFY(!wanted.isEmpty());
        const QString title = wanted.size() > 35 ? wanted.left(34) + QChar(0x2026) : wanted;

        QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeSearchField"))));
        testing::typeText(f.window(), wanted);
        f.clock().advance(400);
        const auto quickSearch = [&]() -> std::optional<standin::Request> {
            for (const standin::Request &request : f.standin().requests("GET", kDriveList)) {
                if (request.queryValue(QStringLiteral("keyword")) == wanted)
                    return request;
            }
            return std::nullopt;
        };
        QTRY_VERIFY(quickSearch());
        // Once answered, the dropdown lists it.
        QTRY_VERIFY2(f.findWith(QStringLiteral("desktopSearchDropdownResult"), "title", title), qPrintable(wanted));
        const standin::Request sent = *quickSearch();
        QCOMPARE(sent.queryValue(QStringLiteral("parentFolderId")), f.screen()->currentFolderIdText());
    }

    // A silent reload while a file is processed keeps the two loaded pages
    // and where the list was scrolled to.
    // A drive opened anew starts at its folder list: results left for
    // another destination do not come back as an empty "Search results"
    // with an empty box.
    void aSearchLeftBehindDoesNotComeBack()
    {
        DriveFixture f;
        QVERIFY(f.openDrive());
        QVERIFY(f.click(f.find(QStringLiteral("desktopKnowledgeSearchField"))));
        testing::typeText(f.window(), QStringLiteral("Budget"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.screen()->isSearchResultMode() && !f.screen()->searchIsLoading());
        QTRY_VERIFY(testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopSearchResultRow")));
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopKnowledgeTitle")), QStringLiteral("Search results"));

        QVERIFY(f.openDestination(QStringLiteral("home"), QStringLiteral("desktopHomeContent")));
        QVERIFY(f.openDrive());
        QTRY_COMPARE(f.textOf(QStringLiteral("desktopKnowledgeTitle")), QStringLiteral("All Files"));
        QVERIFY(f.find(QStringLiteral("desktopKnowledgeSearchField"))->property("text").toString().isEmpty());
        QTRY_VERIFY(testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopKnowledgeFileRow")));
        QVERIFY(!testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopSearchResultRow")));
    }

    // The chip under a dragged row: its name on one card, or, for a row of
    // a selection of several, the name on two stacked cards and the count
    // on a counter ("99+" above 99).
    void dragChipCountsTheSelection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("dragSelected");
        QTest::addColumn<QString>("counter"); // "" for the single chip
        QTest::addColumn<QString>("locale");
        QTest::newRow("a row outside the selection") << 2 << false << "" << "en_US";
        QTest::newRow("two") << 2 << true << "2" << "en_US";
        QTest::newRow("99") << 99 << true << "99" << "en_US";
        QTest::newRow("100") << 100 << true << "99+" << "en_US";
        QTest::newRow("100, in Korean") << 100 << true << "99+" << "ko_KR";
    }
    void dragChipCountsTheSelection()
    {
        QFETCH(int, selected);
        QFETCH(bool, dragSelected);
        QFETCH(QString, counter);
        QFETCH(QString, locale);
        DriveFixture f(locale);
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        QVERIFY(f.openInTree(QStringLiteral("Bulk import")));
        QTRY_VERIFY(!screen->isLoading() && screen->rows()->count() == 50);
        QQuickItem *list = f.list();
        if (selected > 50) {
            (void)f.window().grabWindow();
            list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
            QTRY_COMPARE(screen->rows()->count(), 100);
            list->setProperty("contentY", 0);
        }
        QTRY_VERIFY(f.row(0) && f.row(1) && f.row(2));
        QVERIFY(testing::waitUntilStill(f.window()));
        if (selected == 2) {
            QVERIFY(f.click(f.row(0)));
            QVERIFY(f.click(f.row(1), Qt::ShiftModifier));
        } else {
            // All of them, less the first for 99.
            QVERIFY(f.click(f.row(1)));
            QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
            QTRY_COMPARE(screen->selectedIds().size(), 100);
            if (selected == 99)
                QVERIFY(f.click(f.row(0), Qt::ControlModifier));
        }
        QTRY_COMPARE(screen->selectedIds().size(), selected);
        QQuickItem *dragged = f.row(dragSelected ? 1 : 2);
        const QString name = dragged->property("name").toString();
        QVERIFY(!name.isEmpty());

        const QPoint from = f.centre(dragged);
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(&f.window(), from + QPoint(6 * i, 4 * i));
        QTRY_VERIFY(testing::firstVisible(f.window().contentItem(), QStringLiteral("desktopKnowledgeDragCard")));
        const auto shown = [&f](const char *objectName) {
            return testing::firstVisible(f.window().contentItem(), QString::fromLatin1(objectName));
        };
        QCOMPARE(shown("desktopKnowledgeDragName")->property("text").toString(), name);
        QCOMPARE(shown("desktopKnowledgeDragGhost") != nullptr, !counter.isEmpty());
        QQuickItem *badge = shown("desktopKnowledgeDragCounter");
        QCOMPARE(badge ? badge->property("text").toString() : QString(), counter);
        if (!counter.isEmpty())
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("drive-drag-chip-") + counter + u'-'
                                                             + locale.left(2)).isEmpty());
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, from + QPoint(48, 32));
        QTRY_VERIFY(!shown("desktopKnowledgeDragCard"));
    }

    void pollKeepsTheScrollPosition()
    {
        DriveFixture f;
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        QVERIFY(f.openInTree(QStringLiteral("Bulk import")));
        QTRY_VERIFY(!screen->isLoading() && screen->rows()->count() == 50);
        QQuickItem *list = f.list();
        // Scrolled to the end, the next page comes.
        (void)f.window().grabWindow();
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        QTRY_COMPARE(screen->rows()->count(), 100);
        (void)f.window().grabWindow();
        const qreal scrolled = 1500;
        list->setProperty("contentY", scrolled);
        (void)f.window().grabWindow();

        auto &items = f.standin().data()[QStringLiteral("knowledge")]["items"];
        const QString processed = screen->getCurrentFileIds().at(70);
        for (standin::Json &item : items) {
            if (item.value("id", "") == processed.toStdString())
                item["status"] = "processing";
        }
        // The drive may be polling already: the silent load's own request
        // reaches the stand-in before the log is cleared.
        const qsizetype before = f.standin().requests("GET", kDriveList).size();
        QMetaObject::invokeMethod(screen, "fetchData", Q_ARG(bool, true));
        QTRY_VERIFY(f.standin().requests("GET", kDriveList).size() > before);
        QTRY_VERIFY(screen->isPolling());
        QSignalSpy resets(screen->rows(), &QAbstractItemModel::modelAboutToBeReset);
        f.standin().clearRequests();
        f.clock().advance(DesktopKnowledgeScreenState::kPollIntervalMs);
        // One list request of the loaded range (the folder tree's own loads,
        // 200 at a time, may still be answering on a busy machine).
        const auto fileListRequests = [&f] {
            QList<standin::Request> found;
            for (const standin::Request &request : f.standin().requests("GET", kDriveList)) {
                if (request.queryValue(QStringLiteral("take")) != QLatin1String("200"))
                    found.append(request);
            }
            return found;
        };
        QTRY_VERIFY(!fileListRequests().isEmpty());
        testing::drainEvents();
        QStringList queries;
        for (const standin::Request &request : fileListRequests())
            queries << QString::fromUtf8(request.target);
        QVERIFY2(queries.size() == 1, qPrintable(queries.join(QStringLiteral(" | "))));
        QCOMPARE(fileListRequests().at(0).queryValue(QStringLiteral("take")), QStringLiteral("100"));
        testing::drainEvents();
        (void)f.window().grabWindow();
        QCOMPARE(screen->rows()->count(), 100);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(list->property("contentY").toReal(), scrolled);
        QVERIFY(!screen->isLoading());
    }

    // The rows draw their item: a folder's size is "—", a file's size and
    // date are written out, the signed-in owner is "(you)"; "Name" sorts
    // ascending, again descending, and the stand-in's order is the rows'.
    void rowsAndSortByName()
    {
        DriveFixture f;
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        const auto cell = [&f](int index, const char *name) {
            const QList<QQuickItem *> found = testing::itemsNamed(f.row(index), QString::fromLatin1(name));
            return found.isEmpty() ? QString() : found.first()->property("text").toString();
        };
        const auto &rows = screen->rows()->rows();
        int folder = -1;
        int file = -1;
        for (int i = 0; i < rows.size() && (folder < 0 || file < 0); ++i) {
            if (rows.at(i).isFolder() && folder < 0)
                folder = i;
            else if (!rows.at(i).isFolder() && rows.at(i).owner.id == testing::kMinjiId && rows.at(i).fileSize && file < 0)
                file = i;
        }
        QVERIFY(folder >= 0 && file >= 0);
        testing::scrollIntoView(f.list(), f.row(folder));
        QTRY_VERIFY(f.row(folder));
        QCOMPARE(cell(folder, "desktopKnowledgeFileRowSize"), QStringLiteral("—"));
        testing::scrollIntoView(f.list(), f.row(file));
        QTRY_VERIFY(f.row(file));
        QCOMPARE(cell(file, "desktopKnowledgeFileRowSize"), formatFileSize(rows.at(file).fileSize));
        QCOMPARE(cell(file, "desktopKnowledgeFileRowOwner"), rows.at(file).owner.name + QStringLiteral(" (you)"));
        QVERIFY(!cell(file, "desktopKnowledgeFileRowUpdated").isEmpty());

        // An unsupported file's badge explains itself while hovered.
        QQuickItem *card = f.hoverUnsupportedBadge();
        QVERIFY(card);
        QVERIFY(card->property("text").toString().startsWith(QStringLiteral("This file is not supported for AI Knowledge building.")));
        QTest::mouseMove(&f.window(), QPoint(5, 5));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopStatusBadgeCardTitle")));

        // Sorted by "Updated", newest first: "Name"'s arrow points down too.
        const auto arrowOf = [&f](const char *name) {
            const QList<QQuickItem *> arrows = testing::itemsNamed(f.find(QString::fromLatin1(name)), QStringLiteral("desktopSortArrow"));
            return arrows.isEmpty() || !arrows.first()->isVisible() ? QString() : arrows.first()->property("path").toString();
        };
        QCOMPARE(arrowOf("desktopSortUpdated"), AppAssets::init().arrowDownSortIcon().path);
        QCOMPARE(arrowOf("desktopSortName"), AppAssets::init().arrowDownSortIcon().path);
        QCOMPARE(arrowOf("desktopSortOwner"), QString());

        for (const QString order : {QStringLiteral("asc"), QStringLiteral("desc")}) {
            f.standin().clearRequests();
            QVERIFY(f.click(f.find(QStringLiteral("desktopSortName"))));
            QTRY_VERIFY(!f.standin().requests("GET", kDriveList).isEmpty());
            const standin::Request sent = f.standin().requests("GET", kDriveList).constFirst();
            QCOMPARE(sent.queryValue(QStringLiteral("sort")), QStringLiteral("name"));
            QCOMPARE(sent.queryValue(QStringLiteral("order")), order);
            QTRY_VERIFY(!screen->isLoading());
            QCOMPARE(arrowOf("desktopSortName"), order == u"asc" ? AppAssets::init().arrowUpSortIcon().path
                                                                 : AppAssets::init().arrowDownSortIcon().path);
            QStringList names;
            for (const auto &item : screen->rows()->rows())
                names.append(item.originalFilename);
            QVERIFY(names.size() > 2);
            QMetaObject::invokeMethod(f.list(), "positionViewAtBeginning");
            QTRY_VERIFY(f.row(0) && f.row(0)->property("name").toString() == names.first());
            QVERIFY2(order == u"asc" ? names.first().compare(names.last(), Qt::CaseInsensitive) <= 0
                                     : names.first().compare(names.last(), Qt::CaseInsensitive) >= 0,
                     qPrintable(names.join(u',')));
        }
        // "Owner" sorts nothing.
        f.standin().clearRequests();
        QVERIFY(f.click(f.find(QStringLiteral("desktopSortOwner"))));
        testing::drainEvents();
        QCOMPARE(screen->sortBy(), QStringLiteral("name"));
        QVERIFY(f.standin().requests("GET", kDriveList).isEmpty());
    }

    // A folder Minji makes in this run and a file of hers from before read
    // one name, hers, each followed by " (you)".
    void onePersonOneName()
    {
        DriveFixture f(QStringLiteral("en_US"), QSize(1366, 768), testing::kLabsWorkspace);
        api::KnowledgeApi api(f.container());
        models::CreateFolderRequest request;
        request.name = QStringLiteral("Made today");
        testing::run(api.createFolderKnowledge(request));
        QVERIFY(f.openDrive());
        const auto &rows = f.screen()->rows()->rows();
        QSet<QString> names;
        int made = -1;
        int before = -1;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).owner.id != testing::kMinjiId)
                continue;
            names.insert(rows.at(i).owner.name);
            if (rows.at(i).originalFilename == u"Made today")
                made = i;
            else if (before < 0)
                before = i;
        }
        QVERIFY(made >= 0 && before >= 0);
        QCOMPARE(names.size(), 1);
        for (const int index : {made, before}) {
            testing::scrollIntoView(f.list(), f.row(index));
            QTRY_VERIFY(f.row(index));
            QCOMPARE(testing::itemsNamed(f.row(index), QStringLiteral("desktopKnowledgeFileRowOwner")).value(0)->property("text").toString(),
                     *names.cbegin() + QStringLiteral(" (you)"));
        }
    }


    // A failed file's retry button queues it at once and asks the service
    // to process that document again.
    void retryFailedFile()
    {
        DriveFixture f;
        QVERIFY(f.openDrive());
        DesktopKnowledgeScreenState *screen = f.screen();
        const auto &rows = screen->rows()->rows();
        int file = -1;
        for (int i = 0; i < rows.size() && file < 0; ++i) {
            if (!rows.at(i).isFolder())
                file = i;
        }
        QVERIFY(file >= 0);
        const QString id = rows.at(file).id;
        const QString documentId = rows.at(file).documentId;
        for (standin::Json &item : f.standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (item.value("id", "") == id.toStdString())
                item["status"] = "failed";
        }
        QMetaObject::invokeMethod(screen, "fetchData", Q_ARG(bool, true));
        QTRY_VERIFY(screen->getFileIndexById(id) && screen->rows()->rows().at(*screen->getFileIndexById(id)).status == u"failed");
        const int index = *screen->getFileIndexById(id);
        testing::scrollIntoView(f.list(), f.row(index));
        QTRY_VERIFY(f.row(index));
        const auto retryOf = [&] {
            const QList<QQuickItem *> found = testing::itemsNamed(f.row(index), QStringLiteral("desktopStatusRetryButton"));
            return found.isEmpty() || !found.first()->isVisible() ? nullptr : found.first();
        };
        QTRY_VERIFY(retryOf());
        f.standin().clearRequests();
        QVERIFY(f.click(retryOf()));
        QTRY_COMPARE(f.standin().requests("POST", QStringLiteral("/v1/documents/retry-rag")).size(), 1);
        const auto sent = f.standin().requests("POST", QStringLiteral("/v1/documents/retry-rag")).constFirst().json();
        QCOMPARE(QString::fromStdString(sent["documentIds"][0].get<std::string>()), documentId);
        QCOMPARE(screen->rows()->rows().at(index).status, QStringLiteral("in_queue"));
        QTRY_VERIFY(!retryOf());
    }

    // The analysis scope dialog, opened at the top level of a drive of many
    // folders, grows its folder list as "A specific folder" is chosen: the
    // whole dialog, its footer and buttons included, stays inside the
    // window, with its top where it opened.
    void analyzeScopeStaysInside_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QStringLiteral("en_US");
        QTest::newRow("ko") << QStringLiteral("ko_KR");
    }
    void analyzeScopeStaysInside()
    {
        QFETCH(QString, locale);
        DriveFixture f(locale);
        QVERIFY(f.openDrive());
        QVERIFY(f.click(f.find(QStringLiteral("desktopAnalyzeDatasetButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("analyzeScopeFolderCard")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *card = f.find(QStringLiteral("analyzeScopeDriveCard"));
        const qreal top = card->mapToScene(QPointF()).y();
        QVERIFY(f.click(f.find(QStringLiteral("analyzeScopeFolderCard"))));
        QTRY_VERIFY(f.find(QStringLiteral("analyzeScopeFolderRow")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-scope-many-folders-") + locale.left(2)).isEmpty());
        QCOMPARE(card->mapToScene(QPointF()).y(), top);
        const QRectF window(QPointF(), QSizeF(f.window().size()));
        QQuickItem *dialog = f.find(QStringLiteral("analyzeScopeBackground"));
        QVERIFY(dialog);
        const QRectF box = dialog->mapRectToScene(QRectF(QPointF(), dialog->size()));
        // Inside the window, with room to spare at its edges.
        QVERIFY2(window.adjusted(16, 16, -16, -16).contains(box), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        for (const char *name : {"analyzeScopeHint", "analyzeScopeCancelButton", "analyzeScopeConfirmButton",
                                 "analyzeScopeFolderList"}) {
            QQuickItem *item = f.find(QString::fromLatin1(name));
            QVERIFY2(item, name);
            QVERIFY2(box.contains(item->mapRectToScene(QRectF(QPointF(), item->size()))), name);
        }
        // Its rows still scroll inside the list.
        QVERIFY(f.find(QStringLiteral("analyzeScopeFolderList"))->property("contentHeight").toReal()
                > f.find(QStringLiteral("analyzeScopeFolderList"))->height());
    }

    // The drive five levels down with a selection, in both languages at
    // both window sizes.
    void looksRight_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("en-1366") << QStringLiteral("en_US") << QSize(1366, 768);
        QTest::newRow("ko-1366") << QStringLiteral("ko_KR") << QSize(1366, 768);
        QTest::newRow("en-1920") << QStringLiteral("en_US") << QSize(1920, 1080);
        QTest::newRow("ko-1920") << QStringLiteral("ko_KR") << QSize(1920, 1080);
    }
    void looksRight()
    {
        QFETCH(QString, locale);
        QFETCH(QSize, size);
        DriveFixture f(locale, size);
        QVERIFY(f.openDrive());
        for (const QString &name : {"Research notes", "2025", "Q3"})
            QVERIFY2(f.openInTree(name), qPrintable(name));
        QTRY_COMPARE(f.screen()->breadcrumbNames().size(), 3);
        QTRY_VERIFY(!f.screen()->isLoading());
        QVERIFY(testing::waitUntilStill(f.window()));
        const QString name = QStringLiteral("drive-%1-%2").arg(locale.left(2)).arg(size.width());
        QVERIFY(!testing::grabScreenshot(f.window(), name).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("desktopAllFilesItem"))));
        QTRY_VERIFY(!f.screen()->isLoading() && f.screen()->rows()->count() > 0);
        QVERIFY(f.click(f.row(1)));
        QVERIFY(f.click(f.row(3), Qt::ShiftModifier));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), name + QStringLiteral("-top")).isEmpty());
        QVERIFY(f.hoverUnsupportedBadge());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), name + QStringLiteral("-badge-card")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopDriveScreen)
#include "tst_desktop_drive_screen.moc"
