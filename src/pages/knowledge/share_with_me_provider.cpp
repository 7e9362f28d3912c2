/*
 * Loads the shared-with-me list page by page and holds it with its filters and selection. First
 * page, next page and refresh all run through one fetch, which sets the loading flags, awaits the
 * service and then writes either the rows or an error into the state. Rereading or renaming one
 * row bypasses that path and changes the row where it stands.
 */
#include "pages/knowledge/share_with_me_provider.h"

#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_outcome.h"


namespace kestrum {

using knowledge_outcome::outcomeOf;

ShareWithMeProvider::ShareWithMeProvider(core::Container &container)
    : core::Notifier<ShareWithMeUIModel>(core::Scope::Workspace)
    , m_api(container)
{
}

QCoro::Task<void> ShareWithMeProvider::fetchShareWithMeList(int page, ShareWithMeQuery query, std::optional<QString> sort,
                                                            std::optional<QString> order, bool isLoadingMore)
{
    // An omitted sort or order falls back to the one in the state, so a caller with no opinion
    // keeps the current sorting.
    const QString effectiveSort = sort.value_or(state().sort);
    const QString effectiveOrder = order.value_or(state().order);
    update([&](ShareWithMeUIModel &next) {
        next.isLoading = !isLoadingMore;
        next.isLoadingMore = isLoadingMore;
        next.error.reset();
        next.sort = effectiveSort;
        next.order = effectiveOrder;
    });
    models::ShareWithMeRequest request;
    request.keyword = query.keyword;
    request.fileExtension = query.fileExtension;
    request.tagsIds = query.tagsIds;
    request.startDate = query.startDate;
    request.endDate = query.endDate;
    request.page = page;
    request.take = kPageSize;
    request.sort = effectiveSort;
    request.order = effectiveOrder;
    // First and further pages share this lane, so a newer load displaces an older one. The
    // displaced call must leave the state alone: the newer one has already set both flags for
    // itself, and clearing them here would hide its progress.
    const auto answer = co_await guarded(m_listLane, outcomeOf(m_api.getShareWithMeList(request)));
    if (!answer)
        co_return;
    if (!answer->value) {
        qCDebug(lcState).noquote() << "Error fetching share with me list: "
                                   << knowledge_outcome::failureText(answer->failure);
        const QString text = mapKnowledgeError(answer->failure);
        // The rows, their query and the page number stay as they were, so a failed load keeps the
        // old list on screen beside the error.
        update([&](ShareWithMeUIModel &next) {
            next.isLoading = false;
            next.isLoadingMore = false;
            next.error = text;
        });
        co_return;
    }
    const QList<models::ShareWithMeItem> &items = answer->value->data;
    update([&](ShareWithMeUIModel &next) {
        if (page == 1) {
            next.sharedItems = items;
            // Stored only together with the rows it produced, because loadMore() repeats it for
            // the pages that follow.
            next.query = query;
        } else {
            next.sharedItems.append(items);
        }
        next.isLoading = false;
        next.isLoadingMore = false;
        // A full page suggests another: 30 items keep paging open, 12 end it. When the last page
        // holds exactly 30, one more request brings none, appends nothing and ends it.
        next.hasMoreData = items.size() >= kPageSize;
        next.currentPage = page;
    });
}

QCoro::Task<void> ShareWithMeProvider::loadMore()
{
    const ShareWithMeUIModel &now = state();
    if (!now.hasMoreData || now.isLoading || now.isLoadingMore)
        co_return;
    // Query, sort and order are passed by value, so the state update at the start of the fetch
    // can't change them under it.
    co_await fetchShareWithMeList(now.currentPage + 1, now.query, now.sort, now.order, true);
}

QCoro::Task<void> ShareWithMeProvider::refresh()
{
    // The empty query is also stored once the answer arrives, so the pages after a refresh come
    // unfiltered too. The selected filters in the state are not touched.
    co_await fetchShareWithMeList(1, {}, state().sort, state().order);
}

QCoro::Task<void> ShareWithMeProvider::reloadItem(QString id)
{
    models::ShareWithMeRequest request;
    request.page = 1;
    request.take = kPageSize;
    request.sort = state().sort;
    request.order = state().order;
    // Takes no lane, so it neither displaces a running list load nor another reload. Flags and
    // error stay as they are, and a failure is only logged.
    const auto answer = co_await guarded(outcomeOf(m_api.getShareWithMeList(request)));
    if (!answer)
        co_return;
    if (!answer->value) {
        qCDebug(lcState).noquote() << "Error reloading item: " << knowledge_outcome::failureText(answer->failure);
        co_return;
    }
    for (const models::ShareWithMeItem &item : answer->value->data) {
        if (item.knowledge.id == id) {
            updateItem(item);
            co_return;
        }
    }
    qCDebug(lcState) << "Error reloading item: Item not found";
}

void ShareWithMeProvider::updateItem(const models::ShareWithMeItem &item)
{
    // Matches by knowledge id and keeps the row's position. An id that is no longer listed changes
    // nothing.
    update([&](ShareWithMeUIModel &next) {
        for (models::ShareWithMeItem &entry : next.sharedItems) {
            if (entry.knowledge.id == item.knowledge.id)
                entry = item;
        }
    });
}

void ShareWithMeProvider::updateItemName(const QString &id, const QString &name)
{
    update([&](ShareWithMeUIModel &next) {
        for (models::ShareWithMeItem &entry : next.sharedItems) {
            if (entry.knowledge.id == id)
                entry.knowledge.originalFilename = name;
        }
    });
}

void ShareWithMeProvider::setSelectedType(const std::optional<QString> &type)
{
    // Like the setters below, this only stores the value; the caller starts the load that uses it.
    update([&](ShareWithMeUIModel &next) { next.selectedType = type; });
}

void ShareWithMeProvider::setSelectedUpdated(const std::optional<QString> &period)
{
    update([&](ShareWithMeUIModel &next) { next.selectedUpdated = period; });
}

void ShareWithMeProvider::setSelectedTags(const QStringList &tagIds)
{
    update([&](ShareWithMeUIModel &next) { next.selectedTags = tagIds; });
}

void ShareWithMeProvider::setSearchQuery(const QString &text)
{
    update([&](ShareWithMeUIModel &next) { next.searchQuery = text; });
}

} // namespace kestrum
