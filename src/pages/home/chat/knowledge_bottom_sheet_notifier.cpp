/*
 * Loads the knowledge picker's suggestions and its paged tree and writes the results into one
 * shared state object. Fetches raise a loading flag, await a guarded call on the lane of their own
 * list, then store either the answer or, through the callback, an error. The root and the open
 * folder keep separate lists, page numbers and lanes, while the loading flags and the error are
 * common to both. loadMore and openFolder both end in fetchAllLocations.
 */
#include "pages/home/chat/knowledge_bottom_sheet_notifier.h"

namespace kestrum {

KnowledgeBottomSheetNotifier::KnowledgeBottomSheetNotifier(core::Container &container)
    : core::Notifier<KnowledgeBottomSheetState>(core::Scope::Workspace)
    , m_api(container)
{
}

QCoro::Task<void> KnowledgeBottomSheetNotifier::fetchSuggestions(std::optional<QString> keyword)
{
    update([](KnowledgeBottomSheetState &next) { next.isLoadingSuggestions = true; });
    models::KnowledgeSuggestionsRequest request;
    request.folderLimit = kSuggestionLimit;
    request.documentLimit = kSuggestionLimit;
    // An empty search text counts as no keyword, so the field stays unset.
    if (keyword && !keyword->isEmpty())
        request.keyword = keyword;
    const auto answer = co_await guarded(m_suggestions, m_api.getKnowledgeSuggestions(request),
                                         [this](const QString &message) {
        update([&](KnowledgeBottomSheetState &next) {
            next.isLoadingSuggestions = false;
            next.suggestionsError = message;
        });
    });
    if (!answer)
        co_return;
    update([&](KnowledgeBottomSheetState &next) {
        next.suggestionsDocuments = answer->documents;
        next.suggestionsFolders = answer->folders;
        next.isLoadingSuggestions = false;
        next.suggestionsError.reset();
    });
}

QCoro::Task<void> KnowledgeBottomSheetNotifier::fetchAllLocations(std::optional<QString> keyword,
                                                                  std::optional<QString> parentFolderId, int page)
{
    const bool inFolder = parentFolderId.has_value();
    const bool further = page > 1;
    // Both flags are assigned on each call: page 1 gives true and false, page 2 false and true. A
    // new first page thus also clears a pending isLoadingMore.
    update([&](KnowledgeBottomSheetState &next) {
        next.isLoadingAllLocations = !further;
        next.isLoadingMore = further;
        if (inFolder)
            next.currentFolderId = parentFolderId;
    });
    models::ListKnowledgeRequest request;
    request.keyword = keyword;
    request.parentFolderId = parentFolderId;
    request.page = page;
    request.take = kPageSize;
    request.sort = QStringLiteral("sourceCreatedAt");
    request.order = QStringLiteral("desc");
    const auto answer = co_await guarded(inFolder ? m_folder : m_root, m_api.getListKnowledge(std::move(request)),
                                         [this](const QString &message) {
        update([&](KnowledgeBottomSheetState &next) {
            next.isLoadingAllLocations = false;
            next.isLoadingMore = false;
            next.allLocationsError = message;
        });
    });
    if (!answer)
        co_return;
    // A full page is taken to mean more: 30 items keep paging open, 29 end it. A list of exactly
    // 30 costs one more request, whose empty answer turns the flag off.
    const bool more = answer->data.size() >= kPageSize;
    update([&](KnowledgeBottomSheetState &next) {
        // The flags fall before the folder check, because the early return there would otherwise
        // leave them raised.
        next.isLoadingAllLocations = false;
        next.isLoadingMore = false;
        // The folder was left while its page loaded.
        if (inFolder && next.currentFolderId != parentFolderId)
            return;
        QList<models::KnowledgeDataResponse> &list = inFolder ? next.folderData : next.allLocationsData;
        list = further ? list + answer->data : answer->data;
        (inFolder ? next.hasMoreDataInFolder : next.hasMoreData) = more;
        (inFolder ? next.currentPageInFolder : next.currentPage) = page;
        next.allLocationsError.reset();
    });
}

QCoro::Task<void> KnowledgeBottomSheetNotifier::loadMore(bool inFolder, std::optional<QString> keyword)
{
    const KnowledgeBottomSheetState &now = state();
    const bool hasMore = inFolder ? now.hasMoreDataInFolder : now.hasMoreData;
    if (!hasMore || now.isLoadingAllLocations || now.isLoadingMore)
        co_return;
    if (inFolder && !now.currentFolderId)
        co_return;
    // fetchAllLocations stores the page number after a successful answer, so if page 3 fails the
    // state still says 2 and the next call asks for 3 again.
    const int page = (inFolder ? now.currentPageInFolder : now.currentPage) + 1;
    // Named first: GCC 12 destroys temporaries made inside a co_await
    // expression twice, which frees a text still shared elsewhere.
    std::optional<QString> folder = inFolder ? now.currentFolderId : std::nullopt;
    co_await fetchAllLocations(std::move(keyword), std::move(folder), page);
}

QCoro::Task<void> KnowledgeBottomSheetNotifier::openFolder(QString folderId, std::optional<QString> keyword)
{
    // The old items go and the new id is set before the request, so a late page of the folder left
    // behind fails the id check in fetchAllLocations. folderId is copied here and moved from
    // afterwards, so this order must stay.
    update([&](KnowledgeBottomSheetState &next) {
        next.folderData.clear();
        next.hasMoreDataInFolder = true;
        next.currentPageInFolder = 1;
        next.currentFolderId = folderId;
    });
    std::optional<QString> folder = std::move(folderId);
    co_await fetchAllLocations(std::move(keyword), std::move(folder), 1);
}

QCoro::Task<void> KnowledgeBottomSheetNotifier::enterFolder(QString folderId, std::optional<QString> keyword)
{
    return openFolder(std::move(folderId), std::move(keyword));
}

// Loads the parent folder anew, with the arguments in the opposite order to enterFolder. The way
// back to the root is clearFolderNavigation.
QCoro::Task<void> KnowledgeBottomSheetNotifier::exitFolder(std::optional<QString> keyword, QString parentFolderId)
{
    return openFolder(std::move(parentFolderId), std::move(keyword));
}

void KnowledgeBottomSheetNotifier::clearFolderNavigation()
{
    // No request follows, as the root list is still held in allLocationsData. With the id reset, a
    // folder page still on its way no longer matches and is dropped.
    update([](KnowledgeBottomSheetState &next) {
        next.folderData.clear();
        next.hasMoreDataInFolder = true;
        next.currentPageInFolder = 1;
        next.currentFolderId.reset();
    });
}

QCoro::Task<bool> KnowledgeBottomSheetNotifier::triggerRagBulk(QStringList knowledgeIds)
{
    const auto done = co_await guarded(m_api.triggerRagBulk(std::move(knowledgeIds)), [](const QString &) {});
    co_return done;
}

} // namespace kestrum
