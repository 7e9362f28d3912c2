// The handheld knowledge tab's move page, share sheet and trash on a phone
// over the stand-in: two files walk two levels down and back out and are
// then moved there while the browser keeps its folder; Cancel leaves the
// browser as it was; a folder made on the move page takes the move; Move at
// the top level names no target; the folder limit is told; two files are shared
// with a group as editors in one request; a removed share folds away and a
// tap beside the search closes its results; an item shared with Minji opens
// its own sheet; a filtered trash cannot be emptied, a filter taken off
// again can be applied, and a refused restore is told. The screens are grabbed in both languages.

#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "generated/l10n.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/knowledge_item_permissions.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/trash_provider.h"
#include "harness/locale_scope.h"
#include "harness/screenshot.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

using namespace kestrum;

namespace {

// The tab with what these screens need besides.
class Tab : public testing::KnowledgeTab {
public:
    using KnowledgeTab::KnowledgeTab;

    // A press held until `answered` holds.
    bool hold(QQuickItem *item, const std::function<bool()> &answered)
    {
        // A null item fails the hold rather than crashing it, so a caller can pass a lookup's
        // result straight in; the trash step in screens() does so with value(0), which is null for
        // an empty list.
        if (!item)
            return false;
        (void)window().grabWindow();
        // The frame grabbed just above brings the layout up to date before the position is read.
        // The point lies a third of the way across and halfway down: in an item 390 wide and 60
        // high it is (130, 30), mapped to the window.
        const QPoint at = item->mapToScene(QPointF(item->width() / 3, item->height() / 2)).toPoint();
        QTest::mouseMove(&window(), at);
        QTest::mousePress(&window(), Qt::LeftButton, {}, at);
        // The button stays down while the condition is awaited, for up to five seconds. It is
        // released whatever the outcome, or a failed hold would leave it pressed for the steps
        // that follow. The result tells whether the condition was met before the release.
        const bool held = QTest::qWaitFor(answered, 5000);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, at);
        return held;
    }
    // The stand-in gives the group `group` viewer access to `files`.
    void shareWithGroup(const QStringList &files, const char *group)
    {
        for (standin::Json &item : standin::drive::items(standin())) {
            if (files.contains(QString::fromStdString(item.value("id", ""))))
                standin::drive::permissionsOf(item).push_back(
                    standin::drive::permission(standin(), "viewer", "group", group));
        }
    }
    // Selects two of Minji's files by a long press and a tap.
    bool selectTwo(QStringList &files)
    {
        (void)scrollUntil([this] { return madeRows(false, 2, true).size() == 2; });
        // The scroll's own result is dropped because this second reading decides: with fewer than
        // two rows the helper fails here. `files` is filled even then, so callers must check the
        // returned value before they use files.at(1).
        files = madeRows(false, 2, true);
        if (files.size() != 2 || !testing::waitUntilStill(window()))
            return false;
        // The order matters: the long press starts the selection, and only then does a plain tap
        // add a row. Outside a selection a tap on a folder's row opens it, as
        // movingToTheTopLevelNamesNoTarget relies on.
        if (!holdRow(files.at(0)) || !click(row(files.at(1))))
            return false;
        // The count in the selection bar proves that both gestures were taken. Comparing it with
        // the catalogue's wording for 2 lets the helper work in either interface language, and the
        // wait for stillness keeps the next click off a bar that is still moving.
        return QTest::qWaitFor([this] { return textOf(QStringLiteral("knowledgeSelectionCount"))
                                                   == S::current().label_items_selected_count(2); })
            && testing::waitUntilStill(window());
    }
    // The first visible item named `name` carrying `text`.
    QQuickItem *named(const QString &name, const QString &text)
    {
        // Many rows share one object name, so the text tells them apart. Hidden items are passed
        // over, and the first match wins if two visible rows carry the same text.
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->property("text").toString() == text)
                return item;
        }
        // Null is an ordinary answer here: the tests use it to ask whether a row is there yet,
        // usually inside a QTRY that looks again.
        return nullptr;
    }
    // The folder id of the folder named `name` inside `parent` (the top level without one).
    QString folderNamed(const QString &name, const std::optional<QString> &parent = std::nullopt)
    {
        // Only one level is searched, so a nested folder needs its parent's id first, as in
        // folderNamed(kInner, folderNamed(kOuter)). An empty result stands both for no such folder
        // and for a folder without a folderId.
        for (const auto &item : drive(parent)) {
            if (item.isFolder() && item.originalFilename == name)
                return item.folderId.value_or(QString());
        }
        return {};
    }
    // Selects two of Minji's files and opens the move page for them.
    bool openMovePage(QStringList &files)
    {
        // Each step runs only if the one before it succeeded. The first folder row is the sign
        // that the page has its list, not merely that it has opened, so this needs at least one
        // folder at the top level.
        return selectTwo(files) && click(QStringLiteral("knowledgeSelectionAction_move"))
            && waitFor(QStringLiteral("moveFilesFolder")) && testing::waitUntilStill(window());
    }
    // Walks the move page into the top folder named `name`.
    bool enterOnMovePage(const QString &name)
    {
        // The row is looked up once to wait for it and again for the click, because no pointer is
        // kept across the wait for stillness, during which the list may replace its items.
        if (!QTest::qWaitFor([this, &name] { return named(QStringLiteral("moveFilesFolder"), name) != nullptr; }, 5000)
            || !testing::waitUntilStill(window()) || !click(named(QStringLiteral("moveFilesFolder"), name)))
            return false;
        // The page's title becomes the name of the folder it stands in, which makes it the proof
        // that the tap was taken as entering.
        return QTest::qWaitFor([this, &name] { return textOf(QStringLiteral("moveFilesTitle")) == name; }, 5000);
    }
    // The moves the stand-in was asked for.
    QList<standin::Json> moves()
    {
        // The bodies are collected whether or not the move was granted: aRefusedMoveIsTold counts
        // its refused request through this too.
        QList<standin::Json> out;
        for (const auto &request : standin().requests("POST", QStringLiteral("/v2/knowledge/folder/move-documents")))
            out.append(request.json());
        return out;
    }
    // Opens the trash from the tab's menu and needs at least one entry in it: with an empty trash
    // the wait for rows runs out after ten seconds and the helper returns false.
    bool openTrash()
    {
        if (!click(QStringLiteral("knowledgeMenuButton")) || !waitFor(QStringLiteral("knowledgeMenuEntry_trash"))
            || !testing::waitUntilStill(window()) || !click(QStringLiteral("knowledgeMenuEntry_trash")))
            return false;
        return waitFor(QStringLiteral("trashPage")) && QTest::qWaitFor([this] { return trashRows() > 0; }, 10000)
            && testing::waitUntilStill(window());
    }
    // The rows shown (the list keeps rows scrolled away hidden, for reuse).
    int trashRows()
    {
        // This counts row items on the screen, not the entries the provider holds, so two counts
        // can be compared only while the list stands at the same scroll position.
        const QList<QQuickItem *> rows = testing::itemsNamed(window().contentItem(), QStringLiteral("trashItemRow"));
        return int(std::count_if(rows.begin(), rows.end(), [](QQuickItem *row) { return row->isVisible(); }));
    }
};

// Research notes > 2025: two levels down in the generated drive.
const QString kOuter = QStringLiteral("Research notes");
// This folder lies inside kOuter, so it is to be looked up there and not at the top level.
const QString kInner = QStringLiteral("2025");

} // namespace

// Every test builds a Tab of its own. The counts of moves, shares and deletions are compared
// without clearing the request record first, so they rely on a new Tab starting with none of them;
// two scenarios sharing one Tab would have to clear it or count from a baseline, as
// searchingTheTrash does.
class TestTrashMoveShareScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moveTwoFilesTwoLevelsDownAndBackOut()
    {
        Tab tab;
        QVERIFY(tab.open());
        // Which rows are made and can be tapped depends on the window's size, so the size is
        // checked before anything else.
        QCOMPARE(tab.window().size(), QSize(390, 844));
        // Taken as a value before the move page opens. The page walks through folders of its own,
        // and the browser's current folder must equal this after the way back as well as after the
        // move.
        const std::optional<QString> shown = tab.container().get<FolderNavigationNotifier>().state().currentFolderId();
        QStringList files;
        QVERIFY(tab.selectTwo(files));

        // Two levels down and back out: nothing moves, the browser is as it was.
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_move")));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesFolder")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        // The wait above ends with whichever folder row appears first, so this folder is awaited
        // by name before it is used.
        QTRY_VERIFY(tab.named(QStringLiteral("moveFilesFolder"), kOuter));
        // A folder Minji may not change takes nothing and cannot be entered.
        bool someRefused = false;
        for (const models::FolderData &folder : FolderListNotifier::movePage(tab.container()).state().folders) {
            // A folder whose row is not on the screen is passed over, so the loop by itself could
            // end without having compared anything.
            if (QQuickItem *shownRow = tab.named(QStringLiteral("moveFilesFolder"), folder.name)) {
                QCOMPARE(shownRow->isEnabled(), folder.canMove);
                // Set only once the row was found and its state compared, so the check after the
                // loop proves that a refused folder was really on the screen.
                someRefused = someRefused || !folder.canMove;
            }
        }
        QVERIFY(someRefused);
        QVERIFY(tab.click(tab.named(QStringLiteral("moveFilesFolder"), kOuter)));
        QTRY_COMPARE(tab.textOf(QStringLiteral("moveFilesTitle")), kOuter);
        // The title can change before the folder's contents are in, so the inner folder is awaited
        // separately.
        QTRY_VERIFY(tab.named(QStringLiteral("moveFilesFolder"), kInner));
        // The folder's files are listed as well, and choose nothing.
        const QString outer = tab.folderNamed(kOuter);
        // The loop keeps the last file it meets. Any of them would do, since no file's row may
        // react to a tap here.
        QString someFile;
        for (const auto &item : tab.drive(outer)) {
            if (!item.isFolder())
                someFile = item.originalFilename;
        }
        QVERIFY(!someFile.isEmpty());
        QTRY_VERIFY(tab.named(QStringLiteral("moveFilesFile"), someFile));
        QVERIFY(tab.click(tab.named(QStringLiteral("moveFilesFile"), someFile)));
        // A tap that must do nothing gives no event to wait for, so a fixed pause leaves time for
        // a wrong change to show before the title is compared.
        QTest::qWait(100);
        QCOMPARE(tab.textOf(QStringLiteral("moveFilesTitle")), kOuter);
        QVERIFY(tab.click(tab.named(QStringLiteral("moveFilesFolder"), kInner)));
        QTRY_COMPARE(tab.textOf(QStringLiteral("moveFilesTitle")), kInner);
        // Three steps back from two levels down: the first leads from kInner to kOuter, the second
        // from kOuter to the top level, and the third closes the page.
        for (int i = 0; i < 3; ++i)
            QVERIFY(tab.click(QStringLiteral("moveFilesBack")));
        QTRY_VERIFY(!tab.find(QStringLiteral("moveFilesPage")));
        QVERIFY(tab.standin().requests("POST", QStringLiteral("/v2/knowledge/folder/move-documents")).isEmpty());
        QCOMPARE(tab.container().get<FolderNavigationNotifier>().state().currentFolderId(), shown);
        QVERIFY(tab.shows(files.at(0)) && tab.shows(files.at(1)));
        // Backing out keeps the selection, unlike Cancel. The second walk depends on it, as it
        // opens the move page again without selecting anything.
        QVERIFY(tab.screen()->isSelectionMode());

        // Down again and moved there: the browser keeps its folder, the
        // files leave its list and lie in the folder two levels down.
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_move")));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesFolder")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QTRY_VERIFY(tab.named(QStringLiteral("moveFilesFolder"), kOuter));
        QVERIFY(tab.click(tab.named(QStringLiteral("moveFilesFolder"), kOuter)));
        QTRY_VERIFY(tab.named(QStringLiteral("moveFilesFolder"), kInner));
        QVERIFY(tab.click(tab.named(QStringLiteral("moveFilesFolder"), kInner)));
        QTRY_COMPARE(tab.textOf(QStringLiteral("moveFilesTitle")), kInner);
        // The target is the folder the page stands in, so the title is checked first: confirming
        // too early would move the files somewhere else.
        QVERIFY(tab.click(QStringLiteral("moveFilesConfirm")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_move_completed()));
        QTRY_VERIFY(!tab.find(QStringLiteral("moveFilesPage")));
        // listLoading() is part of the condition because a list that is just being loaded again
        // may show no rows at all, which would pass for the files having left.
        QTRY_VERIFY_WITH_TIMEOUT(!tab.screen()->listLoading() && !tab.shows(files.at(0)) && !tab.shows(files.at(1)), 10000);
        QCOMPARE(tab.container().get<FolderNavigationNotifier>().state().currentFolderId(), shown);
        QVERIFY(!tab.screen()->isSelectionMode());
        // The drive is asked from the outer folder inwards, as the inner one is not at the top
        // level. This checks where the files lie for the service, not only that the browser
        // stopped showing them.
        const QString inner = tab.folderNamed(kInner, tab.folderNamed(kOuter));
        QVERIFY(!inner.isEmpty());
        QVERIFY(tab.drive(inner).contains(files.at(0)) && tab.drive(inner).contains(files.at(1)));
    }

    // Cancel inside a folder leaves at once: nothing moves, the browser
    // shows its folder and its files, and the selection ends.
    void cancelLeavesTheBrowserAsItWas()
    {
        Tab tab;
        QVERIFY(tab.open());
        const std::optional<QString> shown = tab.container().get<FolderNavigationNotifier>().state().currentFolderId();
        QStringList files;
        QVERIFY(tab.openMovePage(files));
        // At the top level the title speaks of the number of items, here 2; inside a folder it is
        // the folder's name, which enterOnMovePage waits for.
        QTRY_COMPARE(tab.textOf(QStringLiteral("moveFilesTitle")), S::current().move_items_to_title(2));
        QVERIFY(tab.enterOnMovePage(kOuter));
        // The button for a new folder belongs to the page's top level and is gone inside a folder.
        // screens() uses its return to tell that the page is back at the top.
        QVERIFY(!tab.find(QStringLiteral("moveFilesAddFolder")));
        // Cancel is pressed one level down and must close the page in a single step, where Back
        // would only go up to the top level.
        QVERIFY(tab.click(QStringLiteral("moveFilesCancel")));
        QTRY_VERIFY(!tab.find(QStringLiteral("moveFilesPage")));
        QVERIFY(tab.moves().isEmpty());
        QCOMPARE(tab.container().get<FolderNavigationNotifier>().state().currentFolderId(), shown);
        QVERIFY(tab.shows(files.at(0)) && tab.shows(files.at(1)));
        // Cancel ends the selection, so a test that wants to go on with the same files has to
        // select them again.
        QTRY_VERIFY(!tab.screen()->isSelectionMode());
    }

    // A folder made on the page is listed there at once, takes the move,
    // and shows in the browser's top level.
    void aNewFolderTakesTheMove()
    {
        Tab tab;
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.openMovePage(files));
        QVERIFY(tab.click(QStringLiteral("moveFilesAddFolder")));
        QVERIFY(tab.waitFor(QStringLiteral("addFolderField")));
        // The form opened from the move page must not offer the choice of a private folder.
        QVERIFY(!tab.find(QStringLiteral("addFolderPrivate")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("addFolderField")));
        const QString name = QStringLiteral("Handoff 2026");
        testing::typeText(tab.window(), name);
        QVERIFY(tab.click(QStringLiteral("addFolderSave")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_folder_created()));
        QTRY_VERIFY(!tab.find(QStringLiteral("addFolderField")));
        const auto created = tab.standin().requests("POST", QStringLiteral("/v2/knowledge/folder"));
        QCOMPARE(created.size(), 1);
        // A missing key and a null both mean the top level. The order of the two conditions
        // matters: at() throws for a missing key, so it may run only once contains() has found it.
        QVERIFY(!created.first().json().contains("parentFolderId")
                || created.first().json().at("parentFolderId").is_null());
        // The helper waits for a row with the new name, so this also proves that the open page
        // lists the folder without being opened again.
        QVERIFY(tab.enterOnMovePage(name));
        QVERIFY(tab.click(QStringLiteral("moveFilesConfirm")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_move_completed()));
        QTRY_VERIFY(!tab.find(QStringLiteral("moveFilesPage")));
        // The id is read from the drive by name and then compared with the request's target, which
        // ties the move to the folder just made and not to another one on the page.
        const QString folder = tab.folderNamed(name);
        QVERIFY(!folder.isEmpty());
        QCOMPARE(tab.moves().size(), 1);
        QCOMPARE(tab.moves().first().value("targetFolderId", ""), folder.toStdString());
        QVERIFY(tab.drive(folder).contains(files.at(0)) && tab.drive(folder).contains(files.at(1)));
        QTRY_VERIFY_WITH_TIMEOUT(!tab.screen()->listLoading() && !tab.shows(files.at(0)), 10000);
        // The browser must offer the new folder as well. The name is compared together with
        // isFolder, so that a file of the same name would not count.
        bool listed = false;
        for (const auto &row : tab.rows())
            listed = listed || (row.isFolder && row.fullName == name);
        QVERIFY(listed);
    }

    // Items inside a folder go to the top level by Move there: the request
    // names no target.
    void movingToTheTopLevelNamesNoTarget()
    {
        Tab tab;
        QVERIFY(tab.open());
        QString drafts;
        // A row can be in the list's data before it has an item on the screen. The id is kept only
        // once tab.row() finds the item, because the click below needs one.
        QVERIFY(tab.scrollUntil([&tab, &drafts] {
            for (const auto &row : tab.rows()) {
                if (row.isFolder && row.fullName == QStringLiteral("My drafts") && tab.row(row.id))
                    drafts = row.id;
            }
            return !drafts.isEmpty();
        }));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(tab.row(drafts)));
        // Being in the folder is not enough: its list must have finished loading and have a file's
        // row made, or constFirst() below would be called on an empty list.
        QTRY_VERIFY_WITH_TIMEOUT(tab.screen()->isInFolder() && !tab.screen()->listLoading()
                                     && !tab.madeRows(false, 1, true).isEmpty(), 10000);
        const QString file = tab.madeRows(false, 1, true).constFirst();
        QVERIFY(testing::waitUntilStill(tab.window()));
        // One long press is enough here, as it both starts the selection and takes the row it was
        // made on.
        QVERIFY(tab.holdRow(file));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_move")));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesFolder")));
        // Its own folder is where it is: marked, and not to be entered.
        QTRY_VERIFY(tab.named(QStringLiteral("moveFilesFolder"), QStringLiteral("My drafts")));
        QVERIFY(!tab.named(QStringLiteral("moveFilesFolder"), QStringLiteral("My drafts"))->isEnabled());
        QVERIFY(testing::waitUntilStill(tab.window()));
        // The move page opens at the top level although the browser stands in "My drafts", so
        // confirming without entering anything chooses the top level.
        QVERIFY(tab.click(QStringLiteral("moveFilesConfirm")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_move_completed()));
        QCOMPARE(tab.moves().size(), 1);
        // Either form stands for no target, a missing key or a null. contains() is asked first
        // because at() throws when the key is missing.
        QVERIFY(!tab.moves().first().contains("targetFolderId") || tab.moves().first().at("targetFolderId").is_null());
        // drive() without a folder lists the top level, so finding the file there proves that it
        // arrived.
        QVERIFY(tab.drive().contains(file));
    }

    // Items moved where they already are: the service's reason is told and
    // the page stays for another choice.
    void aRefusedMoveIsTold()
    {
        Tab tab;
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.openMovePage(files));
        // The files were selected at the top level and the page opens at the top level, so
        // confirming at once asks for a move to where they already lie.
        QVERIFY(tab.click(QStringLiteral("moveFilesConfirm")));
        QTRY_COMPARE(tab.moves().size(), 1);
        const auto &refused = FolderListNotifier::shared(tab.container()).state().moveFileError;
        // The reason must be set and have words in it: any toast contains an empty text, so the
        // next check would prove nothing for an empty reason.
        QTRY_VERIFY(refused && !refused->isEmpty());
        QTRY_VERIFY2(tab.lastToasts().contains(*refused), qPrintable(tab.lastToasts()));
        QVERIFY(tab.find(QStringLiteral("moveFilesPage")));
        // The page is usable again only when its button is enabled; a page left open but disabled
        // would not allow another choice.
        QTRY_VERIFY(tab.find(QStringLiteral("moveFilesConfirm"))->isEnabled());
        QVERIFY(tab.screen()->isSelectionMode());
    }

    // At 200 folders "Add new folder" tells the limit instead of asking a name.
    void theFolderLimitIsTold()
    {
        Tab tab;
        // The folders are added before the tab opens, so its first load already finds them and
        // nothing has to be refreshed.
        standin::Json &items = standin::drive::items(tab.standin());
        // An existing folder serves as the pattern, so each copy has the fields a folder's entry
        // needs. It is held as a copy of its own, which stays valid while the array grows below.
        standin::Json model;
        for (const standin::Json &item : items) {
            if (item.value("originalFilename", "") == "My drafts")
                model = item;
        }
        QVERIFY(model.is_object());
        for (int i = 0; i < 200; ++i) {
            standin::Json copy = model;
            // Id, folder id and name must all differ between the copies, or they would count as
            // the same folder. For i = 7 they are "kn-limit-7", "fo-limit-7" and "Archive 7"; i
            // runs from 0 to 199, so the copies alone make 200.
            copy["id"] = "kn-limit-" + std::to_string(i);
            copy["folderId"] = "fo-limit-" + std::to_string(i);
            copy["originalFilename"] = "Archive " + std::to_string(i);
            items.push_back(copy);
        }
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.openMovePage(files));
        QVERIFY(tab.click(QStringLiteral("moveFilesAddFolder")));
        QVERIFY(tab.waitFor(QStringLiteral("dialogTitle")));
        QCOMPARE(tab.textOf(QStringLiteral("dialogTitle")), S::current().dialog_folder_limit_title());
        QCOMPARE(tab.textOf(QStringLiteral("dialogMessage")), S::current().error_max_folders_reached());
        // The limit has to be told in place of the form, not on top of it.
        QVERIFY(!tab.find(QStringLiteral("addFolderField")));
    }

    // Picks a group through the search, raises its role before adding it, and then reads the
    // request back: one request, both documents, one target with the chosen role.
    void shareTwoFilesWithAGroupAsEditors()
    {
        Tab tab;
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.selectTwo(files));
        // The rows are known by their knowledge ids, while the share request names documents, so
        // the ids are translated through the drive before they can be compared.
        QStringList documents;
        for (const QString &file : files)
            documents.append(tab.drive().value(file).documentId);
        QCOMPARE(documents.size(), 2);

        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_share")));
        QVERIFY(tab.waitFor(QStringLiteral("shareSheetTitle")));
        QTRY_COMPARE(tab.textOf(QStringLiteral("shareSheetTitle")),
                     S::current().share_file_page_title(S::current().label_count_items(2)));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("shareSearchField")));
        testing::typeText(tab.window(), QStringLiteral("Client"));
        // The search's result is awaited by moving the test's clock on, not by waiting in real
        // time.
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("shareResult_grp_s2")) != nullptr; }));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("shareResult_grp_s2")));
        QTRY_VERIFY(tab.find(QStringLiteral("sharePicked_grp_s2")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        // The role is changed while the group is only picked and nothing has been sent, so the one
        // request must already carry the editor role.
        QVERIFY(tab.click(QStringLiteral("sharePickedRole_grp_s2")));
        QVERIFY(tab.waitFor(QStringLiteral("sharePickedRoleChoice_editor")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("sharePickedRoleChoice_editor")));
        QTRY_COMPARE(testing::propertyOf(tab.find(QStringLiteral("sharePickedRole_grp_s2")), "text").toString(),
                     S::current().permission_editor());
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.find(QStringLiteral("shareAddMembers"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("shareAddMembers")));
        QTRY_VERIFY(!tab.standin().requests("POST", QStringLiteral("/v3/documents/share/permissions")).isEmpty());
        QTRY_VERIFY2(tab.lastToasts().contains(S::current().toastSharedMembersUpdated()), qPrintable(tab.lastToasts()));
        QTRY_VERIFY(!tab.find(QStringLiteral("shareAddMembers")));

        const auto sent = tab.standin().requests("POST", QStringLiteral("/v3/documents/share/permissions"));
        // Sharing two files must not become two requests, one for each file.
        QCOMPARE(sent.size(), 1);
        const standin::Json body = sent.first().json();
        QStringList ids;
        // With an array as the default, a missing key gives an empty list, and the comparison
        // below fails with a readable message instead of an exception being thrown here.
        for (const standin::Json &id : body.value("dataSourceIds", standin::Json::array()))
            ids.append(QString::fromStdString(id.get<std::string>()));
        // Compared as sets because the order of the documents in the request does not matter. The
        // check on two documents above keeps the expected side from being empty.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()), QSet<QString>(documents.cbegin(), documents.cend()));
        const standin::Json targets = body.value("targets", standin::Json::array());
        QCOMPARE(targets.size(), std::size_t(1));
        QCOMPARE(targets.at(0).value("entityId", ""), std::string("grp_s2"));
        QCOMPARE(targets.at(0).value("entityType", ""), std::string("group"));
        QCOMPARE(targets.at(0).value("permissionType", ""), std::string("editor"));
        // A share that succeeded ends the selection, as a finished move does.
        QTRY_VERIFY(!tab.screen()->isSelectionMode());
    }

    // A deletion the service refuses as a whole is told in the
    // interface's own words for the way the items were to go.
    void aRefusedDeleteIsToldInItsOwnWords_data() { testing::addLocaleRows(); }
    // Runs once for each locale row. The expected text is worked out before the deletion and then
    // looked for in the toast, and both files must still be listed.
    void aRefusedDeleteIsToldInItsOwnWords()
    {
        QFETCH(QString, locale);
        Tab tab(locale);
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.selectTwo(files));
        QList<models::KnowledgeDataResponse> items;
        for (const QString &file : files)
            items.append(tab.drive().value(file));
        // The expected words are found with the application's own steps: the files are sorted by
        // what the signed-in person may do with them, this gives the mode, and the mode gives the
        // message. The test therefore checks that the right message is chosen, not how it is
        // worded.
        const DeleteMode mode = delete_mode_helper::getBulkDeleteMode(
            delete_mode_helper::categorizeFiles(drive_viewer::signedIn(tab.container()), items));
        const QString told = DeleteConfig::forMode(mode, 2).failureMessage;
        // An empty expectation would be contained in any toast, so it is ruled out first.
        QVERIFY(!told.isEmpty());
        // The fault is set for DELETE alone, so requests of other kinds to the same path are still
        // answered.
        tab.standin().faults().failWith("DELETE", QStringLiteral("/v1/knowledge"), 500);
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_delete")));
        QVERIFY(tab.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("dialogPrimary")));
        QTRY_VERIFY2(tab.lastToasts().contains(told), qPrintable(tab.lastToasts()));
        QVERIFY(tab.shows(files.at(0)) && tab.shows(files.at(1)));
        // The first two letters name the language in the picture's name: "ko_KR" gives "ko".
        testing::grabScreenshot(tab.window(), QStringLiteral("knowledge-delete-refused-handheld-") + locale.left(2));
    }

    // Of two files shared at once the service refuses the one Minji only
    // views: the toast names that file, not its id.
    void aRefusedShareNamesTheItem_data() { testing::addLocaleRows(); }
    void aRefusedShareNamesTheItem()
    {
        QFETCH(QString, locale);
        Tab tab(locale);
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.selectTwo(files));
        const models::KnowledgeDataResponse refused = tab.drive().value(files.at(1));
        QVERIFY(!refused.originalFilename.isEmpty());
        // The file is taken from Minji only now, after it was selected as one of her own. The
        // other file stays as it was, so just one of the two can be refused.
        for (standin::Json &item : standin::drive::items(tab.standin())) {
            if (item.value("id", "") == files.at(1).toStdString()) {
                item["ownerId"] = "usr_someone_else";
                // The whole list of permissions is replaced, not added to, so no stronger access
                // from before remains beside the viewer entry.
                item["document"]["documentPermissions"] = standin::Json::array(
                    {standin::Json{{"id", "p-viewer"}, {"permissionType", "viewer"}, {"entityType", "user"},
                                   {"entityId", testing::kMinjiId.toStdString()}}});
            }
        }
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_share")));
        QVERIFY(tab.waitFor(QStringLiteral("shareSearchField")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("shareSearchField")));
        testing::typeText(tab.window(), QStringLiteral("Client"));
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("shareResult_grp_s2")) != nullptr; }));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("shareResult_grp_s2")));
        QTRY_VERIFY(tab.find(QStringLiteral("sharePicked_grp_s2")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("shareAddMembers")));
        const QString told = S::current().toast_share_refused_items(refused.originalFilename);
        QTRY_VERIFY2(tab.lastToasts().contains(told), qPrintable(tab.lastToasts()));
        // The toast must not name the document by its id, neither instead of the file name nor
        // next to it.
        QVERIFY(!tab.lastToasts().contains(refused.documentId));
        testing::grabScreenshot(tab.window(), QStringLiteral("knowledge-share-refused-handheld-") + locale.left(2));
    }

    // A group's line says its number of people in the interface's
    // language: among those with access, in the search's results and once
    // picked.
    void groupLinesCountPeople_data() { testing::addLocaleRows(); }
    void groupLinesCountPeople()
    {
        QFETCH(QString, locale);
        Tab tab(locale);
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.selectTwo(files));
        // The two groups serve different places: grp_s1 gets access here and shows among those who
        // have it, while grp_s2 is found by the search and then picked.
        tab.shareWithGroup(files, "grp_s1");
        // The line as the catalogue words it for the number it holds.
        const auto counted = [](QQuickItem *row) {
            // A missing row gives an empty line, which leaves no digits and so counts as wrong;
            // callers need no null check of their own.
            const QString line = row ? row->property("subtitle").toString() : QString();
            QString digits = line;
            digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            // The number is taken out of the line and the catalogue is asked to word it again. A
            // line with 12 leaves the digits "12", and the line must equal the catalogue's text
            // for 12. This works only while the line holds a single number, since the digits of
            // two would run together. The number itself is not checked against the group.
            return !digits.isEmpty() && line == S::current().label_group_member_count(digits.toInt());
        };
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_share")));
        QVERIFY(tab.waitFor(QStringLiteral("sharePermission_grp_s1")));
        QVERIFY(counted(tab.find(QStringLiteral("sharePermission_grp_s1"))));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("shareSearchField")));
        testing::typeText(tab.window(), QStringLiteral("Client"));
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("shareResult_grp_s2")) != nullptr; }));
        QVERIFY(counted(tab.find(QStringLiteral("shareResult_grp_s2"))));
        QVERIFY(testing::waitUntilStill(tab.window()));
        testing::grabScreenshot(tab.window(), QStringLiteral("knowledge-share-groups-handheld-") + locale.left(2));
        QVERIFY(tab.click(QStringLiteral("shareResult_grp_s2")));
        QTRY_VERIFY(tab.find(QStringLiteral("sharePicked_grp_s2")));
        QVERIFY(counted(tab.find(QStringLiteral("sharePicked_grp_s2"))));
    }

    // A tap beside the search closes its results; a removed share folds
    // away and the removal names both files.
    void aRemovedShareFoldsAway()
    {
        Tab tab;
        QVERIFY(tab.open());
        QStringList files;
        QVERIFY(tab.selectTwo(files));
        tab.shareWithGroup(files, "grp_s2");
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_share")));
        QVERIFY(tab.waitFor(QStringLiteral("sharePermission_grp_s2")));
        QVERIFY(testing::waitUntilStill(tab.window()));

        QVERIFY(tab.click(QStringLiteral("shareSearchField")));
        testing::typeText(tab.window(), QStringLiteral("Client"));
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("shareResult_grp_s2")) != nullptr; }));
        QVERIFY(testing::waitUntilStill(tab.window()));
        // The sheet's title stands for any place beside the search. The tap must close the results
        // and take the focus from the field, yet leave the sheet itself open.
        QVERIFY(tab.click(QStringLiteral("shareSheetTitle")));
        QTRY_VERIFY(!tab.find(QStringLiteral("shareResult_grp_s2")));
        QVERIFY(!tab.find(QStringLiteral("shareSearchField"))->hasActiveFocus());
        QVERIFY(tab.find(QStringLiteral("shareSheetTitle")));

        QQuickItem *row = tab.find(QStringLiteral("sharePermission_grp_s2"));
        QVERIFY(row);
        // The signal is named as a string because QQuickItem has no such member to point to. The
        // spy must be connected before the removal, as the folding happens during it.
        QSignalSpy folding(row, SIGNAL(foldChanged()));
        // A signal name the row does not have would leave the spy invalid and its count at zero,
        // so a wrong name is told apart here from a row that did not fold.
        QVERIFY(folding.isValid());
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("sharePermissionRole_grp_s2")));
        QVERIFY(tab.waitFor(QStringLiteral("sharePermissionChoice_delete")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("sharePermissionChoice_delete")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_permission_removed_success()));
        QTRY_VERIFY(!tab.find(QStringLiteral("sharePermission_grp_s2")));
        // The row is gone by now, but the spy is an object of its own and keeps its count. Without
        // it, a row that vanished at once would pass the check above just as well.
        QVERIFY(folding.count() > 0);
        const auto removed = tab.standin().requests("DELETE", QStringLiteral("/v1/documents/share/knowledge/permissions"));
        // One removal must cover the whole selection: a single request with both files' ids in it.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().json().value("knowledgeIds", standin::Json::array()).size(), std::size_t(2));
    }

    // An item shared with Minji as editor opens its own action sheet, whose
    // Share opens the share sheet for it; "Move to" is never offered there.
    void aSharedWithMeItemOpensItsSheet()
    {
        // Goes from the tab's menu to the shared list, picks an item by its permission, and
        // follows it through its action sheet into the share sheet.
        Tab tab;
        QVERIFY(tab.open());
        QVERIFY(tab.click(QStringLiteral("knowledgeMenuButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeMenuEntry_shared")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("knowledgeMenuEntry_shared")));
        QTRY_VERIFY(tab.screen()->isSharedWithMe());
        QString id;
        QString name;
        // Waits for an item that is shared with the editor permission and also has a row on the
        // screen. The first match is kept, with its name for the titles checked later.
        QVERIFY(QTest::qWaitFor([&tab, &id, &name] {
            for (const auto &shared : tab.container().get<ShareWithMeProvider>().state().sharedItems) {
                if (shared.permissionType == u"editor" && tab.row(shared.knowledge.id)) {
                    id = shared.knowledge.id;
                    name = shared.knowledge.originalFilename;
                    return true;
                }
            }
            return false;
        }, 10000));
        // The list's rows pause, then slide in: a tap in the pause lands on
        // a row still moving, and a person taps again.
        bool sheetShown = false;
        for (int tapCount = 0; tapCount < 3 && !sheetShown; ++tapCount) {
            QVERIFY(testing::waitUntilStill(tab.window()));
            // Every row has a button of this name, so it is searched for inside the chosen row. If
            // the row is missing or has no such button, value(0) gives null and the click has
            // nothing to hit.
            QVERIFY(tab.click(testing::itemsNamed(tab.row(id), QStringLiteral("knowledgeItemMore")).value(0)));
            // A tap that missed is given four seconds before it is tried again, at most three
            // times in all. The loop ends as soon as the sheet shows, so an open sheet is not
            // tapped through.
            sheetShown = QTest::qWaitFor([&tab] { return tab.find(QStringLiteral("knowledgeFileSheetEntry_share")); }, 4000);
        }
        QVERIFY(sheetShown);
        QVERIFY(testing::waitUntilStill(tab.window()));
        QCOMPARE(tab.textOf(QStringLiteral("knowledgeFileSheetTitle")), name);
        // The entry for moving is part of the sheet but disabled, so it must be found and then
        // seen to refuse.
        QVERIFY(!tab.find(QStringLiteral("knowledgeFileSheetEntry_move"))->isEnabled());
        QVERIFY(tab.find(QStringLiteral("knowledgeFileSheetEntry_share"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("knowledgeFileSheetEntry_share")));
        QVERIFY(tab.waitFor(QStringLiteral("shareSheetTitle")));
        QTRY_COMPARE(tab.textOf(QStringLiteral("shareSheetTitle")), S::current().share_file_page_title(name));
        QTRY_VERIFY(!tab.standin().requests("GET", QStringLiteral("/v2/documents/share/knowledge/permissions")).isEmpty());
    }

    // Four stages run on one trash: a filter is applied, taken off again, a restore is refused,
    // and everything is emptied. Each stage relies on the one before it having left the list
    // whole, so their order cannot be changed freely.
    void aFilteredTrashIsNotEmptiedAndARefusedRestoreIsTold()
    {
        Tab tab;
        QVERIFY(tab.open());
        QVERIFY(tab.openTrash());
        // This is the baseline for the rest of the test: the list must return to this count when
        // the filter is taken off, and keep it when the restore is refused.
        const int all = tab.trashRows();
        QVERIFY(all >= 5);
        QVERIFY(tab.find(QStringLiteral("trashEmpty"))->isEnabled());

        // Only the PDF files: "Empty" would delete more than is shown.
        QVERIFY(tab.click(QStringLiteral("trashFilter")));
        QVERIFY(tab.waitFor(QStringLiteral("trashFilterType")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        // Apply is disabled while the sheet holds no change from the filter in force. Choosing a
        // type enables it, and so does clearing a type that was applied.
        QVERIFY(!tab.find(QStringLiteral("trashFilterApply"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("trashFilterType")));
        QVERIFY(tab.waitFor(QStringLiteral("trashFilterTypeOption_pdf")));
        QVERIFY(tab.click(QStringLiteral("trashFilterTypeOption_pdf")));
        QTRY_VERIFY(tab.find(QStringLiteral("trashFilterApply"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("trashFilterApply")));
        QTRY_VERIFY_WITH_TIMEOUT(tab.trashRows() == 1, 10000);
        // Opening the trash has already asked for the list, so it is the last request that must
        // carry the type.
        QCOMPARE(tab.standin().requests("GET", QStringLiteral("/v1/knowledge/trash")).last().queryValue(
                     QStringLiteral("fileTypeGroup")),
                 QStringLiteral("pdf"));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(!tab.find(QStringLiteral("trashEmpty"))->isEnabled());
        (void)tab.click(QStringLiteral("trashEmpty"));
        // The click on the disabled button may have no effect, so there is nothing to wait for:
        // the pause gives a wrongly opened dialog time to appear before its absence is checked.
        QTest::qWait(200);
        QVERIFY(!tab.find(QStringLiteral("dialogPrimary")));
        QVERIFY(tab.standin().requests("DELETE", QStringLiteral("/v1/knowledge/forever")).isEmpty());

        // The type taken off again: the empty filter applies, the whole trash shows.
        QVERIFY(tab.click(QStringLiteral("trashFilter")));
        QVERIFY(tab.waitFor(QStringLiteral("trashFilterClearType")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("trashFilterClearType")));
        // No type is chosen now, as when the sheet was first opened, but the filter in force is
        // still the PDF one. Clearing it is therefore a change, and Apply must be enabled.
        QTRY_VERIFY(tab.find(QStringLiteral("trashFilterApply"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("trashFilterApply")));
        // The sheet is gone before the list under it takes a tap.
        QTRY_VERIFY_WITH_TIMEOUT(!tab.find(QStringLiteral("trashFilterApply")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(tab.trashRows() == all, 10000);
        QTRY_VERIFY(tab.find(QStringLiteral("trashEmpty"))->isEnabled());

        // A restore the service refuses says so, and the entry stays.
        tab.standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/restore"), 500);
        // The list was loaded again after the filter came off, so the row's menu is opened only
        // once that has ended.
        QTRY_VERIFY(!tab.container().get<TrashProvider>().state().isLoading);
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("trashRowMore")));
        QVERIFY(tab.waitFor(QStringLiteral("trashAction_restore")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("trashAction_restore")));
        QVERIFY(tab.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("dialogPrimary")));
        // The request, the toast and the error in the provider's state need not come at the same
        // moment, so each is awaited before the toast's text is compared with the error.
        QTRY_VERIFY(!tab.standin().requests("POST", QStringLiteral("/v1/knowledge/restore")).isEmpty());
        QTRY_VERIFY(tab.container().get<ToastHelper>().count() > 0);
        QTRY_VERIFY(!tab.container().get<TrashProvider>().state().restoreError.isEmpty());
        QVERIFY2(tab.lastToasts().contains(tab.container().get<TrashProvider>().state().restoreError), qPrintable(tab.lastToasts()));
        QCOMPARE(tab.trashRows(), all);

        // Emptying the whole trash asks first and leaves only what others own.
        QTRY_VERIFY(!tab.find(QStringLiteral("dialogPrimary")));
        // The refusal's toast is made to expire by moving the application's clock on, so that it
        // is out of the way when the next stage looks for its own toast.
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.container().get<ToastHelper>().count() == 0; }, 100, 20000));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.find(QStringLiteral("trashEmpty"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("trashEmpty")));
        QVERIFY(tab.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("dialogPrimary")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_trash_emptied()));
        const auto emptied = tab.standin().requests("DELETE", QStringLiteral("/v1/knowledge/forever"));
        QCOMPARE(emptied.size(), 1);
        // Emptying is asked for with one flag for the whole trash. This is why the button is
        // disabled under a filter: the request would reach entries that are not shown.
        QVERIFY(emptied.first().json().value("isDeleteAll", false));
        QTRY_VERIFY_WITH_TIMEOUT(tab.trashRows() == 1, 10000);
    }

    // The search waits for a second of quiet and asks once; the list it
    // leaves behind after the bar closes is still only part of the trash.
    void searchingTheTrash()
    {
        Tab tab;
        QVERIFY(tab.open());
        QVERIFY(tab.openTrash());
        // Opening the trash has asked for the list already, so the search is measured from this
        // count and not from zero.
        const int asked = int(tab.standin().requests("GET", QStringLiteral("/v1/knowledge/trash")).size());
        QVERIFY(tab.click(QStringLiteral("trashSearch")));
        // The field gets its focus only after the bar has opened, and letters typed before that
        // would not reach it.
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("trashSearchField"))->hasActiveFocus(); }));
        testing::typeText(tab.window(), QStringLiteral("br"));
        // One millisecond short of the second of quiet: nothing may have been asked yet. The next
        // step moves the clock past the limit, and the search runs.
        tab.clock().advance(999);
        QCOMPARE(int(tab.standin().requests("GET", QStringLiteral("/v1/knowledge/trash")).size()), asked);
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.trashRows() == 1; }));
        const auto requests = tab.standin().requests("GET", QStringLiteral("/v1/knowledge/trash"));
        // Two letters were typed but exactly one request was added, so the first letter did not
        // start a search of its own. Had opening the trash asked once, the total would now be 2.
        QCOMPARE(int(requests.size()), asked + 1);
        QCOMPARE(requests.last().queryValue(QStringLiteral("keyword")), QStringLiteral("br"));
        QVERIFY(testing::waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("trashSearchClose")));
        QTRY_VERIFY(tab.find(QStringLiteral("trashEmpty"))->isVisible());
        // Closing the bar does not bring the other entries back: the one hit is still all that is
        // listed, so the button to empty the trash is visible again but must stay disabled.
        QCOMPARE(tab.trashRows(), 1);
        QVERIFY(!tab.find(QStringLiteral("trashEmpty"))->isEnabled());
    }

    // The rows are written out here because this test names the languages of its pictures itself.
    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QString();
        QTest::newRow("ko") << QStringLiteral("ko_KR");
    }
    // One long walk through the screens with a picture at each stop. Each sheet or page is closed,
    // and seen to be gone, before the next one is opened, since a leftover would cover what the
    // next step clicks.
    void screens()
    {
        QFETCH(QString, locale);
        // The English row carries no locale name to cut two letters from, so the suffix is chosen
        // here.
        const QString suffix = locale.isEmpty() ? QStringLiteral("en") : QStringLiteral("ko");
        Tab tab(locale);
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        const auto grab = [&window, &suffix](const QString &name) {
            // A picture counts only if the window came to rest and the grab gave back a non-empty
            // name, so a picture that was not taken fails the test. In the Korean row "move"
            // becomes "move-handheld-ko".
            return testing::waitUntilStill(window)
                && !testing::grabScreenshot(window, name + QStringLiteral("-handheld-") + suffix).isEmpty();
        };

        QStringList files;
        QVERIFY(tab.selectTwo(files));
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_move")));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesFolder")));
        QVERIFY(grab(QStringLiteral("move")));
        QVERIFY(tab.click(QStringLiteral("moveFilesAddFolder")));
        QVERIFY(tab.waitFor(QStringLiteral("addFolderField")));
        QVERIFY(grab(QStringLiteral("move-add-folder")));
        // Escape must close only the form for the new folder; the move page under it is needed for
        // the next step.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("addFolderField")));
        QVERIFY(tab.enterOnMovePage(kOuter));
        // The files of a folder are awaited as well, so that the picture shows them and not just
        // the title.
        QTRY_VERIFY(tab.find(QStringLiteral("moveFilesFile")));
        QVERIFY(grab(QStringLiteral("move-folder")));
        QVERIFY(tab.click(QStringLiteral("moveFilesBack")));
        // The button for a new folder exists only at the top level, so its return shows that the
        // first Back has arrived. The second Back then closes the page.
        QTRY_VERIFY(tab.find(QStringLiteral("moveFilesAddFolder")));
        QVERIFY(tab.click(QStringLiteral("moveFilesBack")));
        QTRY_VERIFY(!tab.find(QStringLiteral("moveFilesPage")));

        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_share")));
        QVERIFY(tab.waitFor(QStringLiteral("shareSheetTitle")));
        // Minji's own line among those with access shows that the permissions have been loaded, so
        // the picture is not of a sheet still waiting for them.
        QTRY_VERIFY(tab.find(QStringLiteral("sharePermission_") + testing::kMinjiId));
        QVERIFY(grab(QStringLiteral("share")));
        QVERIFY(tab.click(QStringLiteral("shareSearchField")));
        testing::typeText(window, QStringLiteral("Client"));
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("shareResult_grp_s2")) != nullptr; }));
        QVERIFY(grab(QStringLiteral("share-search")));
        QVERIFY(tab.click(QStringLiteral("shareResult_grp_s2")));
        QTRY_VERIFY(tab.find(QStringLiteral("sharePicked_grp_s2")));
        QVERIFY(grab(QStringLiteral("share-add")));
        // Left without pressing the button that adds members, so the picked group is dropped and
        // the files keep their access.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("shareAddMembers")));
        QVERIFY(testing::waitUntilStill(window));
        // Backing out of the move page and the share sheet keeps the selection, so it has to be
        // closed by hand before the trash is opened from the tab's menu.
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionClose")));
        QTRY_VERIFY(!tab.screen()->isSelectionMode());

        QVERIFY(tab.openTrash());
        QVERIFY(grab(QStringLiteral("trash")));
        QVERIFY(tab.click(QStringLiteral("trashRowMore")));
        QVERIFY(tab.waitFor(QStringLiteral("trashAction_restore")));
        QVERIFY(grab(QStringLiteral("trash-actions")));
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("trashAction_restore")));
        QVERIFY(tab.click(QStringLiteral("trashFilter")));
        QVERIFY(tab.waitFor(QStringLiteral("trashFilterFrom")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("trashFilterFrom")));
        QVERIFY(tab.waitFor(QStringLiteral("trashDateDone")));
        // The wheels stand at the app's today, the latest day they offer.
        QQuickItem *wheels = tab.find(QStringLiteral("wheelDatePicker"));
        QVERIFY(wheels);
        // The clock's time is turned into local time before its date is taken, because the two
        // dates can differ: 20:00 UTC is already 05:00 of the next day at UTC+9.
        QCOMPARE(wheels->property("chosenDate").toDate(), tab.clock().now().toLocalTime().date());
        QCOMPARE(wheels->property("maximumDate").toDate(), tab.clock().now().toLocalTime().date());
        QVERIFY(grab(QStringLiteral("trash-date")));
        QVERIFY(tab.click(QStringLiteral("trashDateDone")));
        QTRY_VERIFY(!tab.find(QStringLiteral("trashDateDone")));
        QVERIFY(grab(QStringLiteral("trash-filter")));
        // The filter sheet is left without Apply, so the chosen date does not narrow the list and
        // its rows are there for the long press below.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("trashFilterFrom")));
        QVERIFY(testing::waitUntilStill(window));
        // The press is held until the provider reports selection mode, not for a fixed time. With
        // no row in the list the item is null and hold() returns false.
        QVERIFY(tab.hold(testing::itemsNamed(window.contentItem(), QStringLiteral("trashItemRow")).value(0), [&tab] {
            return tab.container().get<TrashProvider>().state().isSelectionMode;
        }));
        // The action can exist while it is still hidden, so it must be found and also be visible
        // before the picture is taken.
        QTRY_VERIFY(tab.find(QStringLiteral("trashSelection_restore")) && tab.find(QStringLiteral("trashSelection_restore"))->isVisible());
        QVERIFY(grab(QStringLiteral("trash-selection")));
    }
};

// Registers the class with the test harness. The include after it brings in the code moc
// generates, which is needed here because a class with Q_OBJECT is defined in a source file and
// not in a header.
KESTRUM_REGISTER_TEST(TestTrashMoveShareScreens)
#include "tst_trash_move_share_screens.moc"
