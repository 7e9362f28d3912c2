#pragma once

#include "core/notifier.h"
#include "pages/knowledge/folder_breadcrumb_folder.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "platforms/desktop/pages/knowledge/drive_screen.h"

#include <QObject>
#include <QPointer>
#include <QDateTime>
#include <QRectF>
#include <QSizeF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("platforms/desktop/pages/knowledge/desktop_search_result_rows.h")
Q_MOC_INCLUDE("platforms/desktop/pages/knowledge/upload_folder_dialog_state.h")

namespace kestrum {

class KnowledgeListState;

namespace core {
class ClockTimer;
}
class DesktopFolderPanelState;
class UploadFolderDialogState;
class UploadFlow;
class DesktopSearchResultRows;
class KnowledgeItemRows;
class SearchResultProvider;
class TagListNotifier;
class KnowledgeProvider;
class KnowledgeFilterProvider;
class FolderNavigationNotifier;
class SelectionModeNotifier;
struct KnowledgeDragData;
struct KnowledgeDrop;
struct KnowledgeListLoad;

// The view state of the drive screen: the section shown, the sort, the
// panel width, the anchor of a Shift range and the drag flags. The open
// folder and its path, the filters and the selection are the knowledge
// feature's (FolderNavigationNotifier, KnowledgeFilterProvider,
// SelectionModeNotifier), which the rest of the drive reads as well; the
// lists live in the knowledge state.
struct DesktopKnowledgeScreenUIModel {
    static inline const QString kAll = QStringLiteral("all");

    QString selectedSection = kAll; // "all", "shared", "tags", "trash", "rag_progress" or "review"
    QString sortBy = QStringLiteral("updated"); // "name", "owner", "updated" or "size"
    bool sortAscending = false;
    double folderPanelWidth = 260;
    std::optional<int> lastClickedIndex; // the anchor of a Shift range in the shown list
    QStringList rangeBaseIds; // the selection a Shift range is added to
    bool isShiftPressed = false;
    bool isFileDragOver = false; // files of the desktop are dragged over the content
    bool isAppActive = true;
    QString searchText;
    int focusedIndex = -1; // the row the keyboard stands on; -1: none
    // The status filter's own marks in the search-result view, where the
    // status filter reports nothing.
    QStringList searchViewStatuses;

    static DesktopKnowledgeScreenUIModel getDefault() { return {}; }
    bool operator==(const DesktopKnowledgeScreenUIModel &) const = default;

    bool isAllSection() const { return selectedSection == kAll; }
};

// The drive destination of the desktop shell: made by its view, it lives and
// dies with it. It drives the knowledge state (page loads, the silent poll
// while files are processed), opens folders from the tree, the breadcrumb,
// the rows and other destinations' requests, keeps the selection of row
// clicks and the keyboard, and moves items dropped on folders.
#ifdef Q_MOC_RUN
class DesktopKnowledgeScreenState : public kestrum::core::NotifierBase, public kestrum::DriveScreen {
#else
class DesktopKnowledgeScreenState : public core::Notifier<DesktopKnowledgeScreenUIModel>, public DriveScreen {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(kestrum::DriveScreen)
    Q_PROPERTY(kestrum::KnowledgeItemRows *rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(kestrum::DesktopFolderPanelState *folderPanel READ folderPanel WRITE setFolderPanel NOTIFY stateChanged)
    Q_PROPERTY(QString section READ section NOTIFY stateChanged)
    Q_PROPERTY(kestrum::UploadFolderDialogState *uploadFolderDialog READ uploadFolderDialog CONSTANT)
    Q_PROPERTY(bool showsFileList READ showsFileList NOTIFY stateChanged)
    Q_PROPERTY(bool showsTrash READ showsTrash NOTIFY stateChanged)
    Q_PROPERTY(bool showsRagProgress READ showsRagProgress NOTIFY stateChanged)
    Q_PROPERTY(bool showsTags READ showsTags NOTIFY stateChanged)
    Q_PROPERTY(bool showsSharedWithMe READ showsSharedWithMe NOTIFY stateChanged)
    Q_PROPERTY(bool showsReview READ showsReview NOTIFY stateChanged)
    Q_PROPERTY(bool allFilesSelected READ allFilesSelected NOTIFY stateChanged)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY stateChanged)
    Q_PROPERTY(QString currentFolderId READ currentFolderIdText NOTIFY stateChanged)
    Q_PROPERTY(QStringList breadcrumbNames READ breadcrumbNames NOTIFY stateChanged)
    Q_PROPERTY(double folderPanelWidth READ folderPanelWidth NOTIFY stateChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY stateChanged)
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY stateChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY stateChanged)
    Q_PROPERTY(int focusedIndex READ focusedIndex NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY listChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY listChanged)
    Q_PROPERTY(bool showsTableHeader READ showsTableHeader NOTIFY listChanged)
    Q_PROPERTY(bool showsUploadPrompt READ showsUploadPrompt NOTIFY listChanged)
    Q_PROPERTY(bool showsNoResults READ showsNoResults NOTIFY listChanged)
    Q_PROPERTY(bool isCurrentFolderViewer READ isCurrentFolderViewer NOTIFY listChanged)
    Q_PROPERTY(bool acceptsFileDrops READ acceptsFileDrops NOTIFY listChanged)
    Q_PROPERTY(bool isFileDragOver READ isFileDragOver NOTIFY stateChanged)
    Q_PROPERTY(QString sortBy READ sortBy NOTIFY stateChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY stateChanged)
    // --- Search and the header
    Q_PROPERTY(kestrum::DesktopSearchResultRows *searchRows READ searchRows NOTIFY stateChanged)
    Q_PROPERTY(bool isSearchResultMode READ isSearchResultMode NOTIFY searchChanged)
    Q_PROPERTY(bool searchIsLoading READ searchIsLoading NOTIFY searchChanged)
    Q_PROPERTY(bool searchIsLoadingMore READ searchIsLoadingMore NOTIFY searchChanged)
    Q_PROPERTY(bool searchShowsNoResults READ searchShowsNoResults NOTIFY searchChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(QString selectionLabel READ selectionLabel NOTIFY stateChanged)
    Q_PROPERTY(QString selectedFolderId READ selectedFolderId NOTIFY stateChanged)
    // What the content area shows, for the folder list and the search results alike.
    Q_PROPERTY(bool showsListSpinner READ showsListSpinner NOTIFY listChanged)
    Q_PROPERTY(bool showsEmptyResults READ showsEmptyResults NOTIFY listChanged)
    Q_PROPERTY(bool showsLoadingMore READ showsLoadingMore NOTIFY listChanged)
    Q_PROPERTY(QVariantList breadcrumbShown READ breadcrumbShown NOTIFY stateChanged)
    Q_PROPERTY(QVariantList breadcrumbHidden READ breadcrumbHidden NOTIFY stateChanged)
    Q_PROPERTY(bool showsBreadcrumb READ showsBreadcrumb NOTIFY stateChanged)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool sourceActive READ sourceActive NOTIFY filtersChanged)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool typeActive READ typeActive NOTIFY filtersChanged)
    Q_PROPERTY(QString tagsLabel READ tagsLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsActive READ tagsActive NOTIFY filtersChanged)
    Q_PROPERTY(QString updatedLabel READ updatedLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool updatedActive READ updatedActive NOTIFY filtersChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY filtersChanged)
    Q_PROPERTY(bool statusActive READ statusActive NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList sourceOptions READ sourceOptions CONSTANT)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT)
    Q_PROPERTY(QVariantList updatedOptions READ updatedOptions CONSTANT)
    Q_PROPERTY(QVariantList tagOptions READ tagOptions NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList statusOptions READ statusOptions NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsLoading READ tagsLoading NOTIFY filtersChanged)
    Q_PROPERTY(bool tagsEmpty READ tagsEmpty NOTIFY filtersChanged)
public:
    static constexpr int kPageSize = 50;
    static constexpr int kPollIntervalMs = 3000;
    static constexpr int kJustAfterDragMs = 200;
    static constexpr int kLoadMoreDistance = 100;
    static constexpr double kMinPanelWidth = 240;
    static constexpr double kMaxPanelWidth = 380;

    explicit DesktopKnowledgeScreenState(QObject *parent = nullptr);
    explicit DesktopKnowledgeScreenState(core::Container &container, QObject *parent = nullptr);
    ~DesktopKnowledgeScreenState() override;

    KnowledgeItemRows *rows() const { return m_rows; }
    DesktopFolderPanelState *folderPanel() const override;
    void setFolderPanel(DesktopFolderPanelState *panel);
    QString section() const { return state().selectedSection; }
    bool showsFileList() const { return state().isAllSection(); }
    bool showsTrash() const { return state().selectedSection == QLatin1String("trash"); }
    bool showsRagProgress() const { return state().selectedSection == QLatin1String("rag_progress"); }
    bool showsTags() const { return state().selectedSection == QLatin1String("tags"); }
    bool showsSharedWithMe() const { return state().selectedSection == QLatin1String("shared"); }
    bool showsReview() const { return state().selectedSection == QLatin1String("review"); }
    bool allFilesSelected() const { return state().isAllSection() && !currentFolderId(); }
    QString currentTitle() const;
    // The open folder (none: the top level), its path from the first folder
    // below the top down to it (none while it is on its way), the folder
    // list's filter and the selection: the knowledge feature's.
    std::optional<QString> currentFolderId() const override;
    FolderBreadcrumb breadcrumb() const override;
    const KnowledgeFilter &filter() const;
    QString currentFolderIdText() const { return currentFolderId().value_or(QString()); }
    QStringList breadcrumbNames() const;
    double folderPanelWidth() const { return state().folderPanelWidth; }
    bool isSelectionMode() const override;
    QStringList selectedIds() const override;
    int selectedCount() const override { return int(selectedIds().size()); }
    int focusedIndex() const { return state().focusedIndex; }
    bool isLoading() const;
    bool isLoadingMore() const;
    bool hasActiveFiltersOrSearch() const;
    bool showsTableHeader() const;
    bool showsUploadPrompt() const;
    bool showsNoResults() const;
    bool isCurrentFolderViewer() const;
    bool acceptsFileDrops() const;
    bool isFileDragOver() const { return state().isFileDragOver; }
    QString sortBy() const { return state().sortBy; }
    bool sortAscending() const { return state().sortAscending; }
    DesktopSearchResultRows *searchRows() const { return m_searchRows; }
    bool isSearchResultMode() const;
    bool searchIsLoading() const;
    bool searchIsLoadingMore() const;
    bool searchShowsNoResults() const;
    QString searchText() const { return state().searchText; }
    bool showsListSpinner() const { return isSearchResultMode() ? searchIsLoading() : isLoading(); }
    bool showsEmptyResults() const { return isSearchResultMode() ? searchShowsNoResults() : showsNoResults(); }
    bool showsLoadingMore() const { return isSearchResultMode() ? searchIsLoadingMore() : isLoadingMore(); }
    QString selectionLabel() const { return QString::number(selectedCount()) + QStringLiteral(" selected"); }
    // The folder id of the one selected item when it is a folder ("" otherwise).
    QString selectedFolderId() const override
    {
        const auto *item = selectedCount() == 1 ? itemById(selectedIds().first()) : nullptr;
        return item && item->isFolder() && item->folderId ? *item->folderId : QString();
    }
    // Maps with "index" (in the breadcrumb) and "name".
    QVariantList breadcrumbShown() const;
    QVariantList breadcrumbHidden() const;
    bool showsBreadcrumb() const { return !isSearchResultMode() && !breadcrumb().isEmpty(); }
    QString sourceLabel() const;
    bool sourceActive() const;
    QString typeLabel() const;
    bool typeActive() const;
    QString tagsLabel() const;
    bool tagsActive() const;
    QString updatedLabel() const;
    bool updatedActive() const;
    QString statusLabel() const;
    bool statusActive() const;
    QVariantList sourceOptions() const;
    QVariantList typeOptions() const;
    QVariantList updatedOptions() const;
    QVariantList tagOptions() const;
    QVariantList statusOptions() const;
    bool tagsLoading() const;
    bool tagsEmpty() const;
    // Whether the filters row is narrow at this width.
    Q_INVOKABLE bool isCompactHeader(double rowWidth) const;
    Q_INVOKABLE double searchBoxWidth(double rowWidth) const;

    // A row asks for its menu: its menu button (`anchored`, `anchor` the
    // button's rectangle in the window) or a secondary click at `anchor`'s
    // top left. The drive's item actions open it.
    Q_INVOKABLE void requestItemMenu(const QString &id, const QRectF &anchor, bool anchored, const QSizeF &window)
    {
        Q_EMIT itemMenuRequested(id, anchor, anchored, window);
    }
    // The chevron after the open folder's name asks for the folder's menu,
    // a selected tree folder's button for that folder's (`anchor` the
    // button's rectangle in the window).
    Q_INVOKABLE void requestCurrentFolderMenu(const QRectF &anchor, const QSizeF &window)
    {
        Q_EMIT currentFolderMenuRequested(anchor, window);
    }
    Q_INVOKABLE void requestTreeFolderMenu(const QString &folderId, const QRectF &anchor, const QSizeF &window)
    {
        Q_EMIT treeFolderMenuRequested(folderId, anchor, window);
    }
    // The retry button of a failed file: the row shows it queued at once.
    Q_INVOKABLE void handleRetryRag(const QString &id);
    // The "Needs review" badge of a row: the duplicate review.
    Q_INVOKABLE void onGoToReview() { onSectionSelected(QStringLiteral("review")); }
    // The header's "Analyze": the scope dialog, for the folder shown.
    Q_INVOKABLE void requestAnalyzeScope() { Q_EMIT analyzeScopeRequested(currentFolderIdText()); }
    // The report of a duplicate analysis: "drive", or "folder" with its id.
    Q_INVOKABLE void openAnalyzeReport(const QString &scopeType, const QString &folderId) override
    {
        Q_EMIT analyzeReportRequested(scopeType, folderId);
    }

    // --- Loading
    Q_INVOKABLE void fetchData(bool silent = false) override;
    Q_INVOKABLE void loadMoreData();
    // The list scrolled: the next page when within 100 px of its end.
    Q_INVOKABLE void onScrolled(double contentY, double contentHeight, double viewHeight);
    Q_INVOKABLE void onSectionSelected(const QString &section) override;
    // The tags section's "View items": every file of the drive carrying the tag.
    Q_INVOKABLE void handleViewItemsFromTag(const QString &tagId);
    // The trash restored items: folders may be back in the tree.
    Q_INVOKABLE void onItemsRestored();
    Q_INVOKABLE void setAppActive(bool active);
    // Whether the silent poll runs (the list shows items being processed).
    bool isPolling() const;

    // --- Navigation
    void onFolderSelected(const std::optional<QString> &folderId, const std::optional<QString> &folderName = std::nullopt,
                          const std::optional<models::KnowledgeDataResponse> &folderFile = std::nullopt);
    Q_INVOKABLE void onBreadcrumbTap(int index) override;
    // A folder chosen in the tree ("" the top level): the path comes from the panel.
    Q_INVOKABLE void onFolderSelectedFromTree(const QString &folderId);
    void onFolderSelectedFromTree(const std::optional<QString> &folderId, const FolderBreadcrumb &path);
    Q_INVOKABLE void onSort(const QString &columnKey);
    Q_INVOKABLE void onSearch(const QString &text);
    // The search box's text as typed.
    Q_INVOKABLE void setSearchText(const QString &text);
    // The search box's "See all results" and Enter: the drive-wide search.
    Q_INVOKABLE void onSeeAllResults();
    // Back from the search results to the folder list.
    Q_INVOKABLE void exitSearchResultMode();
    // A result of the search box's dropdown (a knowledge item).
    Q_INVOKABLE void handleSearchResultTap(const QVariant &item);
    // The location of a search result: the folder that holds it.
    Q_INVOKABLE void handleSearchLocationTap(const QString &folderId, const QString &folderName);
    // The search results scrolled: the next page near the end.
    Q_INVOKABLE void onSearchScrolled(double contentY, double contentHeight, double viewHeight);
    // The filter buttons; an empty value clears a single choice.
    Q_INVOKABLE void chooseSource(const QString &value);
    Q_INVOKABLE void chooseType(const QString &value);
    Q_INVOKABLE void chooseUpdated(const QString &value);
    Q_INVOKABLE void toggleTag(const QString &tagId);
    Q_INVOKABLE void clearTags();
    Q_INVOKABLE void toggleStatus(const QString &status);
    Q_INVOKABLE void clearStatuses();
    Q_INVOKABLE bool autoBuildEnabled() const;
    Q_INVOKABLE void toggleAutoBuild();
    Q_INVOKABLE void loadTags();
    // The header's refresh: the list shown and the folder tree again.
    Q_INVOKABLE void refresh();
    // A file opened from its row (double click): a canvas opens in the canvas
    // destination, any other file asks for its preview (previewRequested).
    Q_INVOKABLE void previewFile(const QString &id);
    void openPreview(const models::KnowledgeDataResponse &item);
    void onSourceChanged(const std::optional<QString> &value);
    void onTypeChanged(const std::optional<QString> &value);
    void onUpdatedChanged(const std::optional<QString> &value);
    void onTagsChanged(const QStringList &tagIds);
    void onStatusesChanged(const QStringList &statuses);
    void onPanelContentRefreshNeeded(const std::optional<QString> &deletedFolderId,
                                     const std::optional<QString> &renamedFolderId = std::nullopt,
                                     const std::optional<QString> &newFolderName = std::nullopt) override;
    std::optional<models::KnowledgeDataResponse> getCurrentFolderFile() const override;
    // The open folder was renamed: its entry of the path takes the name.
    void renameOpenFolder(const QString &newName) override;
    // A folder of the path was shared or unshared: its entry, and the item
    // it keeps, say so (what the open folder's delete asks reads it).
    void setPathFolderShared(const QString &folderId, bool shared) override;
    // The top level as last loaded (no request), nothing selected.
    void showTopLevelAsLoaded() override;
    Q_INVOKABLE void onDividerDelta(double distance);

    // --- Selection and row clicks
    // `shiftHeld`: the click itself came with Shift (the keyboard's Shift counts too).
    Q_INVOKABLE void onFileTap(const QString &id, bool multiSelectPressed, bool shiftHeld = false);
    Q_INVOKABLE void onFileDoubleTap(const QString &id);
    // A double click on a row. Its first click already reached onFileTap
    // (the row hears a click before it can tell a double click); that click
    // is taken back, so that a double click opens the row and leaves the
    // selection as it was (the header keeps its filters and "New" instead
    // of showing the selection bar). Then the row opens as onFileDoubleTap.
    Q_INVOKABLE void onFileDoubleClick(const QString &id);
    Q_INVOKABLE void onFileLongPress(const QString &id);
    // The share dialog for one listed file or folder (its row menu's "Share");
    // when access to it changes, the list reloads quietly.
    Q_INVOKABLE void openShareDialog(const QString &id) override;
    // A folder of the shared-with-me section opened: the drive shows it with
    // a one-entry path named after it.
    Q_INVOKABLE void openSharedFolder(const QString &folderId, const QString &name);
    Q_INVOKABLE void enterSelectionMode(const QString &id);
    Q_INVOKABLE void exitSelectionMode() override;
    Q_INVOKABLE void toggleSelection(const QString &id);
    Q_INVOKABLE bool selectAllVisibleRows();
    void handleShiftClick(const QString &id);
    QStringList getCurrentFileIds() const;
    std::optional<int> getFileIndexById(const QString &id) const;
    Q_INVOKABLE void onListBackgroundClicked();
    bool isJustAfterDrag() const;
    void markDragEnded();

    // --- Keyboard
    Q_INVOKABLE void setShiftPressed(bool pressed);
    // The key of a Ctrl or Cmd + A press: true when it selected something.
    Q_INVOKABLE bool onSelectAllKey() { return selectAllVisibleRows(); }
    Q_INVOKABLE void moveFocus(int delta);
    Q_INVOKABLE void openFocused();
    Q_INVOKABLE void toggleFocusedSelection();
    // Asks to move the selection (or the focused row) to the trash.
    Q_INVOKABLE void requestDelete();

    // --- Drag and drop
    // The payload a row's drag carries.
    Q_INVOKABLE QVariantMap dragPayload(const QString &id) const;
    Q_INVOKABLE void handleDragMove(const QVariant &payload, const QString &targetFolderId);
    Q_INVOKABLE void handleDragMoveToRoot(const QVariant &payload);
    Q_INVOKABLE void handleDragToTrash(const QVariant &payload);
    // Files of the desktop dragged over the content: whether the drop is
    // taken. An in-application drag never shows the drop overlay.
    Q_INVOKABLE bool onFileDragMove(const QVariant &internalPayload, bool hasUrls);
    Q_INVOKABLE void onFileDragExit();
    // Files dropped from the desktop's file manager: the local files among
    // them go to the upload of the open folder, each folder to a folder upload.
    Q_INVOKABLE void uploadDroppedFiles(const QList<QUrl> &urls);
    // Checks the files and shows them uploading in the upload panel.
    virtual void startFileUpload(const QStringList &paths, bool toTopLevel);

    // --- Uploads
    UploadFolderDialogState *uploadFolderDialog() const { return m_uploadFolderDialog; }
    // Picks files (or a folder) and uploads them: to the top level from the
    // folder panel's New button, else into the open folder.
    Q_INVOKABLE void onUploadFiles(bool fromFolderPanel);
    Q_INVOKABLE void onUploadFolder(bool fromFolderPanel);
    QCoro::Task<void> uploadPickedFiles(bool fromFolderPanel);
    QCoro::Task<void> uploadPickedFolder(bool fromFolderPanel);
    QCoro::Task<void> startFileUploadTask(QStringList files, bool toTopLevel);
    // A local folder: its tree is made in one call and every file goes into
    // its folder; files that may not go are refused row by row.
    QCoro::Task<void> uploadFolderAt(QString folderPath, bool fromFolderPanel);
    QCoro::Task<void> uploadDroppedFolders(QStringList folders);
    // The knowledge ids this screen has asked to build automatically.
    QSet<QString> autoBuiltKnowledgeIds() const;

    // Service calls of moves, for tests that await them.
    void dragMove(const KnowledgeDragData &payload, const std::optional<QString> &target);

Q_SIGNALS:
    void analyzeScopeRequested(const QString &currentFolderId);
    void analyzeReportRequested(const QString &scopeType, const QString &folderId);
    // The knowledge list changed (loading flags, rows).
    void listChanged();
    // A moved item or a trash drop finished.
    void moveFinished(bool succeeded);
    void itemMenuRequested(const QString &id, const QRectF &anchor, bool anchored, const QSizeF &window);
    void currentFolderMenuRequested(const QRectF &anchor, const QSizeF &window);
    void treeFolderMenuRequested(const QString &folderId, const QRectF &anchor, const QSizeF &window);
    // The search results or their loading flags changed.
    void searchChanged();
    // A filter's value, options or label changed.
    void filtersChanged();
    // A file's preview is asked for: its name, the address of its content,
    // its processing status and AI flag, and its document.
    void previewRequested(const QString &fileName, const QString &fileUrl, const QString &status, bool ragFlag,
                          const QString &documentId);
    // "Drive" in the side rail was pressed while the drive shows: the list
    // (all files again) takes the keyboard.
    void shownAgain();

protected:
    void started() override;
    void onReset() override;

private:
    // What one upload batch keeps from its start to its all-done callback.
    struct UploadRun;
    void showUploadPanel(const QStringList &files, const QStringList &fileNames, std::shared_ptr<UploadRun> run,
                         QStringList refused, QStringList refusedTexts);
    void afterUploadBatch(const std::shared_ptr<UploadRun> &run, const QString &doneText);
    void watchUploadChecks();

    // The list request of `page` for the open folder, filters and sort.
    // The column sorted by and its direction, as the service names them.
    QString sortKey() const;
    QString sortOrder() const;
    KnowledgeProvider &provider() const;
    SearchResultProvider &searchProvider() const;
    // A filter changed: while results show it applies to the search, else to
    // the folder list, which loads again.
    void changeFilter(const std::function<void(KnowledgeFilter &)> &change);
    KnowledgeFilterProvider &filters() const;
    FolderNavigationNotifier &navigation() const;
    SelectionModeNotifier &selection() const;
    // Stands in `folderId` (none: the top level) with `path`; an empty path
    // of a folder is on its way.
    void standIn(const std::optional<QString> &folderId, const FolderBreadcrumb &path);
    // The selection as given, each item as the list holds it.
    void select(bool selectionMode, const QStringList &ids);
    // A selection ended elsewhere takes its Shift anchor with it.
    void followSelection();
    void followSearch();
    // Leaves the search-result mode and empties the search box.
    void leaveSearch();
    const QList<models::KnowledgeDataResponse> &currentList() const override;
    const models::KnowledgeDataResponse *itemById(const QString &id) const override;
    // Who is signed in and the time, for the rows' looks.
    QString signedInUserId() const;
    QDateTime now() const;
    void navigateToFolder(const std::optional<QString> &folderId, const std::optional<QString> &folderName,
                          const std::optional<models::KnowledgeDataResponse> &folderFile);
    void followList();
    void updateProcessingPoll();
    bool hasProcessingItems() const;
    void consumePendingDriveFolder();
    void watchNavigation();
    void refreshFolderPanel(const std::optional<QString> &refreshChildrenOf, const std::optional<QString> &removed,
                            const QStringList &removedIds, bool silent) override;
    void bulkDragMove(const std::optional<QString> &target);
    // Sends the drop through the item actions and tells how it went (a
    // refusal also through moveFinished); `moved` once moved.
    void moveDrop(KnowledgeDrop drop, std::function<void()> moved);
    // After a drop moved, once the folder panel followed.
    void movedAway();
    void trashItems(const QList<KnowledgeDragData> &items);
    void askToTrash(const QList<KnowledgeDragData> &items);
    KnowledgeDragData payloadOf(const models::KnowledgeDataResponse &item) const;
    // Ends the selection and forgets its Shift anchor.
    void endSelection();
    void applyFileTap(const QString &id, bool multiSelectPressed, bool shiftHeld);

    // The selection before the last row click and the one the click made:
    // what a double click on that row takes back.
    struct ClickedSelection {
        QString id;
        bool wasSelectionMode = false;
        QStringList selectedIdsBefore;
        std::optional<int> lastClickedIndexBefore;
        QStringList rangeBaseIdsBefore;
        bool isSelectionModeAfter = false;
        QStringList selectedIdsAfter;
    };

    QPointer<DesktopFolderPanelState> m_panel;
    KnowledgeItemRows *m_rows = nullptr;
    DesktopSearchResultRows *m_searchRows = nullptr;
    TagListNotifier *m_tags = nullptr;
    // The loads of the lists, both layouts' (made with the first).
    KnowledgeListState &list();
    KnowledgeListState *m_list = nullptr;
    std::unique_ptr<core::ClockTimer> m_pollTimer;
    std::optional<qint64> m_lastDragEndedAt; // monotonic ms
    std::optional<ClickedSelection> m_lastClick;
    int m_seenDriveTrigger = -1;
    UploadFolderDialogState *m_uploadFolderDialog = nullptr;
    // The requests of uploads and what follows them.
    UploadFlow *m_uploadFlow = nullptr;
};

namespace desktop_knowledge {
// The words of a refused move as a person reads them.
QString mapMoveError(const std::optional<QString> &message);
} // namespace desktop_knowledge

} // namespace kestrum
