/*
 * Starts the loads the knowledge screens ask for and leaves the results with the providers that
 * hold the lists. Most methods fill in a load and hand the provider's task to run. Loads that
 * replace one another share a lane, where a newer one overtakes the older: one lane for searches,
 * one for reloads and sorting, one for folder paths and one for opened files. The folder shown is
 * read from the navigation when a method is called, so a step into a folder has to be stored there
 * before its load is asked for.
 */
#include "pages/knowledge/knowledge_list_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_item_permissions.h"
#include "pages/knowledge/search_result_provider.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "services/analytics/analytics_service.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"

namespace kestrum {

KnowledgeListState::KnowledgeListState(core::Container &container, QObject *parent)
    : core::NotifierBase(container, core::Scope::Workspace, parent)
    , m_container(container)
{
}

// Defined here, where DesktopKnowledgeApi is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
KnowledgeListState::~KnowledgeListState() = default;

KnowledgeProvider &KnowledgeListState::knowledge() const
{
    return KnowledgeProvider::fileList(m_container);
}

// No value stands for the top level of the drive.
std::optional<QString> KnowledgeListState::shownFolderId() const
{
    return m_container.get<FolderNavigationNotifier>().state().currentFolderId();
}

// --- The drive's list

void KnowledgeListState::reloadShown()
{
    run(m_refreshLane, knowledge().refreshCurrentView(shownFolderId()), [this] { Q_EMIT reloadLoaded(); });
}

void KnowledgeListState::openShownFolderNewestFirst()
{
    knowledge().clearFileDataFilter();
    knowledge().setSearchQuery(std::nullopt);
    // Shares the lane of reloadShown, so a reload still on its way for the folder just left cannot
    // finish over this one.
    run(m_refreshLane, knowledge().fetchWithDefaultSort(shownFolderId()), [] {});
}

// The first page and the later ones are both built here, so they carry the same stored filters.
// The folder and the current time are read anew at each call.
KnowledgeListLoad KnowledgeListState::filteredLoad(int page, const QString &sort, const QString &order, int take) const
{
    // Comma alone, as the desktop's filters send them.
    return KnowledgeListLoad::filtered(m_container.get<KnowledgeFilterProvider>().list(), u",", m_container.clock().now(),
                                       page, take, shownFolderId(), sort, order);
}

void KnowledgeListState::loadFiltered(const QString &sort, const QString &order, int take, bool silent)
{
    KnowledgeListLoad load = filteredLoad(1, sort, order, take);
    load.silent = silent;
    run(knowledge().fetchKnowledgeList(load), [] {});
}

void KnowledgeListState::loadNextFiltered(const QString &sort, const QString &order, int take)
{
    const FileListScreenUIModel &list = knowledge().state();
    // A view near its end can ask several times; without this check the same page would be
    // requested twice.
    if (list.isLoading || list.isLoadingMore)
        return;
    const bool inFolder = shownFolderId().has_value();
    if (!(inFolder ? list.hasMoreDataInFolder : list.hasMoreData))
        return;
    // The open folder and the top level count their pages apart: with currentPageInFolder at 2, a
    // folder asks for page 3 whatever the top level has reached.
    KnowledgeListLoad load = filteredLoad((inFolder ? list.currentPageInFolder : list.currentPage) + 1, sort, order, take);
    load.isLoadingMore = true;
    run(knowledge().fetchKnowledgeList(load), [] {});
}

void KnowledgeListState::resortList(const QString &sort, const QString &order)
{
    run(m_refreshLane, knowledge().resort(shownFolderId(), sort, order), [] {});
}

void KnowledgeListState::clearListFilters(bool inShownFolder)
{
    // At the top level shownFolderId is empty as well, so both values of the flag then lead to the
    // same reload.
    run(knowledge().clearAllFilters(inShownFolder ? shownFolderId() : std::nullopt), [] {});
}

// --- Filters

void KnowledgeListState::applyFilter(Shown shown, const KnowledgeFilter &filter, const std::optional<ListOrder> &order)
{
    KnowledgeFilterProvider &filters = m_container.get<KnowledgeFilterProvider>();
    if (shown == Shown::results) {
        // The search has no status filter.
        filters.changeSearch([&](KnowledgeFilter &next) {
            // Copied field by field, so that a status held in the search filter is not overwritten
            // by the one passed in.
            next.source = filter.source;
            next.type = filter.type;
            next.updated = filter.updated;
            next.tags = filter.tags;
        });
        run(m_container.get<SearchResultProvider>().applyFilters(), [] {});
        return;
    }
    // Stored before the load starts, because loadFiltered builds its request from the provider's
    // filter and not from the argument.
    filters.changeList([&](KnowledgeFilter &next) { next = filter; });
    if (order)
        loadFiltered(order->sort, order->order, order->take, false);
    else
        run(knowledge().applyFilters(shownFolderId()), [] {});
}

void KnowledgeListState::clearFilters(Shown shown)
{
    if (shown == Shown::results)
        run(m_container.get<SearchResultProvider>().clearAllFilters(), [] {});
    else
        clearListFilters(true);
}

// --- Search

void KnowledgeListState::searchAsTyped(const QString &query)
{
    // A copy taken before the query is stored: the load below uses the source, type and sort as
    // they stood at the call, whatever setSearchQuery does to the state.
    const FileListScreenUIModel model = knowledge().state();
    knowledge().setSearchQuery(query.isEmpty() ? std::nullopt : std::optional(query));
    if (query.isEmpty())
        return;
    // Only the length of the text is logged, not the text itself.
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("knowledge_search_performed"),
                                                 {{QStringLiteral("query_length"), qint64(query.size())}});
    KnowledgeListLoad load;
    load.page = 1;
    load.take = kResultsPageSize;
    load.keyword = query;
    load.type = model.selectedSource;
    load.fileTypeGroup = model.selectedType;
    load.parentId = shownFolderId();
    load.sort = model.sort;
    load.order = model.order;
    load.forFilter = true;
    // Each keystroke takes the lane over: after "re" and then "rep", a late answer for "re" is
    // dropped.
    run(m_searchLane, knowledge().fetchKnowledgeList(load), [] {});
}

void KnowledgeListState::searchByName(const QString &query, int take)
{
    // Source, type and sort stay at the load's defaults, and forFilter is left unset, unlike in
    // searchAsTyped and searchQuick.
    KnowledgeListLoad load;
    load.page = 1;
    load.take = take;
    load.keyword = query;
    load.parentId = shownFolderId();
    run(m_searchLane, knowledge().fetchKnowledgeList(load), [] {});
}

void KnowledgeListState::searchAll(const QString &keyword)
{
    SearchResultLoad load;
    load.page = 1;
    load.take = kResultsPageSize;
    load.keyword = keyword;
    run(m_searchLane, m_container.get<SearchResultProvider>().fetchSearchResult(load), [] {});
}

void KnowledgeListState::searchTagged(const QString &tagId)
{
    SearchResultProvider &search = m_container.get<SearchResultProvider>();
    search.enterSearchResultMode(QString());
    // The tag is given twice: here as the filter the results hold as selected, and below in the
    // load, which is what this request itself names.
    search.setSelectedTags({tagId});
    SearchResultLoad load;
    load.page = 1;
    load.take = kResultsPageSize;
    load.tagsIds = tagId;
    run(m_searchLane, search.fetchSearchResult(load), [] {});
}

void KnowledgeListState::resortResults(const QString &sort, const QString &order)
{
    run(m_searchLane, m_container.get<SearchResultProvider>().resort(sort, order), [] {});
}

void KnowledgeListState::showResults(const QString &keyword)
{
    // The mode is entered before searchAll starts its load. That load takes the search lane, so a
    // dropdown search still on its way is overtaken.
    m_container.get<SearchResultProvider>().enterSearchResultMode(keyword);
    m_container.get<SelectionModeNotifier>().exitSelectionMode();
    searchAll(keyword);
}

void KnowledgeListState::leaveResults()
{
    knowledge().clearFileDataFilter();
    knowledge().setSearchQuery(std::nullopt);
    m_container.get<SearchResultProvider>().exitSearchResultMode();
}

void KnowledgeListState::searchQuick(const QString &query, const std::optional<QString> &parentId, int take)
{
    KnowledgeListLoad load;
    load.page = 1;
    load.take = take;
    load.keyword = query;
    load.parentId = parentId;
    load.forFilter = true;
    // Runs outside the search lane: it neither overtakes a search started there nor is overtaken
    // by one.
    run(knowledge().fetchKnowledgeList(load), [] {});
}

// --- Sharing

void KnowledgeListState::loadSharing(const QString &ids, std::function<void(bool)> then)
{
    run(sharingOf(ids, std::move(then)), [] {});
}

// The arguments are taken by value because the coroutine goes on after loadSharing has returned,
// when references to the caller's strings could be gone.
QCoro::Task<void> KnowledgeListState::sharingOf(QString ids, std::function<void(bool)> then)
{
    // Without the general access the second request is not sent and `then` is not called. It is
    // called once both requests came back, and may then still hear false.
    if (!co_await guarded(knowledge().fetchShareInformation(ids)))
        co_return;
    const auto loaded = co_await guarded(knowledge().fetchListUserShareKnowledge(ids));
    if (loaded && then)
        then(*loaded);
}

// --- The selection

SelectionItem KnowledgeListState::selectionItemOf(const models::KnowledgeDataResponse &item) const
{
    SelectionItem out;
    out.id = item.id;
    out.isFolder = item.isFolder();
    // Just one of the two ids is filled in, depending on the kind of item; `id` is set for both
    // kinds.
    if (out.isFolder)
        out.folderId = item.folderId;
    else
        out.documentId = item.documentId;
    out.limitedAccess = knowledge_item_rules::isViewer(drive_viewer::signedIn(m_container), item);
    return out;
}

// --- Any list shown

QCoro::Task<void> KnowledgeListState::reloadOf(Shown shown)
{
    // The three reloads are joined into one task so that refresh can tie its end signal to a
    // single run.
    if (shown == Shown::shared)
        co_await m_container.get<ShareWithMeProvider>().refresh();
    else if (shown == Shown::results)
        co_await m_container.get<SearchResultProvider>().refresh();
    else
        co_await knowledge().refreshCurrentView(shownFolderId());
}

void KnowledgeListState::refresh(Shown shown)
{
    // The spinner goes when the reload ends either way.
    const auto ended = [this] { Q_EMIT refreshEnded(); };
    run(reloadOf(shown), ended, [ended](const QString &) { ended(); });
}

void KnowledgeListState::loadMore(Shown shown)
{
    if (shown == Shown::shared)
        run(m_container.get<ShareWithMeProvider>().loadMore(), [] {});
    else if (shown == Shown::results)
        run(m_container.get<SearchResultProvider>().loadMore(), [] {});
    else
        run(knowledge().loadMore(shownFolderId().has_value()), [] {});
}

// --- Other loads

void KnowledgeListState::loadFilterTags()
{
    run(m_container.get<TagListNotifier>().fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake), [] {});
}

void KnowledgeListState::trackOpened(const QString &documentId)
{
    run(knowledge().trackActionKnowledge(documentId), [] {});
}

void KnowledgeListState::retryProcessing(const QString &documentId)
{
    run(knowledge().retryChunking({documentId}, shownFolderId()), [] {});
}

void KnowledgeListState::retryProcessingInPlace(const QString &itemId, const QString &documentId)
{
    // The row is found by the item's id, while the service is asked by the document's id. The row
    // changes before the request goes out, so it does not wait for the answer.
    knowledge().updateFilesStatus({itemId}, shownFolderId().has_value());
    run(knowledge().retryChunkingSilent({documentId}), [] {});
}

// --- The open folder and files

void KnowledgeListState::loadFolderPath(const QString &folderId)
{
    run(folderPathOf(folderId), [] {});
}

QCoro::Task<void> KnowledgeListState::folderPathOf(QString folderId)
{
    // Given to guarded as this request's own failure handler: a path that fails to load is logged.
    const core::FailureHandler onFailure = [](const QString &message) {
        qCDebug(lcState).noquote() << "Breadcrumb load failed:" << message;
    };
    if (!m_folderApi)
        m_folderApi = std::make_unique<api::DesktopKnowledgeApi>(m_container);
    const auto answer = co_await guarded(m_pathLane, m_folderApi->getFolderBreadcrumb(folderId), onFailure);
    if (!answer)
        co_return;
    FolderNavigationNotifier &navigation = m_container.get<FolderNavigationNotifier>();
    // An answer that comes after another folder was opened is dropped.
    if (navigation.state().currentFolderId() != folderId)
        co_return;
    const FolderBreadcrumb path = folder_breadcrumb::fromService(*answer, navigation.state().path());
    // An answer that yields no path is ignored, since the folder it was asked for is still the one
    // shown.
    if (!path.isEmpty())
        navigation.setPath(path);
}

void KnowledgeListState::previewFile(const models::KnowledgeDataResponse &item,
                                     preview::FilePreviewLauncher::PreviewSource source)
{
    m_container.get<preview::FilePreviewLauncher>().openDocument(item.documentId, item.originalFilename, source);
}

void KnowledgeListState::openFile(const models::KnowledgeDataResponse &item)
{
    run(openFileTask(item), [] {});
}

QCoro::Task<void> KnowledgeListState::openFileTask(models::KnowledgeDataResponse item)
{
    const QString documentId = item.documentId;
    // Only the file opened last shows its preview.
    const bool loaded = co_await guarded(m_fileLane, knowledge().fetchDocumentDetail(documentId));
    // Also ends here when another file was opened in the meantime and took the lane over.
    if (!loaded)
        co_return;
    const FileListScreenUIModel &known = knowledge().state();
    // A failed load leaves the details of an earlier file: nothing opens.
    if (!known.documentDetail || known.documentDetail->fileUrl.isEmpty() || known.documentDetailError)
        co_return;
    // Copied out before the signal: `known` refers to the provider's live state, which a slot
    // connected to fileOpened may change.
    const QString fileUrl = known.documentDetail->fileUrl;
    Q_EMIT fileOpened(item, fileUrl);
    // A file whose size is not known is passed with size 0.
    m_container.get<preview::FilePreviewLauncher>().previewKnowledgeItem(
        documentId, item.originalFilename, fileUrl, item.status, item.ragFlag, item.fileSize.value_or(0));
}

} // namespace kestrum
