/*
 * Turns clicks, keys, drags and header choices into changes of the filter, navigation and
 * selection notifiers, then asks the list state to load what those now describe. Loaded rows come
 * back through the provider's stateChanged. The section, sort column, focused row and Shift anchor
 * live in this object's own model. Opening a folder keeps one order: end the selection, set the
 * path, drop the focus, fetch. Moves and deletions run in KnowledgeItemActions, and their outcome
 * callbacks show the toast, refresh the folder panel and emit moveFinished.
 */
#include "pages/knowledge/share_dialog_controller.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "pages/knowledge/upload_flow.h"

#include "app/assets/app_assets.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/knowledge_drag_data.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_list_state.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/rag_eligibility.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/search_result_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_file_row.h"
#include "platforms/desktop/pages/knowledge/desktop_folder_panel_state.h"
#include "platforms/desktop/pages/knowledge/desktop_search_result_rows.h"
#include "platforms/desktop/pages/knowledge/upload_folder_dialog_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJSValue>

#include <algorithm>
#include <utility>

namespace kestrum {

namespace {

// Section keys, compared as they stand with the selected section. A key that matches none of them
// in currentTitle gets the title "All Files".
const QString kTrash = QStringLiteral("trash");
const QString kTags = QStringLiteral("tags");
const QString kShared = QStringLiteral("shared");
const QString kRagProgress = QStringLiteral("rag_progress");
const QString kReview = QStringLiteral("review");

const QString kMoveCompleted = QStringLiteral("Move completed");
const QString kIntoItself = QStringLiteral("You can't move a folder into itself or its subfolders");
const QString kNoMovePermission = QStringLiteral("You do not have permission to move these items");
const QString kMaxDepth = QStringLiteral("You've reached the maximum folder depth");
const QString kMoveFailed = QStringLiteral("Move failed");
const QString kStillExtracting = QStringLiteral("This folder is still being extracted. Please wait until it finishes.");

// Column keys are not the keys the list is asked with: "owner" becomes "user" and "size" becomes
// "fileSize". An unknown column falls back to updatedAt.
QString sortKeyOf(const QString &sortBy)
{
    if (sortBy == QLatin1String("name"))
        return QStringLiteral("name");
    if (sortBy == QLatin1String("owner"))
        return QStringLiteral("user");
    if (sortBy == QLatin1String("size"))
        return QStringLiteral("fileSize");
    return QStringLiteral("updatedAt");
}

// A payload as QML hands it over: a map, or a script value holding one.
std::optional<KnowledgeDragData> payloadFrom(const QVariant &value)
{
    // A script value has to be unwrapped with toVariant first, as fromLocalData is handed plain
    // variants otherwise. Callers take an empty result as a drag that is not one of the drive's
    // own.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return KnowledgeDragData::fromLocalData(value.value<QJSValue>().toVariant());
    return KnowledgeDragData::fromLocalData(value);
}

} // namespace

// Picks the text by words found in the message, ignoring case, and the first match wins: a message
// with both "permission" and "depth" gives the permission text.
QString desktop_knowledge::mapMoveError(const std::optional<QString> &message)
{
    const QString lower = message.value_or(QString()).toLower();
    if (lower.contains(QLatin1String("permission")) || lower.contains(QLatin1String("cannot_move")))
        return kNoMovePermission;
    if (lower.contains(QLatin1String("descendant")) || lower.contains(QLatin1String("circular")))
        return kIntoItself;
    if (lower.contains(QLatin1String("depth")))
        return kMaxDepth;
    if (lower.isEmpty())
        return kMoveFailed;
    // A null message became an empty string above and has already returned, so the optional holds
    // a value here. The text is shown in its own case, not the lowered one.
    return *message;
}

// Only the model and the upload dialog are set up here. Whatever needs the container waits for
// started().
DesktopKnowledgeScreenState::DesktopKnowledgeScreenState(QObject *parent)
    : core::Notifier<DesktopKnowledgeScreenUIModel>(core::Scope::Workspace, DesktopKnowledgeScreenUIModel::getDefault(),
                                                    parent)
    , m_uploadFolderDialog(new UploadFolderDialogState(this))
{
}

DesktopKnowledgeScreenState::DesktopKnowledgeScreenState(core::Container &container, QObject *parent)
    : core::Notifier<DesktopKnowledgeScreenUIModel>(container, core::Scope::Workspace,
                                                    DesktopKnowledgeScreenUIModel::getDefault(), parent)
    , m_uploadFolderDialog(new UploadFolderDialogState(this))
{
}

DesktopKnowledgeScreenState::~DesktopKnowledgeScreenState() = default;

// Dereferences the container, so callers check container() first or rely on something that implies
// it, such as an open folder.
KnowledgeProvider &DesktopKnowledgeScreenState::provider() const
{
    return KnowledgeProvider::fileList(*container());
}

// The order matters. Both row models exist before the connections that use them, the shared
// notifiers are reset before they are connected, and the row source is set by the stateChanged
// sent near the end, before the first load.
void DesktopKnowledgeScreenState::started()
{
    if (!container())
        return;
    m_rows = new KnowledgeItemRows(provider(), KnowledgeItemRows::Source::root, this);
    // The look depends on the signed-in user and the clock as well as on the item. That is why a
    // change of user calls looksChanged below although no item has changed.
    m_rows->setLookOf([this](const models::KnowledgeDataResponse &item) {
        return QVariant::fromValue(DesktopFileRowLook::of(item, signedInUserId(), now()));
    });
    connect(&provider(), &KnowledgeProvider::stateChanged, this, &DesktopKnowledgeScreenState::followList);
    m_searchRows = new DesktopSearchResultRows(searchProvider(), this);
    m_searchRows->setLookOf([this](const models::SearchResultKnowledgeDataResponse &hit) {
        return desktop_search_result_row::lookOf(hit, signedInUserId(), now());
    });
    connect(&searchProvider(), &SearchResultProvider::stateChanged, this, &DesktopKnowledgeScreenState::followSearch);
    // "(you)" and what the person may do follow who is signed in.
    connect(&container()->get<CacheAuth>(), &CacheAuth::userInfoChanged, this, [this] {
        m_rows->looksChanged();
        m_searchRows->looksChanged();
        Q_EMIT stateChanged();
    });
    // A drive opened anew shows the folder list unfiltered, at the top
    // level, with nothing selected and no search left from before (its
    // query went with the box); what changes there is this screen's change
    // too.
    if (searchProvider().state().isSearchResultMode)
        searchProvider().exitSearchResultMode();
    // These three resets run before the connections to the same notifiers below, so they do not
    // pass through those handlers. The single stateChanged sent further down announces the result.
    filters().clearList();
    navigation().resetToRoot();
    selection().exitSelectionMode();
    // The empty-list getters read the filter as well as the rows, so a changed filter can alter
    // what an empty list shows before a new list arrives. Both signals are sent for that reason.
    connect(&filters(), &KnowledgeFilterProvider::stateChanged, this, [this] {
        Q_EMIT stateChanged();
        Q_EMIT listChanged();
    });
    connect(&navigation(), &FolderNavigationNotifier::stateChanged, this, &DesktopKnowledgeScreenState::stateChanged);
    connect(&selection(), &SelectionModeNotifier::stateChanged, this, &DesktopKnowledgeScreenState::followSelection);
    m_tags = &container()->get<TagListNotifier>();
    connect(m_tags, &core::NotifierBase::stateChanged, this, &DesktopKnowledgeScreenState::filtersChanged);
    connect(this, &DesktopKnowledgeScreenState::stateChanged, this, &DesktopKnowledgeScreenState::filtersChanged);
    // The rows follow the open folder's list, or the top level's.
    connect(this, &DesktopKnowledgeScreenState::stateChanged, this, [this] {
        // Navigation's stateChanged is passed on as this object's own, so opening or leaving a
        // folder reaches this line without a call from the methods that do it.
        m_rows->setSource(currentFolderId() ? KnowledgeItemRows::Source::folder : KnowledgeItemRows::Source::root);
    });
    // The poll stops while the application is not the active one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState applicationState) { setAppActive(applicationState == Qt::ApplicationActive); });
    // Sent by hand so that the handlers just connected run once, with the reset state, before the
    // first load starts.
    Q_EMIT stateChanged();
    fetchData();
    loadTags();
    watchNavigation();
    // A folder asked for before this screen was watching sends no further change, so it is read
    // once here. It comes after fetchData, as it may open another folder and load again.
    consumePendingDriveFolder();
    watchUploadChecks();
}

void DesktopKnowledgeScreenState::onReset()
{
    // No explicit restart is needed: followList starts a new poll when a later list holds
    // processing items.
    m_pollTimer.reset();
    // What this screen built automatically belongs to the workspace left.
    if (m_uploadFlow)
        m_uploadFlow->forgetBuilt();
}

// Made on first use and kept as a child of this object, so its two signals are connected once. The
// container must exist by then.
KnowledgeListState &DesktopKnowledgeScreenState::list()
{
    if (!m_list) {
        m_list = new KnowledgeListState(*container(), this);
        connect(m_list, &core::NotifierBase::failed, this, &core::NotifierBase::failed);
        connect(m_list, &KnowledgeListState::fileOpened, this,
                [this](const models::KnowledgeDataResponse &item, const QString &fileUrl) {
                    Q_EMIT previewRequested(item.originalFilename, fileUrl, item.status, item.ragFlag, item.documentId);
                });
    }
    return *m_list;
}

KnowledgeFilterProvider &DesktopKnowledgeScreenState::filters() const
{
    return container()->get<KnowledgeFilterProvider>();
}

FolderNavigationNotifier &DesktopKnowledgeScreenState::navigation() const
{
    return container()->get<FolderNavigationNotifier>();
}

SelectionModeNotifier &DesktopKnowledgeScreenState::selection() const
{
    return container()->get<SelectionModeNotifier>();
}

// Returns a reference, so the empty filter is static: a local one would be gone when the caller
// reads it.
const KnowledgeFilter &DesktopKnowledgeScreenState::filter() const
{
    static const KnowledgeFilter none;
    return container() ? filters().list() : none;
}

// Empty at the top level and also without a container; callers cannot tell the two apart here.
std::optional<QString> DesktopKnowledgeScreenState::currentFolderId() const
{
    return container() ? navigation().state().currentFolderId() : std::nullopt;
}

FolderBreadcrumb DesktopKnowledgeScreenState::breadcrumb() const
{
    return container() ? navigation().state().path() : FolderBreadcrumb();
}

bool DesktopKnowledgeScreenState::isSelectionMode() const
{
    return container() && selection().state().isSelectionMode;
}

QStringList DesktopKnowledgeScreenState::selectedIds() const
{
    return container() ? selection().state().selectedIds : QStringList();
}

// Sets the navigation in one of three ways: no folder goes to the top level, a folder without a
// path opens by its id, and a folder with a path hands over the path alone. In the last case
// folderId is not passed on, so the path has to end in that folder. Loads nothing; callers fetch
// afterwards when they need to.
void DesktopKnowledgeScreenState::standIn(const std::optional<QString> &folderId, const FolderBreadcrumb &path)
{
    if (!container())
        return;
    if (!folderId)
        navigation().resetToRoot();
    else if (path.isEmpty())
        navigation().openById(*folderId);
    else
        navigation().setPath(path);
}

void DesktopKnowledgeScreenState::select(bool selectionMode, const QStringList &ids)
{
    if (!container())
        return;
    QList<SelectionItem> items;
    for (const QString &id : ids) {
        // An id with no row in the current list stays selected, but as an item that carries its id
        // only.
        const auto *listed = itemById(id);
        items.append(listed ? list().selectionItemOf(*listed) : SelectionItem{.id = id});
    }
    selection().setSelection(selectionMode, items);
}

// Clears the Shift anchor and the range base when the selection becomes empty, whoever emptied it;
// otherwise a later Shift click could extend from a row of the old selection. The check of both
// fields avoids an update when they are already clear.
void DesktopKnowledgeScreenState::followSelection()
{
    if (selection().state().selectedIds.isEmpty() && (state().lastClickedIndex || !state().rangeBaseIds.isEmpty())) {
        update([](DesktopKnowledgeScreenUIModel &next) {
            next.lastClickedIndex.reset();
            next.rangeBaseIds.clear();
        });
    }
    Q_EMIT stateChanged();
}

DesktopFolderPanelState *DesktopKnowledgeScreenState::folderPanel() const
{
    return m_panel;
}

void DesktopKnowledgeScreenState::setFolderPanel(DesktopFolderPanelState *panel)
{
    if (m_panel == panel)
        return;
    m_panel = panel;
    Q_EMIT stateChanged();
}

// --- Reading

const QList<models::KnowledgeDataResponse> &DesktopKnowledgeScreenState::currentList() const
{
    // Search results come first, then the open folder's rows, then the top level's. focusedIndex
    // and lastClickedIndex are positions in whichever list this returns, so they lose their
    // meaning when the source switches; the methods that open a folder reset the focus for that
    // reason.
    static const QList<models::KnowledgeDataResponse> none;
    if (!container())
        return none;
    if (isSearchResultMode() && m_searchRows)
        return m_searchRows->items();
    const FileListScreenUIModel &list = provider().state();
    return currentFolderId() ? list.fileDataInFolder : list.fileData;
}

// The pointer leads into the current list and lasts only as long as that list stays unchanged.
// Copy the item before leaving a search, changing the folder or loading. Null when the id is not
// among the rows shown.
const models::KnowledgeDataResponse *DesktopKnowledgeScreenState::itemById(const QString &id) const
{
    for (const auto &item : currentList()) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

// Search results win over the section. Sections without a title of their own, such as "review",
// fall back to "All Files".
QString DesktopKnowledgeScreenState::currentTitle() const
{
    const QString &section = state().selectedSection;
    if (isSearchResultMode())
        return QStringLiteral("Search results");
    if (section == kShared)
        return QStringLiteral("Shared with me");
    if (section == kTags)
        return QStringLiteral("Tags");
    if (section == kTrash)
        return QStringLiteral("Trash");
    return QStringLiteral("All Files");
}

QStringList DesktopKnowledgeScreenState::breadcrumbNames() const
{
    QStringList names;
    for (const auto &entry : breadcrumb())
        names.append(entry.folderName);
    return names;
}

bool DesktopKnowledgeScreenState::isLoading() const
{
    return container() && provider().state().isLoading;
}

bool DesktopKnowledgeScreenState::isLoadingMore() const
{
    return container() && provider().state().isLoadingMore;
}

// Text made of spaces alone is no search, just as onSearch starts none for it.
bool DesktopKnowledgeScreenState::hasActiveFiltersOrSearch() const
{
    return filter().isActive() || !state().searchText.trimmed().isEmpty();
}

bool DesktopKnowledgeScreenState::showsTableHeader() const
{
    return !currentList().isEmpty() || isLoading() || hasActiveFiltersOrSearch();
}

// Once loading has ended on an empty list, exactly one of this and showsNoResults is true, decided
// by whether a filter or search text is set. While loading both are false.
bool DesktopKnowledgeScreenState::showsUploadPrompt() const
{
    return !isLoading() && currentList().isEmpty() && !hasActiveFiltersOrSearch();
}

bool DesktopKnowledgeScreenState::showsNoResults() const
{
    return !isLoading() && currentList().isEmpty() && hasActiveFiltersOrSearch();
}

// Prefers the item kept in the breadcrumb and falls back to the loaded rows. Empty at the top
// level and while the path is empty, even if a folder is open.
std::optional<models::KnowledgeDataResponse> DesktopKnowledgeScreenState::getCurrentFolderFile() const
{
    const std::optional<QString> folderId = currentFolderId();
    const FolderBreadcrumb path = breadcrumb();
    if (!folderId || path.isEmpty())
        return std::nullopt;
    if (path.constLast().folderFile)
        return path.constLast().folderFile;
    const FileListScreenUIModel &list = provider().state();
    // A folder's own item is a row of the list it was opened from, which may be the top level's or
    // another folder's, so both lists are looked through.
    for (const auto *items : {&list.fileData, &list.fileDataInFolder}) {
        for (const auto &item : *items) {
            if (item.isFolder() && item.folderId == folderId)
                return item;
        }
    }
    return std::nullopt;
}

// Looks for a "viewer" permission entered for the signed-in user. An unknown user, folder item or
// permission list answers false, and acceptsFileDrops then goes by the section alone.
bool DesktopKnowledgeScreenState::isCurrentFolderViewer() const
{
    if (!container())
        return false;
    const QString userId = container()->get<CacheAuth>().userInfo().idText();
    const auto folderFile = getCurrentFolderFile();
    if (userId.isEmpty() || !folderFile || !folderFile->folder)
        return false;
    return std::any_of(folderFile->folder->folderPermissions.cbegin(), folderFile->folder->folderPermissions.cend(),
                       [&](const auto &permission) {
                           return permission.entityId == userId && permission.permissionType == QLatin1String("viewer");
                       });
}

bool DesktopKnowledgeScreenState::acceptsFileDrops() const
{
    return state().isAllSection() && !isCurrentFolderViewer();
}

// --- Loading

void DesktopKnowledgeScreenState::fetchData(bool silent)
{
    if (!container())
        return;
    // A load the user caused replaces the rows, so the selection ends first. A silent one, such as
    // the poll's or the reload after sharing, leaves the selection as it is.
    if (!silent && isSelectionMode())
        exitSelectionMode();
    list().loadFiltered(sortKey(), sortOrder(), kPageSize, silent);
}

QString DesktopKnowledgeScreenState::sortKey() const
{
    return sortKeyOf(state().sortBy);
}

QString DesktopKnowledgeScreenState::sortOrder() const
{
    return state().sortAscending ? QStringLiteral("asc") : QStringLiteral("desc");
}

void DesktopKnowledgeScreenState::loadMoreData()
{
    if (container())
        list().loadNextFiltered(sortKey(), sortOrder(), kPageSize);
}

void DesktopKnowledgeScreenState::onScrolled(double contentY, double contentHeight, double viewHeight)
{
    // A content height of 0 would pass the distance test below at once and ask for a further page
    // before there is anything to scroll.
    if (!state().isAllSection() || contentHeight <= 0)
        return;
    // With content 3000 high in a view of 800 the end is at 2200, and loading starts
    // kLoadMoreDistance before it. A list shorter than its view passes at contentY 0, so it asks
    // for more too.
    if (contentY >= contentHeight - viewHeight - kLoadMoreDistance)
        loadMoreData();
}

void DesktopKnowledgeScreenState::followList()
{
    // A row the keyboard stood on may have gone with the list.
    const int count = int(currentList().size());
    // Focus on row 7 of a list that now has 5 rows moves to row 4. An empty list gives -1, the
    // value for no focus.
    if (state().focusedIndex >= count)
        update([&](DesktopKnowledgeScreenUIModel &next) { next.focusedIndex = count - 1; });
    Q_EMIT listChanged();
    // Called on list changes because the new rows decide whether the poll is still needed.
    updateProcessingPoll();
}

// The rule differs by kind: a folder counts with a status of any text, the same test
// onFolderSelected uses to refuse it, while a file counts only when it is "processing". In a
// search the results are looked at, not the folder's list.
bool DesktopKnowledgeScreenState::hasProcessingItems() const
{
    return std::any_of(currentList().cbegin(), currentList().cend(), [](const models::KnowledgeDataResponse &item) {
        return item.isFolder() ? !item.status.isEmpty() : item.status == QLatin1String("processing");
    });
}

bool DesktopKnowledgeScreenState::isPolling() const
{
    return m_pollTimer && m_pollTimer->isActive();
}

// Starts or stops the poll to match the active application, the section and the rows. It can be
// called at any time: a poll that should go on keeps its timer, so the list change caused by its
// own fetch does not restart the interval.
void DesktopKnowledgeScreenState::updateProcessingPoll()
{
    const bool shouldRun = state().isAppActive && state().isAllSection() && hasProcessingItems();
    if (!shouldRun) {
        m_pollTimer.reset();
        return;
    }
    if (m_pollTimer || !container())
        return;
    m_pollTimer = container()->clock().createTimer();
    m_pollTimer->setSingleShot(false);
    // Rows are checked again at the tick because opening a folder changes currentList without
    // calling updateProcessingPoll.
    connect(m_pollTimer.get(), &core::ClockTimer::timeout, this, [this] {
        if (!hasProcessingItems()) {
            m_pollTimer.reset();
            return;
        }
        // Silent, so a selection survives the reload that comes with the interval.
        fetchData(true);
    });
    m_pollTimer->start(kPollIntervalMs);
}

void DesktopKnowledgeScreenState::setAppActive(bool active)
{
    // The state is written first because updateProcessingPoll reads it. Coming back to the
    // application starts a new timer, so the first poll is a full interval away.
    update([&](DesktopKnowledgeScreenUIModel &next) { next.isAppActive = active; });
    updateProcessingPoll();
}

// Leaves a search and the selection before switching. Other sections also go back to the top
// level, so a later return to "All Files" starts there; choosing "All Files" itself keeps an open
// folder.
void DesktopKnowledgeScreenState::onSectionSelected(const QString &section)
{
    if (isSearchResultMode())
        leaveSearch();
    endSelection();
    if (section != DesktopKnowledgeScreenUIModel::kAll)
        standIn(std::nullopt, {});
    update([&](DesktopKnowledgeScreenUIModel &next) { next.selectedSection = section; });
    // The tag filter lasts only within the tags section. It is cleared before fetchData, which
    // would otherwise load with the old tags.
    if (section != kTags && container())
        filters().changeList([](KnowledgeFilter &filter) { filter.tags.clear(); });
    if (section == DesktopKnowledgeScreenUIModel::kAll)
        fetchData();
    updateProcessingPoll();
}

// Sets the section directly. Going through onSectionSelected would leave a result view and load
// the folder list in place of the tagged items asked for here.
void DesktopKnowledgeScreenState::handleViewItemsFromTag(const QString &tagId)
{
    if (!container())
        return;
    list().searchTagged(tagId);
    endSelection();
    update([&](DesktopKnowledgeScreenUIModel &next) {
        next.selectedSection = DesktopKnowledgeScreenUIModel::kAll;
        next.searchViewStatuses.clear();
    });
    updateProcessingPoll();
}

void DesktopKnowledgeScreenState::onItemsRestored()
{
    // The whole tree is loaded again, since the caller does not say which folders came back or
    // where they belong.
    if (DesktopFolderPanelState *panel = folderPanel())
        panel->reloadTree();
}

// --- Other destinations' requests

void DesktopKnowledgeScreenState::watchNavigation()
{
    auto &navigation = container()->get<DesktopNavigationProvider>();
    // Remembers the request count as it stands, so only later requests are acted on by the
    // handler. One already waiting is taken by started() through consumePendingDriveFolder.
    m_seenDriveTrigger = navigation.state().pendingDriveFolderTrigger;
    connect(&navigation, &DesktopNavigationProvider::stateChanged, this, [this, &navigation] {
        // The provider reports its other changes through the same signal; comparing the count
        // keeps those from opening a folder again.
        const int trigger = navigation.state().pendingDriveFolderTrigger;
        if (trigger == m_seenDriveTrigger)
            return;
        m_seenDriveTrigger = trigger;
        // Queued because consuming the request changes this same provider. It runs once the
        // current signal has reached its other receivers, not in the middle of it.
        if (navigation.state().pendingDriveFolderId)
            QMetaObject::invokeMethod(this, &DesktopKnowledgeScreenState::consumePendingDriveFolder, Qt::QueuedConnection);
    });
    // "Drive" pressed again: from the trash, the tags or another section
    // back to all files.
    connect(&navigation, &DesktopNavigationProvider::destinationAskedAgain, this, [this](int destination) {
        if (destination != DesktopNavigationDestinations::Drive)
            return;
        // In "All Files" the open folder stays as it is; shownAgain is sent in both cases.
        if (!state().isAllSection())
            onSectionSelected(DesktopKnowledgeScreenUIModel::kAll);
        Q_EMIT shownAgain();
    });
}

void DesktopKnowledgeScreenState::consumePendingDriveFolder()
{
    auto &navigation = container()->get<DesktopNavigationProvider>();
    const std::optional<QString> folderId = navigation.state().pendingDriveFolderId;
    if (!folderId || folderId->isEmpty())
        return;
    // Cleared before the folder is opened, so a second queued call finds nothing and returns.
    navigation.clearPendingDriveFolder();
    if (!state().isAllSection())
        onSectionSelected(DesktopKnowledgeScreenUIModel::kAll);
    // Only the id is known, so the breadcrumb starts empty and the folder opens by id;
    // navigateToFolder then asks for its path.
    onFolderSelected(folderId);
}

// --- Navigation

void DesktopKnowledgeScreenState::onFolderSelected(const std::optional<QString> &folderId,
                                                   const std::optional<QString> &folderName,
                                                   const std::optional<models::KnowledgeDataResponse> &folderFile)
{
    // A folder with a status is still being extracted and is not opened. The check needs the
    // folder's item, so a call with only an id or a name goes straight on.
    if (folderFile && folderFile->isFolder() && !folderFile->status.isEmpty()) {
        container()->get<ToastHelper>().showError(kStillExtracting);
        return;
    }
    navigateToFolder(folderId, folderName, folderFile);
}

void DesktopKnowledgeScreenState::navigateToFolder(const std::optional<QString> &folderId,
                                                   const std::optional<QString> &folderName,
                                                   const std::optional<models::KnowledgeDataResponse> &folderFile)
{
    // Two empty values are equal, so asking for the top level while there does nothing either: no
    // fetch, and the selection stays.
    if (folderId == currentFolderId())
        return;
    endSelection();
    FolderBreadcrumb path;
    // With the name known the path grows by one: opening C from A / B gives A / B / C at once.
    // Without a name it stays empty and standIn opens the folder by id.
    if (folderId && folderName) {
        path = breadcrumb();
        path.append(FolderBreadcrumbFolder{*folderId, *folderName, folderFile, {}, {}, {}});
    }
    standIn(folderId, path);
    // The focused row was a position in the list just left.
    update([&](DesktopKnowledgeScreenUIModel &next) { next.focusedIndex = -1; });
    fetchData();
    // Asked for even when a path was built above, as that one only extends the breadcrumb shown
    // before.
    if (folderId)
        list().loadFolderPath(*folderId);
}

// An index of -1 means the top level. Otherwise the path is cut so that it ends in the tapped
// folder, which is then opened. An index that gives no path leaves the folder as it is and only
// loads again.
void DesktopKnowledgeScreenState::onBreadcrumbTap(int index)
{
    if (index == -1) {
        standIn(std::nullopt, {});
    } else if (const auto path = folder_breadcrumb::upTo(breadcrumb(), index)) {
        standIn(path->constLast().id, *path);
    } else {
        fetchData();
        return;
    }
    endSelection();
    update([&](DesktopKnowledgeScreenUIModel &next) { next.focusedIndex = -1; });
    fetchData();
}

void DesktopKnowledgeScreenState::onFolderSelectedFromTree(const QString &folderId)
{
    if (!state().isAllSection())
        onSectionSelected(DesktopKnowledgeScreenUIModel::kAll);
    // The tree names the top level with an empty id, while the navigation uses an absent one.
    if (folderId.isEmpty()) {
        onFolderSelectedFromTree(std::nullopt, FolderBreadcrumb());
        return;
    }
    // The panel knows the folders above this one, so the breadcrumb is right before anything
    // loads. Without a panel the folder opens by id.
    onFolderSelectedFromTree(folderId, m_panel ? m_panel->pathTo(folderId) : FolderBreadcrumb());
}

void DesktopKnowledgeScreenState::onFolderSelectedFromTree(const std::optional<QString> &folderId,
                                                           const FolderBreadcrumb &path)
{
    // From a search even the folder already open is opened again, since its list has to take the
    // place of the results. Outside a search that case returns early.
    if (isSearchResultMode())
        leaveSearch();
    else if (folderId == currentFolderId())
        return;
    endSelection();
    standIn(folderId, path);
    update([&](DesktopKnowledgeScreenUIModel &next) { next.focusedIndex = -1; });
    fetchData();
    if (folderId)
        list().loadFolderPath(*folderId);
}

void DesktopKnowledgeScreenState::onSort(const QString &columnKey)
{
    // The same column flips the direction, another one starts ascending: from "name" ascending,
    // "name" gives descending and "size" then gives ascending.
    update([&](DesktopKnowledgeScreenUIModel &next) {
        if (columnKey == next.sortBy) {
            next.sortAscending = !next.sortAscending;
        } else {
            next.sortBy = columnKey;
            next.sortAscending = true;
        }
    });
    // The folder list loads even behind search results, so both keep the same order.
    fetchData();
    // The results shown follow the arrows of their header too, their
    // filters kept.
    if (isSearchResultMode() && container())
        list().resortResults(sortKey(), sortOrder());
}

void DesktopKnowledgeScreenState::onSearch(const QString &text)
{
    // The text is stored as typed, spaces included, and only the request uses the trimmed form.
    // Clearing the box leaves the results; clearing it outside a search does nothing more.
    update([&](DesktopKnowledgeScreenUIModel &next) { next.searchText = text; });
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && isSearchResultMode()) {
        exitSearchResultMode();
        return;
    }
    if (trimmed.isEmpty() || !container())
        return;
    list().searchByName(trimmed, kPageSize);
}

void DesktopKnowledgeScreenState::onSourceChanged(const std::optional<QString> &value)
{
    changeFilter([&](KnowledgeFilter &filter) { filter.source = value; });
}

void DesktopKnowledgeScreenState::onTypeChanged(const std::optional<QString> &value)
{
    changeFilter([&](KnowledgeFilter &filter) { filter.type = value; });
}

void DesktopKnowledgeScreenState::onUpdatedChanged(const std::optional<QString> &value)
{
    changeFilter([&](KnowledgeFilter &filter) { filter.updated = value; });
}

void DesktopKnowledgeScreenState::onTagsChanged(const QStringList &tagIds)
{
    changeFilter([&](KnowledgeFilter &filter) { filter.tags = tagIds; });
}

// Changes a copy of the filter that belongs to what is shown, the results' or the list's, and
// hands it to applyFilter. Only the list case ends the selection and passes an order and page
// size.
void DesktopKnowledgeScreenState::changeFilter(const std::function<void(KnowledgeFilter &)> &change)
{
    if (!container())
        return;
    // Each header button changes one choice of the filter shown.
    const bool results = isSearchResultMode();
    KnowledgeFilter next = results ? filters().search() : filters().list();
    change(next);
    if (results) {
        list().applyFilter(KnowledgeListState::Shown::results, next);
        return;
    }
    if (isSelectionMode())
        exitSelectionMode();
    list().applyFilter(KnowledgeListState::Shown::list, next, KnowledgeListState::ListOrder{sortKey(), sortOrder(), kPageSize});
}

void DesktopKnowledgeScreenState::onStatusesChanged(const QStringList &statuses)
{
    if (!container())
        return;
    // Goes straight into the list's filter, and fetchData then reads it; the order of the two
    // lines matters.
    filters().changeList([&](KnowledgeFilter &filter) { filter.statuses = statuses; });
    fetchData();
}

// Brings the open path in line after the folder panel deleted or renamed something. With A / B / C
// open, deleting B or C goes to the top level, and renaming B only changes its name in the path.
void DesktopKnowledgeScreenState::onPanelContentRefreshNeeded(const std::optional<QString> &deletedFolderId,
                                                              const std::optional<QString> &renamedFolderId,
                                                              const std::optional<QString> &newFolderName)
{
    if (deletedFolderId
        && (currentFolderId() == deletedFolderId || folder_breadcrumb::contains(breadcrumb(), *deletedFolderId))) {
        standIn(std::nullopt, {});
        endSelection();
    }
    // Checked after the deletion, so it sees the path as that left it. The same folder stays open;
    // only the names change.
    if (renamedFolderId && newFolderName && folder_breadcrumb::contains(breadcrumb(), *renamedFolderId))
        standIn(currentFolderId(), folder_breadcrumb::renamed(breadcrumb(), *renamedFolderId, *newFolderName));
    fetchData();
}

void DesktopKnowledgeScreenState::renameOpenFolder(const QString &newName)
{
    FolderBreadcrumb path = breadcrumb();
    if (path.isEmpty())
        return;
    // The path keeps the folder's item: it carries the new name too.
    path.last().folderName = newName;
    if (path.last().folderFile)
        path.last().folderFile->originalFilename = newName;
    // The breadcrumb read above is a copy, so the new name takes effect only when it is handed
    // back here.
    standIn(currentFolderId(), path);
}

void DesktopKnowledgeScreenState::setPathFolderShared(const QString &folderId, bool shared)
{
    FolderBreadcrumb path = breadcrumb();
    bool changed = false;
    for (FolderBreadcrumbFolder &entry : path) {
        if (entry.id != folderId)
            continue;
        entry.isShared = shared;
        if (entry.folderFile)
            entry.folderFile->isKnowledgeShared = shared;
        changed = true;
    }
    // A folder outside the open path leaves the navigation alone and sends no change.
    if (changed)
        standIn(currentFolderId(), path);
}

void DesktopKnowledgeScreenState::showTopLevelAsLoaded()
{
    // Unlike a tap on the top of the breadcrumb, this starts no load: the top level's rows already
    // held are shown.
    standIn(std::nullopt, {});
    endSelection();
}

void DesktopKnowledgeScreenState::onDividerDelta(double distance)
{
    update([&](DesktopKnowledgeScreenUIModel &next) {
        // The distance is added to the current width, so it is the step since the last call and
        // not the whole drag. Movement past a limit is not stored, so the divider follows at once
        // when dragged back.
        next.folderPanelWidth = std::clamp(next.folderPanelWidth + distance, kMinPanelWidth, kMaxPanelWidth);
    });
}

void DesktopKnowledgeScreenState::refreshFolderPanel(const std::optional<QString> &refreshChildrenOf,
                                                     const std::optional<QString> &removed,
                                                     const QStringList &removedIds, bool silent)
{
    if (m_panel)
        m_panel->refreshFolders(refreshChildrenOf, removed, removedIds, silent);
}

// --- Selection

void DesktopKnowledgeScreenState::endSelection()
{
    // Cleared before exitSelectionMode, so followSelection finds nothing left to clear and makes
    // no second update.
    update([](DesktopKnowledgeScreenUIModel &next) {
        next.lastClickedIndex.reset();
        next.rangeBaseIds.clear();
    });
    if (container())
        selection().exitSelectionMode();
}

QStringList DesktopKnowledgeScreenState::getCurrentFileIds() const
{
    QStringList ids;
    ids.reserve(currentList().size());
    for (const auto &item : currentList())
        ids.append(item.id);
    return ids;
}

std::optional<int> DesktopKnowledgeScreenState::getFileIndexById(const QString &id) const
{
    const auto &list = currentList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return int(i);
    }
    return std::nullopt;
}

// Starts a selection with one row. Its position becomes the anchor for Shift clicks, and
// rangeBaseIds holds what a later range is added to.
void DesktopKnowledgeScreenState::enterSelectionMode(const QString &id)
{
    const std::optional<int> index = getFileIndexById(id);
    select(true, selection_id_set_ops::enter(id));
    update([&](DesktopKnowledgeScreenUIModel &next) {
        next.lastClickedIndex = index;
        next.rangeBaseIds = QStringList{id};
    });
}

void DesktopKnowledgeScreenState::exitSelectionMode()
{
    endSelection();
}

void DesktopKnowledgeScreenState::toggleSelection(const QString &id)
{
    const QStringList selected = selection_id_set_ops::toggle(selectedIds(), id);
    // The anchor is the last id of the new selection, not always the row clicked: taking c out of
    // a, b, c moves it to b. Taking out the only id leaves no anchor and ends selection mode.
    const std::optional<int> anchor = selected.isEmpty() ? std::nullopt : getFileIndexById(selected.constLast());
    select(!selected.isEmpty(), selected);
    update([&](DesktopKnowledgeScreenUIModel &next) {
        next.lastClickedIndex = anchor;
        next.rangeBaseIds = selected;
    });
}

bool DesktopKnowledgeScreenState::selectAllVisibleRows()
{
    const QString &section = state().selectedSection;
    // These sections refuse, so the key does not select rows of the file list behind them.
    if (section == kTrash || section == kTags || section == kRagProgress || section == kReview)
        return false;
    const QStringList ids = getCurrentFileIds();
    if (ids.isEmpty())
        return false;
    select(true, ids);
    update([&](DesktopKnowledgeScreenUIModel &next) {
        next.rangeBaseIds = ids;
        // With 5 rows the anchor becomes 4, the last row. As the base already holds all ids, a
        // following Shift click takes none away.
        next.lastClickedIndex = int(ids.size()) - 1;
    });
    return true;
}

// Keeps the selection as it was before and after the click. A double click begins with a click
// that already changes the selection, and onFileDoubleClick uses this record to undo that change.
void DesktopKnowledgeScreenState::onFileTap(const QString &id, bool multiSelectPressed, bool shiftHeld)
{
    ClickedSelection click{.id = id,
                           .wasSelectionMode = isSelectionMode(),
                           .selectedIdsBefore = selectedIds(),
                           .lastClickedIndexBefore = state().lastClickedIndex,
                           .rangeBaseIdsBefore = state().rangeBaseIds};
    applyFileTap(id, multiSelectPressed, shiftHeld);
    click.isSelectionModeAfter = isSelectionMode();
    click.selectedIdsAfter = selectedIds();
    m_lastClick = std::move(click);
}

void DesktopKnowledgeScreenState::onFileDoubleClick(const QString &id)
{
    // Taken out as it is read, so one click can be undone only once.
    const std::optional<ClickedSelection> click = std::exchange(m_lastClick, std::nullopt);
    // Only the click on this row that nothing has changed the selection
    // after: any other is no part of this double click.
    if (click && click->id == id && isSelectionMode() == click->isSelectionModeAfter
        && selectedIds() == click->selectedIdsAfter) {
        // With a and b selected, a double click on c first selects c alone; this brings a and b
        // back before c opens.
        select(click->wasSelectionMode, click->selectedIdsBefore);
        update([&](DesktopKnowledgeScreenUIModel &next) {
            next.lastClickedIndex = click->lastClickedIndexBefore;
            next.rangeBaseIds = click->rangeBaseIdsBefore;
        });
    }
    onFileDoubleTap(id);
}

void DesktopKnowledgeScreenState::applyFileTap(const QString &id, bool multiSelectPressed, bool shiftHeld)
{
    // Shift wins over the multi-select key, but only once a selection exists. Without one it falls
    // through, and the click counts as if Shift were not held. Shift may come from the click
    // itself or from the tracked key.
    if ((shiftHeld || state().isShiftPressed) && isSelectionMode()) {
        handleShiftClick(id);
        return;
    }
    if (multiSelectPressed) {
        if (isSelectionMode())
            toggleSelection(id);
        else
            enterSelectionMode(id);
        return;
    }
    // A plain click on the only selected row takes the selection away; on one of several it falls
    // through and leaves just that row selected.
    if (isSelectionMode() && selectedIds() == QStringList{id}) {
        exitSelectionMode();
        return;
    }
    const std::optional<int> index = getFileIndexById(id);
    select(true, selection_id_set_ops::enter(id));
    update([&](DesktopKnowledgeScreenUIModel &next) {
        next.lastClickedIndex = index;
        next.rangeBaseIds = QStringList{id};
        // The focus follows a plain click so that the arrow keys go on from this row.
        if (index)
            next.focusedIndex = *index;
    });
}

void DesktopKnowledgeScreenState::handleShiftClick(const QString &id)
{
    const std::optional<int> clicked = getFileIndexById(id);
    const std::optional<int> anchor = state().lastClickedIndex;
    // Without an anchor, or with a row that is not listed, there is no range to build, so the
    // click toggles the one row.
    if (!clicked || !anchor) {
        toggleSelection(id);
        return;
    }
    const std::optional<QStringList> range = getShiftClickIds(*clicked, getCurrentFileIds(), *anchor);
    if (!range)
        return;
    // Starts from the base and not from the current selection, so a second Shift click replaces
    // the first range. In rows a to e with b as base and anchor, Shift on e selects b to e, and
    // Shift on c then leaves b and c. Anchor and base stay unchanged for that.
    QStringList selected = state().rangeBaseIds;
    for (const QString &rangeId : *range)
        selected = selection_id_set_ops::add(selected, rangeId);
    select(true, selected);
}

void DesktopKnowledgeScreenState::onFileLongPress(const QString &id)
{
    // Within a selection a long press changes nothing, so it cannot replace the rows already
    // chosen.
    if (!isSelectionMode())
        enterSelectionMode(id);
}

void DesktopKnowledgeScreenState::onFileDoubleTap(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!item)
        return;
    if (!item->isFolder()) {
        previewFile(id);
        return;
    }
    // Copied because item points into the results, which leaving the search may replace.
    const models::KnowledgeDataResponse folder = *item;
    if (isSearchResultMode()) {
        // The folder opens from the top, its path loaded from the service.
        leaveSearch();
        // Without this the folder would be appended to the path that was open before the search,
        // where it may not belong.
        standIn(std::nullopt, {});
    }
    onFolderSelected(folder.folderId, folder.originalFilename, folder);
}

// Tells a click that follows the end of a drag within kJustAfterDragMs from a real one. The
// monotonic time is used so that a change of the system clock does not matter.
bool DesktopKnowledgeScreenState::isJustAfterDrag() const
{
    return m_lastDragEndedAt && container()
        && container()->clock().monotonicMs() - *m_lastDragEndedAt < kJustAfterDragMs;
}

void DesktopKnowledgeScreenState::markDragEnded()
{
    if (container())
        m_lastDragEndedAt = container()->clock().monotonicMs();
}

void DesktopKnowledgeScreenState::onListBackgroundClicked()
{
    // Letting go of a drag over the empty area can arrive as a click; the check keeps that from
    // ending the selection.
    if (isSelectionMode() && !isJustAfterDrag())
        exitSelectionMode();
}

// --- Keyboard

void DesktopKnowledgeScreenState::setShiftPressed(bool pressed)
{
    update([&](DesktopKnowledgeScreenUIModel &next) { next.isShiftPressed = pressed; });
}

void DesktopKnowledgeScreenState::moveFocus(int delta)
{
    const int count = int(currentList().size());
    if (count == 0 || !state().isAllSection())
        return;
    const int from = state().focusedIndex;
    // In 10 rows without a focus, down starts at 0 and up at 9. From row 8 a step of 5 stops at 9;
    // the focus does not wrap around.
    const int to = from < 0 ? (delta > 0 ? 0 : count - 1) : std::clamp(from + delta, 0, count - 1);
    update([&](DesktopKnowledgeScreenUIModel &next) { next.focusedIndex = to; });
}

void DesktopKnowledgeScreenState::openFocused()
{
    const int index = state().focusedIndex;
    // The list may have switched since the focus was set, so the index is checked against the
    // current one.
    if (index < 0 || index >= currentList().size())
        return;
    onFileDoubleTap(currentList().at(index).id);
}

void DesktopKnowledgeScreenState::toggleFocusedSelection()
{
    const int index = state().focusedIndex;
    if (index < 0 || index >= currentList().size())
        return;
    const QString id = currentList().at(index).id;
    if (isSelectionMode())
        toggleSelection(id);
    else
        enterSelectionMode(id);
}

// Asks to trash the selected rows, in the order of the list. Selected ids that are not among the
// rows shown are left out.
void DesktopKnowledgeScreenState::requestDelete()
{
    if (!state().isAllSection())
        return;
    QList<KnowledgeDragData> items;
    for (const auto &item : currentList()) {
        if (selectedIds().contains(item.id))
            items.append(payloadOf(item));
    }
    const int focused = state().focusedIndex;
    // The focused row is used only when no selected row was found, so a selection takes precedence
    // over the focus.
    if (items.isEmpty() && focused >= 0 && focused < currentList().size())
        items.append(payloadOf(currentList().at(focused)));
    if (!items.isEmpty())
        askToTrash(items);
}

// --- Drag and drop

KnowledgeDragData DesktopKnowledgeScreenState::payloadOf(const models::KnowledgeDataResponse &item) const
{
    // The id names the row, while folderId or documentId names what is moved or deleted. A file
    // without a document id gets neither, and dragMove then finds nothing to move.
    KnowledgeDragData payload;
    payload.id = item.id;
    payload.isFolder = item.isFolder();
    if (item.isFolder())
        payload.folderId = item.folderId;
    else if (!item.documentId.isEmpty())
        payload.documentId = item.documentId;
    payload.name = item.originalFilename;
    return payload;
}

QString DesktopKnowledgeScreenState::signedInUserId() const
{
    return container() ? container()->get<CacheAuth>().userInfo().idText() : QString();
}

QDateTime DesktopKnowledgeScreenState::now() const
{
    return container() ? container()->clock().now() : QDateTime::currentDateTime();
}

void DesktopKnowledgeScreenState::handleRetryRag(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    // Folders have no processing of their own to repeat here; only a listed file goes on.
    if (!container() || !item || item->isFolder())
        return;
    list().retryProcessingInPlace(id, item->documentId);
}

QVariantMap DesktopKnowledgeScreenState::dragPayload(const QString &id) const
{
    const models::KnowledgeDataResponse *item = itemById(id);
    return item ? payloadOf(*item).toMap() : QVariantMap();
}

void DesktopKnowledgeScreenState::handleDragMove(const QVariant &payload, const QString &targetFolderId)
{
    const std::optional<KnowledgeDragData> data = payloadFrom(payload);
    if (!data) {
        // The drag has ended even if its payload cannot be read, so the click that may follow it
        // is still recognised. In the other case dragMove does this.
        markDragEnded();
        return;
    }
    dragMove(*data, targetFolderId);
}

void DesktopKnowledgeScreenState::handleDragMoveToRoot(const QVariant &payload)
{
    const std::optional<KnowledgeDragData> data = payloadFrom(payload);
    if (!data) {
        markDragEnded();
        return;
    }
    dragMove(*data, std::nullopt);
}

void DesktopKnowledgeScreenState::dragMove(const KnowledgeDragData &payload, const std::optional<QString> &target)
{
    markDragEnded();
    const QStringList selected = selectedIds();
    // Dragging one of several selected rows moves them all. Dragging a row outside the selection
    // moves that row alone, and a folder without a row id, as from the tree, never counts as part
    // of the selection.
    if (isSelectionMode() && selected.size() > 1 && payload.id && selected.contains(*payload.id)) {
        bulkDragMove(target);
        return;
    }
    if (payload.documentIds().isEmpty() && payload.folderIds().isEmpty())
        return;
    const QString folderId = payload.isFolder ? payload.folderId.value_or(QString()) : QString();
    if (target) {
        // Dropped on itself: nothing happens, and no message is shown.
        if (payload.isFolder && payload.folderId == target)
            return;
        // Refused before any request: the target lies inside the dragged folder.
        if (!folderId.isEmpty() && m_panel && m_panel->isSelfOrDescendant(folderId, *target)) {
            // The panel knows only the loaded part of the tree. A target further down passes this
            // check, and an error naming a descendant or a circular move then gives the same text
            // through mapMoveError.
            container()->get<ToastHelper>().showError(kIntoItself);
            Q_EMIT moveFinished(false);
            return;
        }
    }
    KnowledgeDrop drop{payload.documentIds(), payload.folderIds(), target, {}, false, true};
    // A folder dragged from the tree may have no row id; itemIds then stays empty.
    if (payload.id)
        drop.itemIds.append(*payload.id);
    moveDrop(std::move(drop), [this, folderId, target] {
        if (!folderId.isEmpty() && target) {
            // Into a folder: one silent refresh takes the folder from its old place and loads the
            // target's subfolders.
            refreshFolderPanel(target, folderId, {}, true);
        } else if (!folderId.isEmpty()) {
            // To the top level there is no target to refresh, so the folder is removed first and
            // the top level is then loaded by the call below. Moving a file leaves the panel
            // alone.
            refreshFolderPanel(std::nullopt, folderId, {}, false);
            // The panel's top level again.
            refreshFolderPanel(std::nullopt, std::nullopt, {}, false);
        }
        movedAway();
    });
}

void DesktopKnowledgeScreenState::bulkDragMove(const std::optional<QString> &target)
{
    const QStringList selected = selectedIds();
    if (selected.isEmpty())
        return;
    KnowledgeDrop drop{{}, {}, target, selected, currentFolderId().has_value(), false};
    for (const auto &item : currentList()) {
        if (!selected.contains(item.id))
            continue;
        const KnowledgeDragData payload = payloadOf(item);
        drop.documentIds += payload.documentIds();
        for (const QString &folderId : payload.folderIds()) {
            // The target may be one of the selected folders: dropping A and B on B moves only A.
            // With no target this holds for all folders.
            if (folderId != target)
                drop.folderIds.append(folderId);
        }
    }
    if (drop.documentIds.isEmpty() && drop.folderIds.isEmpty())
        return;
    // Taken before the drop is moved away below, since the callback still needs the ids.
    const QStringList folderIds = drop.folderIds;
    moveDrop(std::move(drop), [this, folderIds, target] {
        if (!folderIds.isEmpty() && target) {
            refreshFolderPanel(target, std::nullopt, folderIds, true);
        } else if (!folderIds.isEmpty()) {
            refreshFolderPanel(std::nullopt, std::nullopt, folderIds, false);
            refreshFolderPanel(std::nullopt, std::nullopt, {}, false);
        }
        movedAway();
    });
}

// Starts the move and calls `moved` only on success. A failure shows the mapped reason, sends
// moveFinished(false) and leaves the selection; on success the callbacks end in movedAway, which
// sends true.
void DesktopKnowledgeScreenState::moveDrop(KnowledgeDrop drop, std::function<void()> moved)
{
    container()->get<KnowledgeItemActions>().startMoveDropped(
        std::move(drop), whileAlive([this, moved = std::move(moved)](const KnowledgeActionOutcome &outcome) {
            ToastHelper &toasts = container()->get<ToastHelper>();
            if (!outcome.succeeded) {
                const QString reason = outcome.message;
                toasts.showError(desktop_knowledge::mapMoveError(reason.isEmpty() ? std::nullopt : std::optional(reason)));
                Q_EMIT moveFinished(false);
                return;
            }
            toasts.showSuccess(kMoveCompleted, AppAssets::init().checkIcon().path);
            moved();
        }));
}

void DesktopKnowledgeScreenState::movedAway()
{
    // The rows went and the selection ended with the move; its Shift anchor goes too.
    endSelection();
    Q_EMIT moveFinished(true);
}

void DesktopKnowledgeScreenState::handleDragToTrash(const QVariant &payload)
{
    markDragEnded();
    const std::optional<KnowledgeDragData> data = payloadFrom(payload);
    // Works on the dragged item alone and does not look at the selection.
    if (!data || (data->documentIds().isEmpty() && data->folderIds().isEmpty()))
        return;
    askToTrash({*data});
}

void DesktopKnowledgeScreenState::askToTrash(const QList<KnowledgeDragData> &items)
{
    const DeleteConfig config = DeleteConfig::forMode(DeleteMode::moveToTrash, int(items.size()));
    // One item is named in the question, several get the general text. Passing both values to a
    // single arg call matters: a file name that contains "%2" is not filled in a second time.
    const QString message = items.size() == 1
                                ? QStringLiteral("\"%1\" %2").arg(items.constFirst().name, config.message)
                                : config.message;
    // The items are captured by value, so the answer acts on what was asked about even if the list
    // has changed meanwhile.
    container()->get<DialogHost>().showDeleteConfirmation(
        config.title, message, config.confirmLabel, whileAlive([this, items] { trashItems(items); }), {});
}

void DesktopKnowledgeScreenState::trashItems(const QList<KnowledgeDragData> &items)
{
    const DeleteConfig config = DeleteConfig::forMode(DeleteMode::moveToTrash, int(items.size()));
    KnowledgeDeletion deletion{.listed = currentList(), .on = {.inFolder = currentFolderId().has_value()}, .settle = true};
    for (const auto &item : items) {
        deletion.categories.documentIds += item.documentIds();
        deletion.categories.folderIds += item.folderIds();
        if (item.id)
            deletion.itemIds.append(*item.id);
    }
    // An item without a row id came from the tree. Two items with one id between them give true
    // here.
    const bool treeFolders = deletion.itemIds.size() < items.size();
    const QStringList folderIds = deletion.categories.folderIds;
    container()->get<KnowledgeItemActions>().startDeleteListed(
        std::move(deletion), whileAlive([this, config, treeFolders, folderIds](const KnowledgeActionOutcome &outcome) {
            // Failed document ids count as a failure even if the outcome succeeded as a whole. The
            // selection stays in that case.
            if (!outcome.succeeded || !outcome.failedDocumentIds.isEmpty()) {
                container()->get<ToastHelper>().showError(config.failureMessage);
                Q_EMIT moveFinished(false);
                return;
            }
            container()->get<ToastHelper>().showSuccess(config.successMessage);
            // A folder of the tree has no row of its own here.
            if (treeFolders)
                fetchData(true);
            // The panel holds only folders, so deleting files does not refresh it.
            if (!folderIds.isEmpty())
                refreshFolderPanel(std::nullopt, std::nullopt, folderIds, false);
            exitSelectionMode();
            Q_EMIT moveFinished(true);
        }));
}

bool DesktopKnowledgeScreenState::onFileDragMove(const QVariant &internalPayload, bool hasUrls)
{
    // The drive's own payload wins over urls carried by the same drag, so moving a row is never
    // taken for an upload.
    const bool internal = payloadFrom(internalPayload).has_value();
    const bool take = !internal && hasUrls && acceptsFileDrops();
    update([&](DesktopKnowledgeScreenUIModel &next) { next.isFileDragOver = take; });
    return take;
}

void DesktopKnowledgeScreenState::onFileDragExit()
{
    update([&](DesktopKnowledgeScreenUIModel &next) { next.isFileDragOver = false; });
}

void DesktopKnowledgeScreenState::uploadDroppedFiles(const QList<QUrl> &urls)
{
    // Comes before the checks, so the highlight goes even when the drop is refused.
    onFileDragExit();
    if (!acceptsFileDrops())
        return;
    QStringList paths;
    QStringList folders;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        // Links are left out before isDir is asked, as isDir follows a link to a directory.
        if (!info.exists() || info.isSymLink())
            continue;
        (info.isDir() ? folders : paths).append(path);
    }
    if (!paths.isEmpty())
        startFileUpload(paths, !currentFolderId().has_value());
    // Each dropped folder is uploaded as a picked one.
    if (!folders.isEmpty())
        run(uploadDroppedFolders(folders), [] {});
}

// Takes the list by value because the coroutine can outlive the caller's own. Folders are handled
// one after another, not at once.
QCoro::Task<void> DesktopKnowledgeScreenState::uploadDroppedFolders(QStringList folders)
{
    for (const QString &folder : folders) {
        // The next folder is asked about only while the drive is still there.
        if (!co_await guarded(uploadFolderAt(folder, false)))
            co_return;
    }
}

void DesktopKnowledgeScreenState::openShareDialog(const QString &id)
{
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!item || !container())
        return;
    // Folders are shared by folder id and files by document id. The reload compares with the same
    // id, so a change to another item loads nothing.
    const QString shareId = item->isFolder() ? item->folderIdText() : item->documentId;
    ShareDialogController &dialog = container()->get<ShareDialogController>();
    const auto reload = [this, shareId](const QStringList &ids) {
        if (ids.contains(shareId))
            fetchData(true);
    };
    // One reload hook per screen, whatever the number of dialogs opened.
    disconnect(&dialog, nullptr, this, nullptr);
    // The disconnect above removes all connections from the dialog to this screen, so a further
    // one has to be made again here as well.
    connect(&dialog, &ShareDialogController::shared, this, reload);
    connect(&dialog, &ShareDialogController::permissionRemoved, this, reload);
    dialog.show(shareId, item->originalFilename);
}

void DesktopKnowledgeScreenState::openSharedFolder(const QString &folderId, const QString &name)
{
    if (folderId.isEmpty())
        return;
    endSelection();
    // The section is set directly because onSectionSelected would load the top level first. The
    // tags are cleared before the folder opens, as its load reads the filter.
    update([&](DesktopKnowledgeScreenUIModel &next) { next.selectedSection = DesktopKnowledgeScreenUIModel::kAll; });
    if (container())
        filters().changeList([](KnowledgeFilter &filter) { filter.tags.clear(); });
    onFolderSelected(folderId, name);
    updateProcessingPoll();
}

} // namespace kestrum
