#pragma once

// The handheld knowledge tab: what the screen itself keeps (the search text
// and its modes, the sort shown, the open folder's bar, the shared-with-me
// mode, the filter sheet's draft, the item whose action sheet is open) over
// the shared knowledge state, and what a person does there: open and leave
// folders, search (quick results while typing, all results on submit),
// refresh, sort, filter, select and act on one item or on a selection.
// Made by the screen; it lives and dies with it.

#include "core/notifier.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/knowledge_enums.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "pages/knowledge/knowledge_item_permissions.h"
#include "pages/knowledge/knowledge_list_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <functional>
#include <optional>

Q_MOC_INCLUDE("pages/knowledge/knowledge_browser_rows.h")
Q_MOC_INCLUDE("pages/knowledge/knowledge_choice_rows.h")

namespace kestrum {

class KnowledgeBrowserRows;
class KnowledgeChoiceRows;
class SharedWithMeState;
struct SharedRemoval;
namespace models {
struct ShareWithMeItem;
}

struct KnowledgeScreenUIModel {
    QString searchText;
    bool searchFocused = false;
    bool showSearchInFolder = false;
    bool showAllResults = false;
    bool showDropdown = true;
    bool isSharedWithMe = false;
    bool noUploadPermission = false;
    SortOption sortOption = SortOption::updatedDesc;
    bool firstLoadDone = false;
    bool refreshing = false;
    // The filter sheet: what it showed at opening and what it shows now.
    bool filterOpen = false;
    KnowledgeFilter filterOpening;
    KnowledgeFilter filterDraft;
    // The item whose action sheet was opened last, and whether it shows.
    QString sheetItemId;
    bool sheetVisible = false;

    static KnowledgeScreenUIModel getDefault() { return {}; }
    bool operator==(const KnowledgeScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class KnowledgeScreenState : public kestrum::core::NotifierBase {
#else
class KnowledgeScreenState : public core::Notifier<KnowledgeScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::KnowledgeBrowserRows *rows READ rows CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeBrowserRows *quickRows READ quickRows CONSTANT)
    // The lists of choices, as the properties of the same names below give them.
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *selectionChoices READ selectionChoices CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *sheetChoices READ sheetChoices CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *sortChoices READ sortChoices CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *filterSourceChoices READ filterSourceChoices CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *filterStatusChoices READ filterStatusChoices CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *filterTypeChoices READ filterTypeChoices CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *filterPeriodChoices READ filterPeriodChoices CONSTANT)
    Q_PROPERTY(kestrum::KnowledgeChoiceRows *filterTagChoices READ filterTagChoices CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY viewChanged)
    Q_PROPERTY(bool searchFocused READ searchFocused NOTIFY viewChanged)
    Q_PROPERTY(bool isInFolder READ isInFolder NOTIFY viewChanged)
    Q_PROPERTY(QString currentFolderName READ currentFolderName NOTIFY viewChanged)
    // The folder shown ("" at the top of the drive).
    Q_PROPERTY(QString currentFolderId READ currentFolderId NOTIFY viewChanged)
    Q_PROPERTY(bool showsFolderBar READ showsFolderBar NOTIFY viewChanged)
    Q_PROPERTY(bool showAllResults READ showAllResults NOTIFY viewChanged)
    Q_PROPERTY(bool showsQuickResults READ showsQuickResults NOTIFY viewChanged)
    Q_PROPERTY(bool quickResultsEmpty READ quickResultsEmpty NOTIFY viewChanged)
    Q_PROPERTY(bool isSharedWithMe READ isSharedWithMe NOTIFY viewChanged)
    // The search bar's back arrow (out of "Shared with me") and menu button:
    // each only while the field is idle and empty, the menu also not in
    // "Shared with me" nor while items are selected.
    Q_PROPERTY(bool searchShowsBack READ searchShowsBack NOTIFY viewChanged)
    Q_PROPERTY(bool searchShowsMenu READ searchShowsMenu NOTIFY viewChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY viewChanged)
    Q_PROPERTY(bool listLoading READ listLoading NOTIFY viewChanged)
    Q_PROPERTY(bool showsControls READ showsControls NOTIFY viewChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY viewChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY viewChanged)
    // "" (the entries), "empty", "noMatch", or "shared": nothing is shared
    // with the person (also while filters are set).
    Q_PROPERTY(QString emptyKind READ emptyKind NOTIFY viewChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY viewChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY viewChanged)
    // The picture above the empty list's title ("" for none).
    Q_PROPERTY(QString emptyIcon READ emptyIcon NOTIFY viewChanged)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY viewChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY viewChanged)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY viewChanged)
    Q_PROPERTY(bool autoBuild READ autoBuild NOTIFY viewChanged)
    Q_PROPERTY(bool showsUploadButton READ showsUploadButton NOTIFY viewChanged)
    Q_PROPERTY(bool noUploadPermission READ noUploadPermission NOTIFY viewChanged)
    // Selection
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY viewChanged)
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY viewChanged)
    // The action sheet of one item
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY viewChanged)
    Q_PROPERTY(QString sheetTitle READ sheetTitle NOTIFY viewChanged)
    Q_PROPERTY(QString sheetIcon READ sheetIcon NOTIFY viewChanged)
    Q_PROPERTY(bool sheetIsFolder READ sheetIsFolder NOTIFY viewChanged)
    // The filter sheet
    Q_PROPERTY(bool filterOpen READ filterOpen NOTIFY viewChanged)
    Q_PROPERTY(bool filterOffersSource READ filterOffersSource NOTIFY viewChanged)
    Q_PROPERTY(bool filterTagsLoading READ filterTagsLoading NOTIFY viewChanged)
    // "No tags available" once the workspace's tags came back empty.
    Q_PROPERTY(QString filterTagsEmptyText READ filterTagsEmptyText NOTIFY viewChanged)
    Q_PROPERTY(bool filterCanApply READ filterCanApply NOTIFY viewChanged)
    // Each dropdown's header by filter name: {"open": text, "closed": text}.
    Q_PROPERTY(QVariantMap filterHeaders READ filterHeaders NOTIFY viewChanged)
    Q_PROPERTY(bool filterShowsClear READ filterShowsClear NOTIFY viewChanged)
public:
    static constexpr int kPageSize = 30;
    static constexpr int kQuickResults = 5;
    static constexpr int kFilterTags = 100;
    static constexpr int kSharedFolderDelayMs = 100;
    static constexpr int kTagSheetDelayMs = 100;

    explicit KnowledgeScreenState(QObject *parent = nullptr);
    explicit KnowledgeScreenState(core::Container &container, QObject *parent = nullptr);
    ~KnowledgeScreenState() override;

    KnowledgeBrowserRows *rows() const { return m_rows; }
    KnowledgeBrowserRows *quickRows() const { return m_quickRows; }
    KnowledgeChoiceRows *selectionChoices() const { return m_choices[0]; }
    KnowledgeChoiceRows *sheetChoices() const { return m_choices[1]; }
    KnowledgeChoiceRows *sortChoices() const { return m_choices[2]; }
    KnowledgeChoiceRows *filterSourceChoices() const { return m_choices[3]; }
    KnowledgeChoiceRows *filterStatusChoices() const { return m_choices[4]; }
    KnowledgeChoiceRows *filterTypeChoices() const { return m_choices[5]; }
    KnowledgeChoiceRows *filterPeriodChoices() const { return m_choices[6]; }
    KnowledgeChoiceRows *filterTagChoices() const { return m_choices[7]; }

    QString searchText() const { return state().searchText; }
    bool searchFocused() const { return state().searchFocused; }
    bool isInFolder() const;
    QString currentFolderName() const;
    QString currentFolderId() const;
    bool showsFolderBar() const { return isInFolder() && !state().showSearchInFolder; }
    bool showAllResults() const { return state().showAllResults; }
    bool showsQuickResults() const;
    bool quickResultsEmpty() const;
    bool isSharedWithMe() const { return state().isSharedWithMe; }
    bool searchShowsBack() const;
    bool searchShowsMenu() const;
    QString headerTitle() const;
    bool listLoading() const;
    bool showsControls() const;
    bool isLoadingMore() const;
    bool refreshing() const { return state().refreshing; }
    QString emptyKind() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    QString emptyIcon() const;
    QString sortLabel() const;
    bool sortAscending() const { return sort_option::isAscending(state().sortOption); }
    // The three sorts offered: {"key", "label", "ascending"}.
    QVariantList sortOptions() const;
    bool filtersActive() const;
    bool autoBuild() const;
    bool showsUploadButton() const;
    bool noUploadPermission() const { return state().noUploadPermission; }
    bool isSelectionMode() const;
    QString selectionTitle() const;
    // The selection bar's icons in order: {"action", "label", "icon", "enabled"}.
    QVariantList selectionActions() const;
    bool sheetOpen() const { return state().sheetVisible; }
    QString sheetTitle() const;
    QString sheetIcon() const;
    bool sheetIsFolder() const;
    // The action sheet's entries: {"action", "label", "icon", "enabled", "danger"}.
    QVariantList sheetEntries() const;
    bool filterOpen() const { return state().filterOpen; }
    bool filterOffersSource() const { return !state().showAllResults; }
    // The filter sheet's lists, each of {"value", "label", "icon", "selected"}.
    QVariantList filterSources() const;
    QVariantList filterStatuses() const;
    QVariantList filterTypes() const;
    QVariantList filterPeriods() const;
    QVariantList filterTags() const;
    bool filterTagsLoading() const;
    QString filterTagsEmptyText() const;
    bool filterCanApply() const;
    bool filterShowsClear() const { return state().filterDraft.isActive(); }

    // --- Search
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void setSearchFocused(bool focused);
    // The clear button of the search field.
    Q_INVOKABLE void clearSearch();
    // "See all results" or the keyboard's submit.
    Q_INVOKABLE void showAllSearchResults();
    // The folder bar's search icon.
    Q_INVOKABLE void toggleSearchBar();

    // --- Moving around
    // The back arrow and the system back step: true when the screen took it.
    Q_INVOKABLE bool back();
    Q_INVOKABLE void openSharedWithMe();
    // A row of the knowledge menu: "analyze", "review", "shared" or "trash".
    Q_INVOKABLE void chooseMenuEntry(const QString &key);
    Q_INVOKABLE void exitSharedWithMe();
    // Pull to refresh.
    Q_INVOKABLE void refresh();
    // The list came near its end.
    Q_INVOKABLE void loadMore();

    // --- Rows
    Q_INVOKABLE void tapRow(const QString &id);
    Q_INVOKABLE void longPressRow(const QString &id);
    Q_INVOKABLE void toggleRow(const QString &id);
    Q_INVOKABLE void tapStatus(const QString &id);
    // "Try Again" on the failure a status tap showed: processing once more.
    Q_INVOKABLE void retryProcessing(const QString &id);
    Q_INVOKABLE void openSheet(const QString &id);
    Q_INVOKABLE void closeSheet();
    Q_INVOKABLE void chooseSheetEntry(const QString &action);
    Q_INVOKABLE void openQuickResult(const QString &id);

    // --- Sort and filter
    Q_INVOKABLE void chooseSort(const QString &key);
    Q_INVOKABLE void setAutoBuild(bool enabled);
    Q_INVOKABLE void openFilter();
    // Dismissed: nothing the sheet showed is kept.
    Q_INVOKABLE void dismissFilter();
    // A single choice stays chosen when tapped again; only "Clear" drops it.
    Q_INVOKABLE void chooseFilterSource(const QString &value);
    // The chosen status is taken off by a tap; any other becomes the only one.
    Q_INVOKABLE void toggleFilterStatus(const QString &value);
    Q_INVOKABLE void chooseFilterType(const QString &value);
    Q_INVOKABLE void chooseFilterPeriod(const QString &value);
    Q_INVOKABLE void toggleFilterTag(const QString &tagId);
    // The header of a filter's dropdown ("source", "status", "type",
    // "period" or "tags"): its title while open or with nothing chosen,
    // else what is chosen (the status dropdown always shows its title, the
    // tag dropdown "Tags").
    Q_INVOKABLE QString filterHeader(const QString &filter, bool open) const;
    QVariantMap filterHeaders() const;
    Q_INVOKABLE void applyFilter();
    Q_INVOKABLE void clearFilter();

    // --- Selection
    Q_INVOKABLE void exitSelection();
    Q_INVOKABLE void chooseSelectionAction(const QString &action);

    // --- Results of pages the screen pushed
    // The move page's answer: {"success", "isInFolderView", "targetFolderId", "targetFolderName"}, or null.
    Q_INVOKABLE void moveFinished(const QVariant &result);
    // The share sheet changed who has access: selection mode ends and the
    // shown list is loaded again.
    Q_INVOKABLE void shareChanged();
    // The trash was left: what it restored may show here.
    Q_INVOKABLE void trashClosed();
    // The message a typed name gets in the rename sheet, empty when it may be saved.
    Q_INVOKABLE QString renameError(const QString &text) const;
    // Saves the typed name of item `itemId` (a file keeps its extension);
    // `renameFinished` tells how it went.
    Q_INVOKABLE void saveRename(const QString &itemId, const QString &text);
    // The tag sheet closed; `changed`: something was put on or taken off.
    Q_INVOKABLE void tagsFinished(bool changed);
    // The upload button.
    Q_INVOKABLE void tapUpload();

Q_SIGNALS:
    void viewChanged();
    // The screen pushes the move page for these items.
    void moveRequested(const QStringList &folderIds, const QStringList &documentIds, const QString &currentFolderId,
                       const QString &knowledgeId);
    // The screen opens the tag sheet for these items and the tags they
    // carry ({"id", "name", "color"}), naming `subtitle` (one item).
    void tagsRequested(const QStringList &itemIds, const QVariantList &tags, const QString &subtitle, bool bulk);
    // The screen opens the share sheet for these items (document or folder
    // ids), titled `title`.
    void shareRequested(const QStringList &ids, const QString &title);
    // The screen pushes the trash.
    void trashRequested();
    // The screen opens the rename sheet for the item with its name now, the
    // first `selected` characters of it selected (a file's name before its
    // extension, a folder's whole name).
    void renameRequested(const QString &itemId, const QString &name, int selected);
    // The rename went through (the sheet closes), or failed with `message`.
    void renameFinished(bool saved, const QString &message);
    // The home screen's upload flow for the shown folder.
    void uploadRequested();
    // The screen asks what a duplicate analysis covers, offering the folder
    // shown ("" at the drive's root); and opens the duplicate review.
    void analyzeRequested(const QString &currentFolderId, const QString &currentFolderName);
    void reviewRequested();
    // A failed file's status was tapped: why, for the error dialog.
    void processingFailureShown(const QString &itemId, const QString &title, const QString &detail);
    // A folder's action sheet analyses that folder.
    void folderReportRequested(const QString &folderId, const QString &folderName);

protected:
    void started() override;
    void onReset() override;

private:
    // Opens the preview of a file row, once the person may open it.
    void preview(const models::KnowledgeDataResponse &item, preview::FilePreviewLauncher::PreviewSource source);
    void attach();
    void follow();
    QList<models::KnowledgeDataResponse> shownItems() const;
    const models::KnowledgeDataResponse *itemById(const QString &id) const;
    // The entry of the shared-with-me list shown, when it is shown.
    const models::ShareWithMeItem *sharedItemById(const QString &id) const;
    QList<models::KnowledgeDataResponse> selectedShownItems() const;
    KnowledgeItemPermissions permissionsOf(const models::KnowledgeDataResponse &item) const;
    void searchReaction();
    void hideSearchResults();
    void navigateToFolder(const QString &folderId, const QString &name);
    // After a step into or out of a folder: the search is left, the sort
    // shown is the newest first, and the folder shown loads so.
    void showFolderStepped();
    // Up one folder, its filters cleared; false outside a folder.
    bool leaveFolder();
    void reloadShown();
    void askToDelete(const QList<models::KnowledgeDataResponse> &items);
    void performDelete(const BulkDeleteCategories &categories, const DeleteConfig &config, const QStringList &itemIds);
    // The toasts of a delete that ended, `listed` the items as they were shown.
    void deleteEnded(const KnowledgeActionOutcome &outcome, const DeleteConfig &config, const QStringList &itemIds,
                     const QList<models::KnowledgeDataResponse> &listed);
    // The list shown, for what follows a change of its items.
    KnowledgeListed shownList() const;
    QCoro::Task<void> openSharedFolderLater(QString folderId, QString name);
    void build(const QStringList &ids, bool endSelection, bool folderIncluded);
    void download(const QList<models::KnowledgeDataResponse> &items, bool endSelection);
    void startMove(const QList<models::KnowledgeDataResponse> &items);
    void askToShare(const QList<models::KnowledgeDataResponse> &items);
    void bulkBuild();
    void actOnItem(const models::KnowledgeDataResponse &item, const QString &action);
    void actOnSelection(const QString &action);
    void askForTags(const QList<models::KnowledgeDataResponse> &items);
    QCoro::Task<void> tagLater(QString itemId);
    void rename(const models::KnowledgeDataResponse &item, const QString &name);
    void sortBy(SortOption option);
    KnowledgeFilter currentFilter() const;

    KnowledgeBrowserRows *m_rows = nullptr;
    KnowledgeBrowserRows *m_quickRows = nullptr;
    KnowledgeChoiceRows *m_choices[8] = {};
    void makeChoices();
    void showChoices();
    // Runs `action` on the next turn of the event loop: after the control
    // that asked for it is done (its row may go with the change).
    void later(std::function<void()> action);
    bool m_attached = false;
    bool m_searchPending = false;
    // The loads of the lists shown, made with the first.
    KnowledgeListState &list();
    KnowledgeListState::Shown shownKind() const;
    KnowledgeListState *m_list = nullptr;
    // "Shared with me": its loads, its removals and what follows a change
    // of its items, made with the first.
    SharedWithMeState &sharedWithMe();
    void toldRemoval(const SharedRemoval &removal);
    SharedWithMeState *m_shared = nullptr;
    // The items the tag sheet was opened for last.
    QStringList m_tagItemIds;
};

} // namespace kestrum
