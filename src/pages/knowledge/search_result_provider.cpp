/*
 * Loads search results page by page and keeps them in one state together with keyword, sort,
 * filters and loading flags. The filters are owned by KnowledgeFilterProvider: the setters write
 * there, its change signal runs followFilter, and that copies the values into the state. Reloads
 * build a SearchResultLoad, mostly through storedLoad, and pass it to fetchSearchResult, which
 * alone sends requests. m_pageLane is shared by all loads, so a newer one supersedes an older one.
 */
#include "pages/knowledge/search_result_provider.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/date_range_filters.h"
#include "pages/knowledge/knowledge_filter_provider.h"

#include <algorithm>

namespace kestrum {

namespace {

// An empty list gives no value rather than an empty string, so the request carries no tag filter;
// "a" and "b" give "a,b".
std::optional<QString> joinedOrNone(const QStringList &values)
{
    return values.isEmpty() ? std::nullopt : std::optional(values.join(u','));
}

} // namespace

SearchResultProvider::SearchResultProvider(core::Container &container)
    : core::Notifier<SearchResultUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_filters(container.get<KnowledgeFilterProvider>())
    , m_api(container)
{
    connect(&m_filters, &KnowledgeFilterProvider::stateChanged, this, &SearchResultProvider::followFilter);
    // The signal reports later changes only, so the values already chosen are taken over once
    // here.
    followFilter();
}

void SearchResultProvider::followFilter()
{
    const KnowledgeFilter &filter = m_filters.search();
    const SearchResultUIModel &now = state();
    // Skips the update when the four search filter fields already match, so listeners see no
    // change without cause.
    if (now.selectedSource == filter.source && now.selectedType == filter.type && now.selectedUpdated == filter.updated
        && now.selectedTags == filter.tags)
        return;
    update([&](SearchResultUIModel &next) {
        next.selectedSource = filter.source;
        next.selectedType = filter.type;
        next.selectedUpdated = filter.updated;
        next.selectedTags = filter.tags;
    });
}

models::SearchResultKnowledgeRequest SearchResultProvider::requestOf(const SearchResultLoad &load)
{
    models::SearchResultKnowledgeRequest request;
    if (load.keyword && !load.keyword->isEmpty())
        request.keyword = load.keyword;
    request.type = load.type;
    // The filter value is split over two request fields: "canvas" becomes extension "md" with
    // source "canvas", "md" becomes extension "md" with source "upload", and "pdf" stays "pdf"
    // with no source type.
    if (load.fileExtension == u"canvas")
        request.sourceType = QStringLiteral("canvas");
    else if (load.fileExtension == u"md")
        request.sourceType = QStringLiteral("upload");
    request.fileExtension = load.fileExtension == u"canvas" ? std::optional(QStringLiteral("md")) : load.fileExtension;
    request.tagsIds = load.tagsIds;
    request.startDate = load.startDate;
    request.endDate = load.endDate;
    request.page = load.page;
    request.take = load.take;
    request.sort = load.sort;
    request.order = load.order;
    return request;
}

QCoro::Task<void> SearchResultProvider::fetchSearchResult(SearchResultLoad load)
{
    const SearchResultUIModel &now = state();
    // The state records the order in force, but `load` itself is not filled in, so a request
    // without a given sort or order goes out without one.
    const QString effectiveSort = load.sort.value_or(now.sort);
    const QString effectiveOrder = load.order.value_or(now.order);
    update([&](SearchResultUIModel &next) {
        // Both flags are set on each load. A first page that overtakes a further page thereby
        // clears isLoadingMore, which the superseded load will no longer do itself.
        next.isLoading = !load.isLoadingMore;
        next.isLoadingMore = load.isLoadingMore;
        next.error.reset();
        next.isSearchResultMode = true;
        if (load.keyword)
            next.searchKeyword = load.keyword;
        next.sort = effectiveSort;
        next.order = effectiveOrder;
    });
    // The chosen period fills only the bounds the caller left out; a given start date is kept even
    // when the end comes from the period.
    if (!load.startDate || !load.endDate) {
        if (const auto range = date_range_filters::getDateRangeFromPeriod(state().selectedUpdated, m_container.clock().now())) {
            if (!load.startDate)
                load.startDate = range->start;
            if (!load.endDate)
                load.endDate = range->end;
        }
    }
    const int page = load.page;
    const int take = load.take;
    // Named before the wait (GCC 12 and temporaries inside co_await).
    models::SearchResultKnowledgeRequest request = requestOf(load);
    std::optional<QString> failure;
    // The handler writes to a local of this coroutine, which stays alive across the wait. It tells
    // a failure from a stale answer, since both come back empty.
    const core::FailureHandler onFailure = [&failure](const QString &message) { failure = message; };
    const auto answer = co_await guarded(m_pageLane, m_api.searchResultKnowledge(std::move(request)), onFailure);
    if (!answer) {
        // Stale answers change nothing; a failure of the newest load ends the
        // loading and keeps what is shown.
        if (failure) {
            // currentPage is left alone, so the same page can be asked for again: if page 3 fails,
            // it stays 2 and loadMore requests 3.
            update([&](SearchResultUIModel &next) {
                next.isLoading = false;
                next.isLoadingMore = false;
                next.error = *failure;
            });
        }
        co_return;
    }
    edit([&](SearchResultUIModel &next) {
        // Page 1 replaces the list, later pages extend it, so pages must be loaded in order.
        if (page == 1)
            next.searchResultData = answer->data;
        else
            next.searchResultData += answer->data;
        next.isLoading = false;
        next.isLoadingMore = false;
        // A full page is taken to mean that more may follow. With a take of 30, 12 items end the
        // paging; with exactly 60 results, page 2 is full and an empty page 3 ends it.
        next.hasMoreData = answer->data.size() >= take;
        next.currentPage = page;
    });
}

SearchResultLoad SearchResultProvider::storedLoad(int page) const
{
    const SearchResultUIModel &now = state();
    SearchResultLoad load;
    load.page = page;
    load.take = kPageSize;
    load.keyword = now.searchKeyword;
    load.type = now.selectedSource;
    load.fileExtension = now.selectedType;
    load.tagsIds = joinedOrNone(now.selectedTags);
    // The range is worked out from the clock at each call, so a stored period moves along with the
    // current time.
    if (const auto range = date_range_filters::getDateRangeFromPeriod(now.selectedUpdated, m_container.clock().now())) {
        load.startDate = range->start;
        load.endDate = range->end;
    }
    load.sort = now.sort;
    load.order = now.order;
    return load;
}

QCoro::Task<void> SearchResultProvider::loadMore()
{
    const SearchResultUIModel &now = state();
    // fetchSearchResult raises its flag before its first wait, so a second call during a load
    // returns here and does not append the page twice.
    if (!now.hasMoreData || now.isLoading || now.isLoadingMore)
        co_return;
    SearchResultLoad load = storedLoad(now.currentPage + 1);
    load.isLoadingMore = true;
    co_await fetchSearchResult(std::move(load));
}

QCoro::Task<void> SearchResultProvider::refresh()
{
    SearchResultLoad load = storedLoad(1);
    co_await fetchSearchResult(std::move(load));
}

QCoro::Task<void> SearchResultProvider::resort(QString sort, QString order)
{
    SearchResultLoad load = storedLoad(1);
    // These replace the stored values in the load; fetchSearchResult then writes them to the
    // state, so further pages use the same order.
    load.sort = std::move(sort);
    load.order = std::move(order);
    co_await fetchSearchResult(std::move(load));
}

QCoro::Task<void> SearchResultProvider::applyFilters()
{
    // The setters only change the filter and load nothing; the request is made here.
    co_await refresh();
}

QCoro::Task<void> SearchResultProvider::clearAllFilters()
{
    // Must come before the load: fetchSearchResult fills missing dates from selectedUpdated, which
    // follows this filter.
    m_filters.clearSearch();
    const SearchResultUIModel &now = state();
    if (!now.searchKeyword || now.searchKeyword->isEmpty())
        co_return;
    // Built by hand instead of through storedLoad, so that source, file type and tags stay empty.
    SearchResultLoad load;
    load.page = 1;
    load.take = kPageSize;
    load.keyword = now.searchKeyword;
    load.sort = now.sort;
    load.order = now.order;
    co_await fetchSearchResult(std::move(load));
}

// Sets the mode and keyword only; results and paging stay as they are until a load.
void SearchResultProvider::enterSearchResultMode(const QString &keyword)
{
    update([&](SearchResultUIModel &next) {
        next.isSearchResultMode = true;
        next.searchKeyword = keyword;
    });
}

void SearchResultProvider::exitSearchResultMode()
{
    // Whatever is still on its way belongs to the search that ended.
    m_pageLane.take();
    setState(SearchResultUIModel::getDefault());
    // The filter lives outside this state, so a reset of the state alone would leave the old
    // choices there for followFilter to copy back.
    m_filters.clearSearch();
}

// Like the three setters below, this does not touch the state directly; the value arrives through
// followFilter.
void SearchResultProvider::setSelectedSource(const std::optional<QString> &source)
{
    m_filters.changeSearch([&](KnowledgeFilter &filter) { filter.source = source; });
}

void SearchResultProvider::setSelectedType(const std::optional<QString> &type)
{
    m_filters.changeSearch([&](KnowledgeFilter &filter) { filter.type = type; });
}

void SearchResultProvider::setSelectedUpdated(const std::optional<QString> &period)
{
    m_filters.changeSearch([&](KnowledgeFilter &filter) { filter.updated = period; });
}

void SearchResultProvider::setSelectedTags(const QStringList &tagIds)
{
    m_filters.changeSearch([&](KnowledgeFilter &filter) { filter.tags = tagIds; });
}

void SearchResultProvider::updateFileInList(const QString &id, const std::optional<QString> &newName,
                                            const std::optional<QList<models::Tag>> &newTags,
                                            std::optional<bool> isShared)
{
    // An argument without a value leaves its field alone, while an empty tag list removes the
    // item's tags. Unknown ids change nothing.
    edit([&](SearchResultUIModel &next) {
        for (auto &item : next.searchResultData) {
            if (item.id != id)
                continue;
            if (newName)
                item.originalFilename = *newName;
            if (newTags)
                item.tags = *newTags;
            if (isShared)
                item.isKnowledgeShared = *isShared;
        }
    });
}

void SearchResultProvider::removeFileFromList(const QString &id)
{
    removeFilesFromList({id});
}

void SearchResultProvider::removeFilesFromList(const QStringList &ids)
{
    // Only the rows go; currentPage and hasMoreData keep their values.
    edit([&](SearchResultUIModel &next) {
        next.searchResultData.removeIf([&](const auto &item) { return ids.contains(item.id); });
    });
}

void SearchResultProvider::updateTagsForFiles(const QStringList &ids, const QList<models::Tag> &tags)
{
    edit([&](SearchResultUIModel &next) {
        for (auto &item : next.searchResultData) {
            if (ids.contains(item.id))
                item.tags = tags;
        }
    });
}

} // namespace kestrum
