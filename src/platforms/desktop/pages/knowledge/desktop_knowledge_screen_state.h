#pragma once

#include "core/notifier.h"
#include "platforms/desktop/pages/knowledge/folder_breadcrumb_folder.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

namespace api {
class KnowledgeApi;
class DesktopKnowledgeApi;
} // namespace api
namespace core {
class ClockTimer;
}
class DesktopFolderPanelState;
class KnowledgeItemRows;
class KnowledgeProvider;
struct KnowledgeDragData;
struct KnowledgeListLoad;

// The view state of the drive screen: the section shown, the open folder and
// its breadcrumb, filters and sort, the panel width, the selection and the
// drag flags. The lists themselves live in the knowledge state.
struct DesktopKnowledgeScreenUIModel {
    static inline const QString kAll = QStringLiteral("all");

    QString selectedSection = kAll; // "all", "shared", "tags", "trash", "rag_progress" or "review"
    std::optional<QString> currentFolderId; // none: the top level
    FolderBreadcrumb breadcrumb; // from the first folder below the top down to the open one
    std::optional<QString> selectedSource;
    std::optional<QString> selectedType;
    QStringList selectedTagIds;
    std::optional<QString> selectedUpdated;
    QStringList selectedStatuses;
    QString sortBy = QStringLiteral("updated"); // "name", "owner", "updated" or "size"
    bool sortAscending = false;
    double folderPanelWidth = 260;
    bool isSelectionMode = false;
    QStringList selectedIds; // knowledge item ids, in selection order
    std::optional<int> lastClickedIndex; // the anchor of a Shift range in the shown list
    QStringList rangeBaseIds; // the selection a Shift range is added to
    bool isShiftPressed = false;
    bool isFileDragOver = false; // files of the desktop are dragged over the content
    bool isAppActive = true;
    QString searchText;
    int focusedIndex = -1; // the row the keyboard stands on; -1: none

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
class DesktopKnowledgeScreenState : public kestrum::core::NotifierBase {
#else
class DesktopKnowledgeScreenState : public core::Notifier<DesktopKnowledgeScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::KnowledgeItemRows *rows READ rows NOTIFY stateChanged)
    Q_PROPERTY(kestrum::DesktopFolderPanelState *folderPanel READ folderPanel WRITE setFolderPanel NOTIFY stateChanged)
    Q_PROPERTY(QString section READ section NOTIFY stateChanged)
    Q_PROPERTY(bool showsFileList READ showsFileList NOTIFY stateChanged)
    Q_PROPERTY(bool showsTrash READ showsTrash NOTIFY stateChanged)
    Q_PROPERTY(bool showsRagProgress READ showsRagProgress NOTIFY stateChanged)
    Q_PROPERTY(bool showsTags READ showsTags NOTIFY stateChanged)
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
    DesktopFolderPanelState *folderPanel() const;
    void setFolderPanel(DesktopFolderPanelState *panel);
    QString section() const { return state().selectedSection; }
    bool showsFileList() const { return state().isAllSection(); }
    bool showsTrash() const { return state().selectedSection == QLatin1String("trash"); }
    bool showsRagProgress() const { return state().selectedSection == QLatin1String("rag_progress"); }
    bool showsTags() const { return state().selectedSection == QLatin1String("tags"); }
    bool showsReview() const { return state().selectedSection == QLatin1String("review"); }
    bool allFilesSelected() const { return state().isAllSection() && !state().currentFolderId; }
    QString currentTitle() const;
    QString currentFolderIdText() const { return state().currentFolderId.value_or(QString()); }
    QStringList breadcrumbNames() const;
    double folderPanelWidth() const { return state().folderPanelWidth; }
    bool isSelectionMode() const { return state().isSelectionMode; }
    QStringList selectedIds() const { return state().selectedIds; }
    int selectedCount() const { return int(state().selectedIds.size()); }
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
    // How a row of the file table draws its item (DesktopFileRowLook).
    Q_INVOKABLE QVariantMap rowLook(const QVariant &item) const;
    // The retry button of a failed file: the row shows it queued at once.
    Q_INVOKABLE void handleRetryRag(const QString &id);
    // The "Needs review" badge of a row: the duplicate review.
    Q_INVOKABLE void onGoToReview() { onSectionSelected(QStringLiteral("review")); }
    // The header's "Analyze": the scope dialog, for the folder shown.
    Q_INVOKABLE void requestAnalyzeScope() { Q_EMIT analyzeScopeRequested(currentFolderIdText()); }
    // The report of a duplicate analysis: "drive", or "folder" with its id.
    Q_INVOKABLE void openAnalyzeReport(const QString &scopeType, const QString &folderId)
    {
        Q_EMIT analyzeReportRequested(scopeType, folderId);
    }

    // --- Loading
    Q_INVOKABLE void fetchData(bool silent = false);
    Q_INVOKABLE void loadMoreData();
    // The list scrolled: the next page when within 100 px of its end.
    Q_INVOKABLE void onScrolled(double contentY, double contentHeight, double viewHeight);
    Q_INVOKABLE void onSectionSelected(const QString &section);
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
    Q_INVOKABLE void onBreadcrumbTap(int index);
    // A folder chosen in the tree ("" the top level): the path comes from the panel.
    Q_INVOKABLE void onFolderSelectedFromTree(const QString &folderId);
    void onFolderSelectedFromTree(const std::optional<QString> &folderId, const FolderBreadcrumb &path);
    Q_INVOKABLE void onSort(const QString &columnKey);
    Q_INVOKABLE void onSearch(const QString &text);
    void onSourceChanged(const std::optional<QString> &value);
    void onTypeChanged(const std::optional<QString> &value);
    void onUpdatedChanged(const std::optional<QString> &value);
    void onTagsChanged(const QStringList &tagIds);
    void onStatusesChanged(const QStringList &statuses);
    void onPanelContentRefreshNeeded(const std::optional<QString> &deletedFolderId,
                                     const std::optional<QString> &renamedFolderId = std::nullopt,
                                     const std::optional<QString> &newFolderName = std::nullopt);
    std::optional<models::KnowledgeDataResponse> getCurrentFolderFile() const;
    Q_INVOKABLE void onDividerDelta(double distance);

    // --- Selection and row clicks
    // `shiftHeld`: the click itself came with Shift (the keyboard's Shift counts too).
    Q_INVOKABLE void onFileTap(const QString &id, bool multiSelectPressed, bool shiftHeld = false);
    Q_INVOKABLE void onFileDoubleTap(const QString &id);
    Q_INVOKABLE void onFileLongPress(const QString &id);
    Q_INVOKABLE void enterSelectionMode(const QString &id);
    Q_INVOKABLE void exitSelectionMode();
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
    // them (folders left out) go to the upload of the open folder.
    Q_INVOKABLE void uploadDroppedFiles(const QList<QUrl> &urls);
    // The local files a drop hands to the upload; the uploads fill it in.
    virtual void startFileUpload(const QStringList &paths, bool toTopLevel);

    // Service calls of moves, for tests that await them.
    QCoro::Task<void> dragMove(KnowledgeDragData payload, std::optional<QString> target);

Q_SIGNALS:
    void analyzeScopeRequested(const QString &currentFolderId);
    void analyzeReportRequested(const QString &scopeType, const QString &folderId);
    // The knowledge list changed (loading flags, rows).
    void listChanged();
    // A moved item or a trash drop finished.
    void moveFinished(bool succeeded);

protected:
    void started() override;
    void onReset() override;

private:
    // The list request of `page` for the open folder, filters and sort.
    KnowledgeListLoad listLoad(int page) const;
    KnowledgeProvider &provider() const;
    const QList<models::KnowledgeDataResponse> &currentList() const;
    const models::KnowledgeDataResponse *itemById(const QString &id) const;
    void navigateToFolder(const std::optional<QString> &folderId, const std::optional<QString> &folderName,
                          const std::optional<models::KnowledgeDataResponse> &folderFile);
    QCoro::Task<void> loadBreadcrumbFromApi(QString folderId);
    void followList();
    void updateProcessingPoll();
    bool hasProcessingItems() const;
    void consumePendingDriveFolder();
    void watchNavigation();
    void refreshFolderPanel(const std::optional<QString> &refreshChildrenOf, const std::optional<QString> &removed,
                            const QStringList &removedIds, bool silent);
    QCoro::Task<void> bulkDragMove(std::optional<QString> target);
    QCoro::Task<std::optional<QString>> sendMove(QStringList documentIds, QStringList folderIds,
                                                 std::optional<QString> target);
    QCoro::Task<void> trashItems(QList<KnowledgeDragData> items);
    void askToTrash(const QList<KnowledgeDragData> &items);
    KnowledgeDragData payloadOf(const models::KnowledgeDataResponse &item) const;
    void exitSelectionIn(DesktopKnowledgeScreenUIModel &next) const;

    QPointer<DesktopFolderPanelState> m_panel;
    KnowledgeItemRows *m_rows = nullptr;
    std::unique_ptr<api::KnowledgeApi> m_api;
    std::unique_ptr<api::DesktopKnowledgeApi> m_desktopApi;
    std::unique_ptr<core::ClockTimer> m_pollTimer;
    std::optional<qint64> m_lastDragEndedAt; // monotonic ms
    int m_seenDriveTrigger = -1;
    core::Lane m_breadcrumbLane;
};

namespace desktop_knowledge {
// The words of a refused move as a person reads them.
QString mapMoveError(const std::optional<QString> &message);
} // namespace desktop_knowledge

} // namespace kestrum
