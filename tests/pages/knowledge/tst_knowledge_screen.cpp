// The handheld knowledge tab on a phone over the stand-in's drive: a person
// opens a folder, searches (quick results, then all results), filters by a
// tag, selects two files and moves them (the list stays where it was), and a delete the service refuses
// for one file keeps that file's row. Screens of the list, the filter
// sheet, the sort sheet and the action sheet are grabbed in both languages.

#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "harness/locale_scope.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "app/splash/splash_provider.h"
#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "harness/wait_for_task.h"
#include "widgets/handheld/handheld_touch.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_browser_rows.h"
#include "pages/knowledge/knowledge_screen_state.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "routes/drive_data.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/toast_helper.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <QQuickWindow>
#include <QTest>

using namespace kestrum;

namespace {

using testing::KnowledgeTab;

// Gives the name the list shows, not the one the service stores, so a test can compare it with
// what the folder bar or a dialog displays.
QString rowName(KnowledgeTab &tab, const QString &id)
{
    for (const auto &entry : tab.rows()) {
        if (entry.id == id)
            return entry.fullName;
    }
    // An id that isn't in the list gives a null string, so the comparison in the caller fails
    // instead of the lookup.
    return {};
}

// The rename dialog of the row `id`, opened from its action sheet.
bool openRename(KnowledgeTab &tab, const QString &id)
{
    // The steps are joined with &&, so the first one that fails stops the rest and the caller's
    // QVERIFY reports it. The waits for stillness matter because a click goes to a position, and a
    // row or sheet that is still moving may have left it. When the row has no such button,
    // value(0) gives a null pointer instead of reading past the end.
    return testing::waitUntilStill(tab.window())
        && tab.click(testing::itemsNamed(tab.row(id), QStringLiteral("knowledgeItemMore")).value(0))
        && tab.waitFor(QStringLiteral("knowledgeFileSheetEntry_rename")) && testing::waitUntilStill(tab.window())
        && tab.click(QStringLiteral("knowledgeFileSheetEntry_rename")) && tab.waitFor(QStringLiteral("addFolderField"));
}

} // namespace

class TestKnowledgeScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One long scenario in which later steps reuse earlier results: the tag chosen for the filter,
    // the two files, and the folder they were moved to. A step can't be taken out without checking
    // what follows it.
    void browseSearchFilterSelectMoveAndDelete()
    {
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        QCOMPARE(window.size(), QSize(390, 844));

        // Open a folder: the folder bar names it and its items show.
        QVERIFY(tab.scrollUntil([&tab] { return !tab.madeRows(true, 1).isEmpty(); }));
        const QStringList folders = tab.madeRows(true, 1);
        // Read before the click, since the row leaves the list once the folder opens.
        const QString folderName = rowName(tab, folders.first());
        QVERIFY(tab.click(tab.row(folders.first())));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeFolderName")), folderName);
        QTRY_VERIFY(!tab.screen()->listLoading());

        // Back at the top, "See all results" of the quick results searches
        // the typed text across the drive.
        QVERIFY(tab.click(QStringLiteral("knowledgeFolderBack")));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFolderName")));
        QTRY_VERIFY(!tab.screen()->listLoading());
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeSearchField")));
        // Typed keys go to the item with focus, so typing has to wait for it.
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSearchField"))->hasActiveFocus());
        testing::typeText(window, QStringLiteral("a"));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeQuickResults")) != nullptr);
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSeeAllResults")) != nullptr);
        QVERIFY(tab.click(QStringLiteral("knowledgeSeeAllResults")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeSearchResultsTitle")));
        // Both halves are needed: an empty list would let the loop below pass without checking a
        // single name.
        QTRY_VERIFY(!tab.screen()->listLoading() && tab.screen()->rows()->count() > 0);
        for (const auto &entry : tab.rows())
            QVERIFY2(entry.fullName.contains(u'a', Qt::CaseInsensitive), qPrintable(entry.fullName));
        QVERIFY(tab.click(QStringLiteral("knowledgeSearchClear")));
        QTRY_VERIFY(!tab.screen()->showAllResults());
        // The browsing list has to be back before the filter is opened, or the next checks could
        // still see search results.
        QTRY_VERIFY(!tab.screen()->listLoading() && tab.screen()->rows()->count() > 0);

        // Filter by a tag: only items with that tag stay.
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        // The tags arrive after the sheet opens; calling first() on an empty list is not allowed.
        QTRY_VERIFY(!tab.container().get<TagListNotifier>().state().tags.isEmpty());
        // A copy, because the tag is used until late in this test while the notifier's state may
        // be replaced by a reload.
        const models::TagData tag = tab.container().get<TagListNotifier>().state().tags.first();
        // Nothing in the draft differs from the filters in force yet, so there is nothing to
        // apply.
        QVERIFY(!tab.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
        QVERIFY(tab.openTagFilter());
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterOption_") + tag.id));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));
        // Returns false while the list loads or is empty, so polling it can't succeed on rows from
        // before the filter or on no rows at all once loading has begun.
        const auto allTagged = [&tab, &tag] {
            if (tab.screen()->listLoading() || tab.rows().isEmpty())
                return false;
            for (const auto &entry : tab.rows()) {
                // Row tags are variant maps, compared here by name.
                const bool tagged = std::any_of(entry.tags.cbegin(), entry.tags.cend(), [&tag](const QVariant &value) {
                    return value.toMap().value(QStringLiteral("name")).toString() == tag.name;
                });
                if (!tagged)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allTagged(), 10000);
        QVERIFY(tab.screen()->filtersActive());

        // Select two of Minji's own files.
        QVERIFY(tab.scrollUntil([&tab] { return tab.madeRows(false, 2, true).size() == 2; }));
        const QStringList files = tab.madeRows(false, 2, true);
        // Holding the first row switches the selection mode on; after that a plain click on a row
        // adds it instead of opening it.
        QVERIFY(tab.holdRow(files.at(0)));
        QVERIFY(tab.click(tab.row(files.at(1))));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeSelectionCount")), S::current().label_items_selected_count(2));
        QVERIFY(testing::waitUntilStill(window)); // the selection bar has slid in

        // Move them into a folder: the browser keeps the list it showed and
        // the files leave it.
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_move")));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesPage")));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesFolder")));
        QVERIFY(testing::waitUntilStill(window)); // the page has slid in
        QQuickItem *target = tab.find(QStringLiteral("moveFilesFolder"));
        // Taken before the click: entering the folder replaces the page's content, and the item
        // may be gone by then. The name is also all the test has later to find the folder again.
        const QString targetName = target->property("text").toString();
        QVERIFY(tab.click(target));
        // The title changes to the folder's name once the page has entered it. Confirming earlier
        // would move the files to the place shown before.
        QTRY_COMPARE(tab.textOf(QStringLiteral("moveFilesTitle")), targetName);
        QVERIFY(tab.click(QStringLiteral("moveFilesConfirm")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_move_completed()));
        // The files have to be gone from a list that has finished loading; during the reload their
        // absence would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!tab.screen()->listLoading() && !tab.shows(files.at(0)) && !tab.shows(files.at(1)), 10000);
        QVERIFY(!tab.screen()->isSelectionMode());
        // Moving into a folder doesn't take the browser there: it is still at the top level, with
        // the tag filter on.
        QVERIFY(!tab.container().get<FolderNavigationNotifier>().state().currentFolderId());
        QVERIFY(tab.screen()->filtersActive());

        // The person opens that folder: the files are there.
        QString targetRow;
        for (const auto &item : tab.drive()) {
            if (item.isFolder() && item.originalFilename == targetName)
                targetRow = item.id;
        }
        QVERIFY(!targetRow.isEmpty());
        // Lets the toasts of the move run out on the test's clock, so that none is left when the
        // filter button is clicked.
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.container().get<ToastHelper>().count() == 0; }, 100, 20000));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.openTagFilter());
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterOption_") + tag.id));
        QVERIFY(testing::waitUntilStill(window));
        // A second click on the chosen tag takes it out of the draft. The target folder may not
        // carry the tag, so with the filter on its row might never appear.
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterOption_") + tag.id));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY_WITH_TIMEOUT(!tab.screen()->listLoading() && !tab.screen()->filtersActive(), 10000);
        QVERIFY(tab.scrollUntil([&tab, &targetRow] { return tab.row(targetRow) != nullptr; }));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(tab.row(targetRow)));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeFolderName")), targetName);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.screen()->listLoading() && tab.shows(files.at(0)) && tab.shows(files.at(1)), 10000);
        // A folder has two ids: the row id used to find and click it, and the folder id used to
        // ask for its contents. The current folder is known by the second one.
        const std::optional<QString> targetId = tab.container().get<FolderNavigationNotifier>().state().currentFolderId();
        QVERIFY(targetId);
        // A snapshot from before the delete. It is read again at the end, when the deleted file is
        // no longer in the drive.
        const auto moved = tab.drive(targetId);
        QVERIFY(moved.contains(files.at(0)) && moved.contains(files.at(1)));
        QVERIFY(!tab.drive().contains(files.at(0)));

        // Meanwhile Minji keeps only a viewer's access to the second file:
        // the service refuses to delete it and its row stays.
        for (standin::Json &item : standin::drive::items(tab.standin())) {
            if (item.value("id", "") == files.at(1).toStdString()) {
                item["ownerId"] = "usr_someone_else";
                // Replaces the whole permission list, so the viewer entry is the only one left on
                // the file.
                item["document"]["documentPermissions"] = standin::Json::array(
                    {standin::Json{{"id", "p-refused"}, {"permissionType", "viewer"}, {"entityType", "user"},
                                   {"entityId", testing::kMinjiId.toStdString()}}});
            }
        }
        // Both rows have to exist before they are used: the list only makes items for rows near
        // the visible part.
        QTRY_VERIFY(tab.row(files.at(0)) && tab.row(files.at(1)));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.holdRow(files.at(0)));
        QVERIFY(tab.click(tab.row(files.at(1))));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeSelectionCount")), S::current().label_items_selected_count(2));
        QVERIFY(testing::waitUntilStill(window)); // the selection bar has slid in
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_delete")));
        QVERIFY(tab.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("dialogPrimary")));
        // The list follows a short settle after the service's answer.
        QTRY_VERIFY(!tab.standin().requests("DELETE", QStringLiteral("/v1/knowledge")).isEmpty());
        // Waits for the first file only; the second one has to stay, so the end of the delete is
        // recognised by the row that goes.
        QVERIFY(tab.clock().advanceUntil([&tab, &files] { return !tab.shows(files.at(0)); }));
        // One of the two was refused, so the count in this text is 1 and not the size of the
        // selection.
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toast_items_not_deleted(1)));
        QTRY_VERIFY(!tab.screen()->listLoading());
        QVERIFY(tab.shows(files.at(1)));
        // The success text counts only the file that went, in its own mode.
        const DeleteMode goneMode = moved.value(files.at(0)).isKnowledgeShared ? DeleteMode::deleteShared
                                                                               : DeleteMode::moveToTrash;
        // A text for two files would mean that the refused one was counted. It is ruled out in
        // both modes, since the two files need not be of the same kind.
        for (DeleteMode mode : {DeleteMode::moveToTrash, DeleteMode::deleteShared})
            QVERIFY(!tab.lastToasts().contains(DeleteConfig::forMode(mode, 2).successMessage));
        QVERIFY2(tab.lastToasts().contains(DeleteConfig::forMode(goneMode, 1).successMessage), qPrintable(tab.lastToasts()));
        // The service agrees with the screen: the refused file is still stored and the other one
        // has left the folder.
        QVERIFY(tab.drive(targetId).contains(files.at(1)));
        QVERIFY(!tab.drive(targetId).contains(files.at(0)));
    }

    // An item's action sheet opens the tag sheet: a tag put on shows as a
    // chip at once and is sent, a cross takes it off again, and closing
    // after a change shows the tag on the item's row.
    void tagAnItemFromItsSheet()
    {
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        QVERIFY(tab.scrollUntil([&tab] { return !tab.madeRows(false, 1, true).isEmpty(); }));
        const QString file = tab.madeRows(false, 1, true).first();
        QVERIFY(testing::waitUntilStill(window));
        const auto more = testing::itemsNamed(tab.row(file), QStringLiteral("knowledgeItemMore"));
        // Exactly one button inside this row, so the sheet that opens belongs to this file and not
        // to a neighbour.
        QCOMPARE(more.size(), 1);
        QVERIFY(tab.click(more.first()));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFileSheetEntry_tag")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeFileSheetEntry_tag")));
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("knowledgeTagSheetCurrentTitle")); }));

        // The state before any change; the counts and the choice of tag below are measured against
        // it.
        const models::KnowledgeDataResponse before = tab.drive().value(file);
        QCOMPARE(tab.textOf(QStringLiteral("knowledgeTagSheetSubtitle")), before.originalFilename);
        QCOMPARE(tab.textOf(QStringLiteral("knowledgeTagSheetCurrentTitle")),
                 S::current().label_current_tags_count(before.tags.size()));
        // The loop below would find no tag to put on if it ran before the list had arrived.
        QTRY_VERIFY(!tab.container().get<TagListNotifier>().state().isLoading);
        // Ends up as the first tag the file doesn't carry: later matches are skipped once it is
        // set. With a tag the file already had, neither the new chip nor the count would show
        // anything.
        std::optional<models::TagData> fresh;
        for (const models::TagData &tag : tab.container().get<TagListNotifier>().state().tags) {
            const bool carried = std::any_of(before.tags.cbegin(), before.tags.cend(),
                                             [&tag](const auto &now) { return now.id == tag.id; });
            if (!carried && !fresh)
                fresh = tag;
        }
        // Has to hold before the many uses of fresh-> below; it fails when the file already has
        // every tag.
        QVERIFY(fresh);
        QVERIFY(testing::waitUntilStill(window));
        // Forgets the earlier requests, so the count of one below belongs to this click alone.
        tab.standin().clearRequests();
        QVERIFY(tab.click(QStringLiteral("knowledgeTagAvailable_") + fresh->id));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeTagChip_") + fresh->id));
        // The list lets go of the row as it lays itself out, on a frame of
        // its own.
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeTagAvailable_") + fresh->id));
        const auto sent = tab.standin().requests("POST", QStringLiteral("/v1/knowledge/tags/bulk"));
        QCOMPARE(sent.size(), 1);
        const standin::Json body = standin::Json::parse(sent.first().body.toStdString());
        // The endpoint takes lists, so even a single file and a single tag are sent as arrays of
        // one.
        QCOMPARE(body["knowledgeIds"], standin::Json::array({file.toStdString()}));
        QCOMPARE(body["addTagsIds"], standin::Json::array({fresh->id.toStdString()}));
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.lastToasts().contains(u"Tag added successfully"_qs); }));
        // The sheet counts the new tag without being reopened: a file that had 2 tags now shows 3.
        QCOMPARE(tab.textOf(QStringLiteral("knowledgeTagSheetCurrentTitle")),
                 S::current().label_current_tags_count(before.tags.size() + 1));

        // The cross takes it off again, and it is offered once more.
        QVERIFY(tab.click(QStringLiteral("knowledgeTagRemove_") + fresh->id));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeTagChip_") + fresh->id));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeTagAvailable_") + fresh->id));
        QTRY_VERIFY(tab.lastToasts().contains(u"Tag removed successfully"_qs));
        const auto offAgain = tab.drive().value(file).tags;
        QVERIFY(std::none_of(offAgain.cbegin(), offAgain.cend(), [&fresh](const auto &tag) { return tag.id == fresh->id; }));

        // Put on for good, then closed: the row shows the tag.
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeTagAvailable_") + fresh->id));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeTagChip_") + fresh->id));
        QVERIFY(tab.click(QStringLiteral("knowledgeTagSheetClose")));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeTagSheetCurrentTitle")));
        // The rows know their tags by name only, so the row is searched for the name, while the
        // stored tags below are compared by id.
        const QString name = fresh->name;
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(tab.rows().cbegin(), tab.rows().cend(), [&file, &name](const auto &entry) {
            return entry.id == file && std::any_of(entry.tags.cbegin(), entry.tags.cend(), [&name](const QVariant &tag) {
                return tag.toMap().value(QStringLiteral("name")).toString() == name;
            });
        }), 10000);
        const auto after = tab.drive().value(file).tags;
        QVERIFY(std::any_of(after.cbegin(), after.cend(), [&fresh](const auto &tag) { return tag.id == fresh->id; }));
    }

    // An item's action sheet opens the rename dialog with its name, the part
    // before the extension selected: a name that may not be saved says why
    // and sends nothing; a good one is saved with the file's extension, as
    // the field holds it, and the row shows it.
    void renameAnItemFromItsSheet()
    {
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        QVERIFY(tab.scrollUntil([&tab] { return !tab.madeRows(false, 1, true).isEmpty(); }));
        const QString file = tab.madeRows(false, 1, true).first();
        const QString oldName = rowName(tab, file);
        QVERIFY(openRename(tab, file));
        QTRY_COMPARE(tab.textOf(QStringLiteral("addFolderField")), oldName);
        QTRY_VERIFY(tab.find(QStringLiteral("addFolderField"))->hasActiveFocus());
        QVERIFY(testing::waitUntilStill(window));

        // The name before the extension was selected: typing replaces it.
        const QString extension = oldName.mid(oldName.lastIndexOf(u'.'));
        QCOMPARE(tab.find(QStringLiteral("addFolderField"))->property("selectedText").toString(),
                 oldName.left(oldName.size() - extension.size()));
        tab.standin().clearRequests();
        // Replaces only the selected part, so a name ending in ".pdf" now reads "Q3/plan.pdf". The
        // slash is what makes it a name that can't be saved.
        testing::typeText(window, QStringLiteral("Q3/plan"));
        QTRY_VERIFY(!tab.textOf(QStringLiteral("addFolderProblem")).isEmpty());
        // Save may not be pressed; Return in the field sends nothing either.
        QVERIFY(!testing::firstVisible(window.contentItem(), QStringLiteral("addFolderSave"))->isEnabled());
        // Return is a second way to save, so it needs its own check beside the disabled button.
        // The dialog has to stay open with the text unchanged.
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(tab.find(QStringLiteral("addFolderField")));
        QCOMPARE(tab.textOf(QStringLiteral("addFolderField")), u"Q3/plan"_qs + extension);
        const auto &sent = tab.standin().requests();
        QVERIFY(std::none_of(sent.cbegin(), sent.cend(), [](const auto &request) { return request.method == "PATCH"; }));

        QVERIFY(tab.click(QStringLiteral("addFolderField")));
        QTRY_VERIFY(tab.find(QStringLiteral("addFolderField"))->hasActiveFocus());
        // Moves the cursor to the very start, so the three steps to the right end just behind the
        // slash: "Q3/" is three characters. Backspace then removes the slash and the space takes
        // its place, which gives "Q3 plan" and leaves the extension alone.
        QTest::keyClick(&window, Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&window, Qt::Key_Right);
        QTest::keyClick(&window, Qt::Key_Backspace);
        testing::typeText(window, QStringLiteral(" "));
        // The message has to go as soon as the name is good, before anything is saved.
        QTRY_VERIFY(!tab.find(QStringLiteral("addFolderProblem")));
        QVERIFY(tab.click(QStringLiteral("addFolderSave")));
        const QString saved = QStringLiteral("Q3 plan") + extension;
        QTRY_VERIFY(!tab.find(QStringLiteral("addFolderField")));
        QTRY_VERIFY(tab.lastToasts().contains(S::current().toastRenameCompleted()));
        // The row is polled because the list gets the new name after the dialog has closed. The
        // stored name is checked after it.
        QTRY_COMPARE(rowName(tab, file), saved);
        QCOMPARE(tab.drive().value(file).originalFilename, saved);
        const auto &renames = tab.standin().requests();
        // Counted since the requests were cleared before the first typing, so a PATCH sent late by
        // the refused attempt would show up here as a second one.
        QCOMPARE(std::count_if(renames.cbegin(), renames.cend(), [](const auto &request) { return request.method == "PATCH"; }),
                 1);
    }

    // Building AI knowledge on a selected folder says "Indexing all
    // supported files…" only when the service took the build; a refused
    // build keeps the selection and says nothing of the kind.
    void buildAFolder_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void buildAFolder()
    {
        // The two rows share all steps up to the request; only what the service's answer does to
        // the screen differs.
        QFETCH(bool, accepted);
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        QVERIFY(tab.scrollUntil([&tab] { return !tab.madeRows(true, 1, true).isEmpty(); }));
        const QString folder = tab.madeRows(true, 1, true).first();
        // Set before the click, so that the very first build request meets the 500.
        if (!accepted)
            tab.standin().faults().failWith("POST", QStringLiteral("/v1/documents/trigger-rag/bulk"), 500);
        QVERIFY(tab.holdRow(folder));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeSelectionCount")), S::current().label_items_selected_count(1));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeSelectionAction_build")));
        // Sent once in both cases. A refused build isn't repeated by the time this is checked.
        QTRY_COMPARE(tab.standin().requests("POST", QStringLiteral("/v1/documents/trigger-rag/bulk")).size(), 1);
        const QString indexing = S::current().dialog_indexing_all_supported_files();
        if (accepted) {
            QTRY_VERIFY(tab.lastToasts().contains(indexing));
            QTRY_VERIFY(!tab.screen()->isSelectionMode());
        } else {
            // Whatever the answer brings has arrived once the list is idle again.
            QTRY_VERIFY(tab.standin().faults().pending() == 0);
            QVERIFY(testing::waitUntilStill(window));
            QVERIFY(!tab.lastToasts().contains(indexing));
            QVERIFY(tab.screen()->isSelectionMode());
            // The folder is still selected, so the person can try again without picking it anew.
            QCOMPARE(tab.textOf(QStringLiteral("knowledgeSelectionCount")), S::current().label_items_selected_count(1));
        }
    }

    // The filter sheet edits a draft: dismissed, it changes nothing; Apply
    // goes whenever the draft differs, taking off the last filter too.
    void filterDraft()
    {
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.container().get<TagListNotifier>().state().tags.isEmpty());
        // The option's name ends with the tag's id. It is kept as a string because the item itself
        // is made anew each time the sheet opens.
        const QString option = QStringLiteral("knowledgeFilterOption_")
            + tab.container().get<TagListNotifier>().state().tags.first().id;
        QVERIFY(tab.openTagFilter());
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(option));
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(tab.screen()->filtersActive() && !tab.screen()->listLoading());

        // Taken off in the draft, then dismissed: the filter stays.
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.openTagFilter());
        // The reopened sheet starts from the filters in force, so the option comes up checked; the
        // next line shows that an untouched draft can't be applied.
        QTRY_VERIFY(tab.find(option) && tab.find(option)->property("checked").toBool());
        QVERIFY(!tab.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
        QVERIFY(tab.click(option));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
        // Escape closes the sheet without Apply, although Apply was enabled by then.
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));
        QVERIFY(tab.screen()->filtersActive());

        // Taken off and applied: no filter is left.
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.openTagFilter());
        // Still checked after the dismissal: the draft was thrown away and didn't carry over to
        // this opening.
        QTRY_VERIFY(tab.find(option) && tab.find(option)->property("checked").toBool());
        QVERIFY(tab.click(option));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.screen()->filtersActive());
        // The list is asked for again without the tag (the request may land
        // after the filter went).
        QTRY_VERIFY([&] {
            // Looks at the newest list request only, as the older ones rightly carry the tag. The
            // check for an empty list comes first because constLast() needs at least one element.
            const auto lists = tab.standin().requests("GET", QStringLiteral("/v3/knowledge/list"));
            return !lists.isEmpty() && !lists.constLast().query.hasQueryItem(QStringLiteral("tagsIds"));
        }());
    }

    // Inside a folder, "See all results" first steps back as the back arrow
    // does: one folder up, the field emptied, so nothing is searched and
    // the list of the folder above shows.
    void seeAllResultsInsideAFolderStepsBackFirst_data() { testing::addLocaleRows(); }
    void seeAllResultsInsideAFolderStepsBackFirst()
    {
        // Picks its folders from the drive's data and not by fixed names, so it works in each
        // locale with whatever items meet the conditions.
        QFETCH(QString, locale);
        KnowledgeTab tab(locale);
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        // A folder the list shows with a subfolder that holds something to
        // find.
        QString outer;
        QString inner;
        QString found;
        // Rows carry no folder id, so each one is looked up here by its row id to get the id its
        // contents are stored under.
        const auto top = tab.drive();
        for (const auto &row : tab.rows()) {
            const auto folder = top.value(row.id);
            // Skips files, folders without a folder id, and, once a match is found, all the
            // remaining rows. value() gives an empty item for an unknown row, which has no folder
            // id and is skipped as well.
            if (!row.isFolder || folder.folderId.value_or(QString()).isEmpty() || !outer.isEmpty())
                continue;
            for (const auto &child : tab.drive(folder.folderId)) {
                if (!child.isFolder() || !inner.isEmpty())
                    continue;
                // Typed key by key: a name that starts with Latin letters.
                for (const auto &item : tab.drive(child.folderId)) {
                    // Needs three plain ASCII letters: "Planning" gives "Pla" and passes, "Q3
                    // notes" gives "Q3 " and doesn't, because of the digit and the space. The
                    // first match is kept, since found is no longer empty afterwards.
                    const QString start = item.originalFilename.left(3);
                    if (found.isEmpty() && start.size() == 3
                        && std::all_of(start.cbegin(), start.cend(), [](QChar c) { return c.unicode() < 128 && c.isLetter(); })) {
                        outer = folder.id;
                        inner = child.id;
                        found = item.originalFilename;
                    }
                }
            }
        }
        // If the drive holds no such nesting, the test stops here with a clear reason instead of
        // failing later on an empty row id.
        QVERIFY2(!found.isEmpty(), "no subfolder with an item");
        QVERIFY(tab.scrollUntil([&] { return tab.row(outer) != nullptr; }));
        QVERIFY(testing::waitUntilStill(window));
        const QString outerName = rowName(tab, outer);
        QVERIFY(tab.click(tab.row(outer)));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeFolderName")), outerName);
        // The subfolder has to be in the loaded list before scrolling to it makes sense.
        QTRY_VERIFY(!tab.screen()->listLoading() && tab.shows(inner));
        QVERIFY(tab.scrollUntil([&] { return tab.row(inner) != nullptr; }));
        QVERIFY(testing::waitUntilStill(window));
        const QString innerName = rowName(tab, inner);
        QVERIFY(tab.click(tab.row(inner)));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeFolderName")), innerName);
        QTRY_VERIFY(!tab.screen()->listLoading());
        QVERIFY(testing::waitUntilStill(window));

        QVERIFY(tab.click(QStringLiteral("knowledgeFolderSearch")));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSearchField")) != nullptr);
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSearchField"))->hasActiveFocus());
        testing::typeText(window, found.left(3));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSeeAllResults")) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        // Taken after the typing has settled, so searches that the typing itself sent are in the
        // number and only a search started by the click could raise it.
        const qsizetype searches = tab.standin().requests("GET", QStringLiteral("/v1/knowledge/search")).size();
        QVERIFY(tab.click(QStringLiteral("knowledgeSeeAllResults")));
        // Shows the outer folder and not the top level: one step back from the inner one.
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeFolderName")), outerName);
        QTRY_VERIFY(!tab.screen()->listLoading() && tab.shows(inner));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!tab.screen()->showAllResults());
        QVERIFY(!tab.find(QStringLiteral("knowledgeSearchResultsTitle")));
        QVERIFY(!tab.find(QStringLiteral("knowledgeQuickResults")));
        // The unchanged number shows that the click started no search, not even one whose results
        // were then hidden.
        QCOMPARE(tab.standin().requests("GET", QStringLiteral("/v1/knowledge/search")).size(), searches);
        // Only the first two letters of the locale go into the file name, "ko" for "ko_KR".
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("drive-see-all-in-folder-handheld-") + locale.left(2)).isEmpty());
    }

    // All results, filtered by a tag, then sorted: the new order keeps the
    // tag filter, and a pull to refresh keeps both.
    void sortAndRefreshSearchResultsKeepTheirFilter()
    {
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        QVERIFY(tab.click(QStringLiteral("knowledgeSearchField")));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSearchField"))->hasActiveFocus());
        testing::typeText(window, QStringLiteral("a"));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSeeAllResults")) != nullptr);
        QVERIFY(tab.click(QStringLiteral("knowledgeSeeAllResults")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeSearchResultsTitle")));
        QTRY_VERIFY(!tab.screen()->listLoading());

        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.container().get<TagListNotifier>().state().tags.isEmpty());
        const QString tagId = tab.container().get<TagListNotifier>().state().tags.first().id;
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.openTagFilter());
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterOption_") + tagId));
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterApply")));
        // Checks the last search sent, so it turns true only when the newest request has the tag.
        // An empty `sort` leaves the order out of the check, for the time before one is chosen.
        const auto searched = [&tab, &tagId](const QString &sort) {
            const auto sent = tab.standin().requests("GET", QStringLiteral("/v1/knowledge/search"));
            return !sent.isEmpty() && QString::fromUtf8(sent.constLast().target).contains(tagId)
                && (sort.isEmpty() || QString::fromUtf8(sent.constLast().target).contains(sort));
        };
        QTRY_VERIFY(searched(QString()));
        QTRY_VERIFY(!tab.screen()->listLoading());
        // The sheet has to be gone before the sort button is clicked, since it lies over the
        // screen until then.
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));
        QVERIFY(testing::waitUntilStill(window));

        QVERIFY(tab.click(QStringLiteral("knowledgeSortButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeSortOption")));
        QVERIFY(testing::waitUntilStill(window));
        // The first order offered is by name, A to Z.
        QVERIFY(tab.click(QStringLiteral("knowledgeSortOption")));
        QTRY_VERIFY(searched(QStringLiteral("order=asc")));
        // Choosing an order must not drop back to the browsing list.
        QVERIFY(tab.screen()->showAllResults());
        QTRY_VERIFY(!tab.screen()->listLoading());

        // Pulled down with the text still in the field: the results reload,
        // with their filter and order.
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeSortOption")));
        QVERIFY(testing::waitUntilStill(window));
        // Counted once everything is at rest, so the pull has to account for exactly one more
        // request.
        const qsizetype before = tab.standin().requests("GET", QStringLiteral("/v1/knowledge/search")).size();
        QQuickItem *list = tab.find(QStringLiteral("knowledgeList"));
        QVERIFY(list);
        // A point 40 below the top of the list and halfway across, turned into window coordinates,
        // because the touch events are sent to the window.
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
        // Lives until the end of the slot, so it covers the press, the moves and the release.
        const testing::NoLongPress finger;
        QTest::touchEvent(&window, testing::touchScreen()).press(0, from, &window);
        // Ten steps of 30 make 300 in all. The finger moves gradually, as a drag is recognised
        // from its moves and not from a jump; the release then repeats the last position.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(testing::moveByTouch(window, from + QPoint(0, 30 * i)));
        QTest::touchEvent(&window, testing::touchScreen()).release(0, from + QPoint(0, 300), &window);
        QTRY_COMPARE(tab.standin().requests("GET", QStringLiteral("/v1/knowledge/search")).size(), before + 1);
        QVERIFY(searched(QStringLiteral("order=asc")));
        // The text in the field comes through the refresh unchanged, so the results still match
        // what it says.
        QCOMPARE(tab.screen()->searchText(), u"a"_qs);
    }

    // The app goes away while a pull to refresh waits for its answer: the
    // late answer finds no screen to touch, and the next start is sound.
    void leaveWhileRefreshing()
    {
        {
            // Lives in a block of its own: the closing brace destroys the whole app while the
            // answer is still on its way, and that is the moment under test.
            KnowledgeTab tab;
            QVERIFY(tab.open());
            QQuickWindow &window = tab.window();
            QVERIFY(testing::waitUntilStill(window));
            // Holds the answer back long enough for the block to end first. It is set after the
            // first list has loaded, so only the refresh is slowed down.
            tab.standin().faults().delay("GET", QStringLiteral("/v3/knowledge/list"), 300);
            // The list was already asked for when the tab opened, so the pull is recognised by a
            // higher number and not by the mere presence of a request.
            const qsizetype before = tab.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).size();
            QQuickItem *list = tab.find(QStringLiteral("knowledgeList"));
            QVERIFY(list);
            const QPoint from = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
            const testing::NoLongPress finger;
            QTest::touchEvent(&window, testing::touchScreen()).press(0, from, &window);
            for (int i = 1; i <= 10; ++i)
                QVERIFY(testing::moveByTouch(window, from + QPoint(0, 30 * i)));
            QTest::touchEvent(&window, testing::touchScreen()).release(0, from + QPoint(0, 300), &window);
            QTRY_VERIFY(tab.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).size() > before);
            // Proves that the refresh is still waiting when the app goes away. If the answer had
            // already been handled, the test would pass without trying anything.
            QVERIFY(tab.screen()->property("refreshing").toBool());
        }
        // A second app in the same process: damage the late answer did to shared state would show
        // when it opens.
        KnowledgeTab again;
        QVERIFY(again.open());
    }

    // A search typed inside a filtered folder, then cleared by the field's
    // clear button or by emptying the field: the list is that folder's
    // again, with its filter; the clear button also closes the search.
    void clearingASearchInAFolderKeepsTheFolderAndFilter_data()
    {
        // Three ways of clearing, because mouse and touch reach the button by different events and
        // the emptied field doesn't use the button at all.
        QTest::addColumn<QString>("how");
        QTest::addRow("clear button, clicked") << u"click"_qs;
        QTest::addRow("clear button, tapped") << u"tap"_qs;
        QTest::addRow("emptied field") << u"backspace"_qs;
    }
    void clearingASearchInAFolderKeepsTheFolderAndFilter()
    {
        QFETCH(QString, how);
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        QVERIFY(tab.scrollUntil([&tab] { return !tab.madeRows(true, 1).isEmpty(); }));
        const QString folderRow = tab.madeRows(true, 1).first();
        const QString folderName = rowName(tab, folderRow);
        QVERIFY(tab.click(tab.row(folderRow)));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeFolderName")), folderName);
        QTRY_VERIFY(!tab.screen()->listLoading());
        // The id inside the optional is searched for in the request at the end, so it has to be
        // there. It is also what shows that clearing didn't leave the folder.
        const std::optional<QString> folder = tab.container().get<FolderNavigationNotifier>().state().currentFolderId();
        QVERIFY(folder);
        QVERIFY(testing::waitUntilStill(window));

        // The Document type.
        const QString document = QStringLiteral("knowledgeFilterOption_docx");
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterDropdown_type")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterDropdown_type")));
        QVERIFY(tab.waitFor(document));
        // The dropdown's options may still be moving when they first appear; a click before they
        // rest could land on another one.
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(document));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));
        QTRY_VERIFY(tab.screen()->filtersActive() && !tab.screen()->listLoading());
        QVERIFY(testing::waitUntilStill(window));

        QVERIFY(tab.click(QStringLiteral("knowledgeFolderSearch")));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeSearchField"))
                    && tab.find(QStringLiteral("knowledgeSearchField"))->hasActiveFocus());
        testing::typeText(window, QStringLiteral("a"));
        QTRY_VERIFY(tab.find(QStringLiteral("knowledgeQuickResults")) != nullptr);
        QVERIFY(testing::waitUntilStill(window));
        // Taken with the quick results showing, so the reload that clearing causes is the one that
        // raises it.
        const qsizetype before = tab.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).size();
        if (how == u"click")
            QVERIFY(tab.click(QStringLiteral("knowledgeSearchClear")));
        else if (how == u"tap")
            testing::tapByTouch(window, testing::centreOf(tab.find(QStringLiteral("knowledgeSearchClear"))));
        else
            QTest::keyClick(&window, Qt::Key_Backspace);
        QTRY_VERIFY(tab.screen()->searchText().isEmpty());

        // The folder's list is asked for again, with the type.
        QTRY_VERIFY(tab.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).size() > before);
        QTRY_VERIFY(!tab.screen()->listLoading());
        QVERIFY(testing::waitUntilStill(window));
        // Compared as optionals: having gone back to the top level would give nullopt and fail.
        QCOMPARE(tab.container().get<FolderNavigationNotifier>().state().currentFolderId(), folder);
        QVERIFY(tab.screen()->filtersActive());
        if (how == u"backspace") {
            // Still typing: the field keeps the keyboard.
            QVERIFY(tab.find(QStringLiteral("knowledgeSearchField"))->hasActiveFocus());
        } else {
            // The search is closed: the folder bar is back, and a back step
            // from here is the folder's own.
            QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeFolderName")), folderName);
            QVERIFY(!tab.find(QStringLiteral("knowledgeSearchField")));
        }
        // The filter being active on the screen isn't enough: the request itself has to name the
        // folder and the type, or the list would show other files under the same filter.
        const auto last = tab.standin().requests("GET", QStringLiteral("/v3/knowledge/list")).constLast();
        const QString target = QString::fromUtf8(last.target);
        QVERIFY2(target.contains(*folder) && target.contains(u"docx"), qPrintable(target));
    }

    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        // An empty locale stands for English here; screens turns it into the "en" of the file
        // names.
        QTest::newRow("en") << QString();
        QTest::newRow("ko") << QStringLiteral("ko_KR");
    }
    void screens()
    {
        QFETCH(QString, locale);
        const QString suffix = locale.isEmpty() ? QStringLiteral("en") : QStringLiteral("ko");
        KnowledgeTab tab(locale);
        QVERIFY(tab.open());
        QQuickWindow &window = tab.window();
        // A picture grabbed during a transition would differ from run to run, so each grab in this
        // slot follows such a wait.
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("knowledge-list-handheld-") + suffix).isEmpty());

        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        // The sheet opens before its tags are there. Waiting for them keeps the picture from
        // showing it without them.
        QTRY_VERIFY(!tab.screen()->filterTags().isEmpty());
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("knowledge-filter-handheld-") + suffix).isEmpty());
        QTest::keyClick(&window, Qt::Key_Escape);
        // Each sheet has to be gone before the next one is opened, or it would still be in the
        // next picture and in the way of the click.
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFilterApply")));

        QVERIFY(tab.click(QStringLiteral("knowledgeSortButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeSortOption")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("knowledge-sort-handheld-") + suffix).isEmpty());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeSortOption")));

        // No row is named, as any item's sheet will do for this picture. The tag and rename
        // pictures below need a file of the person's own and look for one.
        QVERIFY(tab.click(QStringLiteral("knowledgeItemMore")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFileSheetTitle")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("knowledge-actions-handheld-") + suffix).isEmpty());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFileSheetTitle")));

        QVERIFY(tab.scrollUntil([&tab] { return !tab.madeRows(false, 1, true).isEmpty(); }));
        const QString file = tab.madeRows(false, 1, true).first();
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(testing::itemsNamed(tab.row(file), QStringLiteral("knowledgeItemMore")).value(0)));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFileSheetEntry_tag")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(tab.click(QStringLiteral("knowledgeFileSheetEntry_tag")));
        QVERIFY(tab.clock().advanceUntil([&tab] { return tab.find(QStringLiteral("knowledgeTagSheetCurrentTitle")); }));
        QTRY_VERIFY(!tab.container().get<TagListNotifier>().state().isLoading);
        // The tag sheet is opened from the action sheet, so the picture waits until the first of
        // the two has gone.
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeFileSheetTitle")));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("knowledge-tags-handheld-") + suffix).isEmpty());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!tab.find(QStringLiteral("knowledgeTagSheetCurrentTitle")));

        // A file's rename, its name before the extension selected.
        QVERIFY(openRename(tab, file));
        // The selection is part of the picture, and it may be set a little after the field
        // appears.
        QTRY_VERIFY(!tab.find(QStringLiteral("addFolderField"))->property("selectedText").toString().isEmpty());
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("knowledge-rename-file-handheld-") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeScreen)
#include "tst_knowledge_screen.moc"
