#pragma once

// The results of a knowledge search across the whole drive (every level, a
// keyword and filters), with their own filters, sort, paging and loading
// flags. The desktop drive shows them in its search-result view, also when it
// lists the items of one tag. Workspace state: a switch or a sign-out empties
// it, and an answer on its way then changes nothing.

#include "core/notifier.h"
#include "models/remote/knowledge_response/search_result_knowledge_response.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrum {

struct SearchResultUIModel {
    static inline const QString kDefaultSort = QStringLiteral("sourceCreatedAt");
    static inline const QString kDefaultOrder = QStringLiteral("desc");

    QList<models::SearchResultKnowledgeDataResponse> searchResultData; // pages appended in order
    std::optional<QString> searchKeyword;
    bool isSearchResultMode = false;
    bool isLoading = false; // a first page
    bool isLoadingMore = false; // a further page
    bool hasMoreData = true;
    int currentPage = 1;
    std::optional<QString> selectedSource; // "my_knowledge" or "shared_knowledge"
    std::optional<QString> selectedType; // a file-type filter value ("canvas", "md", "pdf", ...)
    std::optional<QString> selectedUpdated; // an update-period key
    QStringList selectedTags;
    QString sort = kDefaultSort;
    QString order = kDefaultOrder;
    std::optional<QString> error;

    static SearchResultUIModel getDefault() { return {}; }

    bool hasActiveFilters() const
    {
        return selectedSource || selectedType || selectedUpdated || !selectedTags.isEmpty();
    }
};

// One page load of the search. Filters given here are for this request only;
// the state keeps the keyword, sort and order.
struct SearchResultLoad {
    int page = 1;
    int take = 30;
    std::optional<QString> keyword;
    std::optional<QString> type; // source filter
    std::optional<QString> fileExtension; // file-type filter
    std::optional<QString> tagsIds; // joined with ","
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> sort; // sent only when given
    std::optional<QString> order;
    bool isLoadingMore = false;
};

class KnowledgeFilterProvider;

class SearchResultProvider : public core::Notifier<SearchResultUIModel> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 30;

    explicit SearchResultProvider(core::Container &container);

    // The request a load sends: the canvas type goes out as markdown files
    // of canvas source, markdown as markdown files of upload source.
    static models::SearchResultKnowledgeRequest requestOf(const SearchResultLoad &load);

    // Loads one page. Never throws; a failure keeps the results and sets
    // `error`. Loads overlap freely; only the answer of the newest is applied.
    QCoro::Task<void> fetchSearchResult(SearchResultLoad load);
    // The next page with the stored keyword, filters, sort and order;
    // nothing while a page loads or when none is left.
    QCoro::Task<void> loadMore();
    // Page 1 again with the stored keyword, filters, sort and order.
    QCoro::Task<void> refresh();
    // Reruns the current search from page 1 in another order, with all its filters.
    QCoro::Task<void> resort(QString sort, QString order);
    // The same reload, the filters chosen since taken in.
    QCoro::Task<void> applyFilters();
    // Drops the four filters and, with a keyword, searches again without them.
    QCoro::Task<void> clearAllFilters();

    void enterSearchResultMode(const QString &keyword);
    // Back to the initial state.
    void exitSearchResultMode();
    void setSelectedSource(const std::optional<QString> &source);
    void setSelectedType(const std::optional<QString> &type);
    void setSelectedUpdated(const std::optional<QString> &period);
    void setSelectedTags(const QStringList &tagIds);

    // --- Local edits after operations elsewhere (no request)
    void updateFileInList(const QString &id, const std::optional<QString> &newName = std::nullopt,
                          const std::optional<QList<models::Tag>> &newTags = std::nullopt,
                          std::optional<bool> isShared = std::nullopt);
    void removeFileFromList(const QString &id);
    void removeFilesFromList(const QStringList &ids);
    void updateTagsForFiles(const QStringList &ids, const QList<models::Tag> &tags);

private:
    // A load of page `page` with the stored keyword, filters, sort and order.
    SearchResultLoad storedLoad(int page) const;
    // The filter fields follow the shared search filter.
    void followFilter();

    core::Container &m_container;
    KnowledgeFilterProvider &m_filters;
    api::KnowledgeApi m_api;
    core::Lane m_pageLane;
};

} // namespace kestrum
