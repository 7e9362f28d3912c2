/*
 * Loads knowledge items page by page into one observable state and runs the folder, delete, retry
 * and detail requests beside them. The root list, the open folder's list and the search results
 * each keep their own items, change marker and lane. The methods here that load a list build it
 * through filteredLoad and hand it to fetchKnowledgeList, which settles page and size, awaits the
 * service and passes the answer to applyListAnswer. Creating, renaming and deleting report their
 * outcome but leave the loaded items alone, so a caller follows them with one of the list edits or
 * a reload.
 */
#include "pages/knowledge/knowledge_provider.h"

#include "core/cancelled.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "core/shown_failure.h"
#include "pages/knowledge/date_range_filters.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/needs_review_doc_ids_notifier.h"
#include "services/analytics/analytics_service.h"

#include <QSet>

#include <algorithm>
#include <variant>

namespace kestrum {

// How a request ended: its result, or the failure as the knowledge screens
// show it. A cancellation is not an end: it goes on to the guard, which drops
// it without a word. Named outside the file's anonymous namespace: the
// state's awaiting templates keep it in their coroutine frames.
namespace knowledge_attempts {
// One of `value` and `error` is set when an attempt comes back: a success fills only `value`, a
// failure only `error`. The callers rely on this, testing `error` alone and then reading `value`
// without a further check.
template <class T>
struct KnowledgeAttempt {
    std::optional<T> value;
    std::optional<KnowledgeError> error;
    QString ownText; // the failure's own words, for the two operations that show them
};
} // namespace knowledge_attempts

namespace {

using knowledge_attempts::KnowledgeAttempt;

// Tries three sources in turn: the text of a ShownFailure, the what() of a standard exception,
// then a fixed text. The failure is thrown a second time because a ShownFailure with an empty text
// must still get its chance at what().
QString failureOwnText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const core::ShownFailure &shown) {
        if (const QString text = shown.shownText(); !text.isEmpty())
            return text;
    } catch (...) {
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

// Fills both texts from the same failure: `error` is the mapped form for the screens, `ownText`
// the raw words. `value` stays empty, which is what tells the callers that the request failed.
template <class T>
KnowledgeAttempt<T> failedAttempt(const std::exception_ptr &failure)
{
    KnowledgeAttempt<T> out;
    out.error = KnowledgeError::of(failure);
    out.ownText = failureOwnText(failure);
    // The code and the failure's diagnostic text: never an address or a token.
    qCWarning(lcState).noquote() << "KnowledgeProvider - a request failed:" << out.error->code << out.ownText;
    return out;
}

// Turns a thrown failure into a returned one, so the callers need no try block around their
// co_await. The guard outside it then has only cancellations left to deal with.
template <class T>
QCoro::Task<KnowledgeAttempt<T>> attemptKnowledge(QCoro::Task<T> task)
{
    std::exception_ptr failure;
    try {
        KnowledgeAttempt<T> out;
        out.value.emplace(co_await std::move(task));
        co_return out;
    } catch (const core::Cancelled &) {
        // This handler must stand before the catch-all. Otherwise a request dropped by a newer
        // load would come back as an error and be written into the state.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failedAttempt<T>(failure);
}

// The same for requests without an answer. The empty monostate stands in as the value, so success
// and failure are told apart exactly as in attemptKnowledge.
QCoro::Task<KnowledgeAttempt<std::monostate>> attemptKnowledgeVoid(QCoro::Task<void> task)
{
    std::exception_ptr failure;
    try {
        co_await std::move(task);
        KnowledgeAttempt<std::monostate> out;
        out.value.emplace();
        co_return out;
    } catch (const core::Cancelled &) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failedAttempt<std::monostate>(failure);
}

// A list changed: `appendedFrom` is its length before, when items were only
// appended.
void touched(ListChange &change, qsizetype appendedFrom = -1)
{
    // The revision rises at each call, even when the length stays the same, so a changed name or
    // tag can be noticed too. With 30 items loaded and 30 more appended, `appendedFrom` is 30;
    // after a removal, an edit or a replacement it is -1.
    ++change.revision;
    change.appendedFrom = int(appendedFrom);
}

// Blank text counts as no search: "  plan " gives "plan", while "   " gives nothing. The callers
// use the presence of a keyword to choose between a search and a plain load, so an empty string
// must not get through.
std::optional<QString> searchKeywordOf(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

} // namespace

// Only the file list is tied to the shared filter. For another key `m_filters` is not set here,
// and the setters and clearAllFilters test it to decide where a choice is written.
KnowledgeProvider::KnowledgeProvider(core::Container &container, const QString &key)
    : core::Notifier<FileListScreenUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
    // The file list's filter is the drive's one filter; a folder's detail
    // list keeps its own choices.
    if (key == kFileList) {
        m_filters = &container.get<KnowledgeFilterProvider>();
        connect(m_filters, &KnowledgeFilterProvider::stateChanged, this, &KnowledgeProvider::followFilter);
        // The connection reports only later changes, so the choices already made are copied once
        // by hand.
        followFilter();
    }
}

// Copies the shared filter's choices into this state and asks the service for nothing; a load has
// to be started separately, for instance by applyFilters.
void KnowledgeProvider::followFilter()
{
    const KnowledgeFilter &filter = m_filters->list();
    const FileListScreenUIModel &now = state();
    // Without a difference nothing is published, so a filter signal that leaves these five choices
    // as they are causes no state update.
    if (now.selectedSource == filter.source && now.selectedType == filter.type && now.selectedUpdated == filter.updated
        && now.selectedTags == filter.tags && now.selectedRagStatuses == filter.statuses)
        return;
    update([&](FileListScreenUIModel &next) {
        next.selectedSource = filter.source;
        next.selectedType = filter.type;
        next.selectedUpdated = filter.updated;
        next.selectedTags = filter.tags;
        next.selectedRagStatuses = filter.statuses;
    });
}

KnowledgeProvider &KnowledgeProvider::fileList(core::Container &container)
{
    return container.family<KnowledgeProvider>(kFileList);
}

KnowledgeProvider &KnowledgeProvider::folderDetail(core::Container &container)
{
    return container.family<KnowledgeProvider>(kFolderDetail);
}

// A search wins over the folder: a load with both `forFilter` and a `parentId` is of the filter
// kind. Its answer goes to the search results and leaves the folder's items and page count as they
// were.
KnowledgeProvider::ListKind KnowledgeProvider::kindOf(const KnowledgeListLoad &load)
{
    if (load.forFilter)
        return ListKind::filter;
    return load.parentId ? ListKind::folder : ListKind::root;
}

// Each kind has a lane of its own, so a new load replaces only an earlier one of the same list. On
// a shared lane, opening a folder would drop the root list's answer.
core::Lane &KnowledgeProvider::laneOf(ListKind kind)
{
    switch (kind) {
    case ListKind::folder:
        return m_folderLane;
    case ListKind::filter:
        return m_filterLane;
    case ListKind::root:
        break;
    }
    return m_rootLane;
}

// The size the list's first page was loaded with, or the handheld size while no page has been
// loaded.
int KnowledgeProvider::pageSizeOf(bool inFolder) const
{
    return (inFolder ? state().pageSizeInFolder : state().pageSize).value_or(kHandheldPageSize);
}

// A negative count means that the event has none and the parameter is left out; a count of zero is
// still sent.
void KnowledgeProvider::logEvent(const QString &name, qint64 fileCount)
{
    AnalyticsParams params;
    if (fileCount >= 0)
        params.append({QStringLiteral("file_count"), fileCount});
    m_container.get<AnalyticsService>().logEvent(name, params);
}

// The load is taken by value because it is changed here and read again after the wait.
// applyListAnswer depends on the adjusted `take` and `coveredPages`, not on what the caller passed
// in.
QCoro::Task<void> KnowledgeProvider::fetchKnowledgeList(KnowledgeListLoad load)
{
    const ListKind kind = kindOf(load);
    const FileListScreenUIModel &now = state();
    // One page size per list: further pages and refreshes keep the size of
    // the list's first page, so pages line up.
    const bool inFolder = kind == ListKind::folder;
    // A reload may reach over the loaded pages only if they belong to the same list. On going from
    // one folder to another, the page count still describes the old folder and would ask for too
    // much of the new one.
    const bool sameList = kind == ListKind::root || (inFolder && now.currentFolderId == load.parentId);
    const std::optional<int> kept = inFolder ? now.pageSizeInFolder : now.pageSize;
    // With 30 items on the first page, page 2 has to be asked for with 30 as well. A take of 50
    // would start page 2 after item 50 and leave out items 31 to 50.
    if (kind != ListKind::filter && load.page > 1 && kept)
        load.take = *kept;
    // A silent reload of page 1 reloads every page loaded so far.
    load.coveredPages = 1;
    // With a page size of 30 and three pages loaded, page 1 is asked for with a take of 90. One
    // answer then replaces all three pages, and a list scrolled far down does not shrink to its
    // first page.
    if (kind != ListKind::filter && load.silent && load.page == 1 && sameList && kept) {
        load.coveredPages = std::max(1, inFolder ? now.currentPageInFolder : now.currentPage);
        load.take = *kept * load.coveredPages;
    }
    // Canvas and md are both asked for as the md group further down, so the source type is what
    // tells them apart: "canvas" for the one, "upload" for the other. Other groups go out without
    // a source type.
    std::optional<QString> sourceType;
    if (load.fileTypeGroup == u"canvas")
        sourceType = QStringLiteral("canvas");
    else if (load.fileTypeGroup == u"md")
        sourceType = QStringLiteral("upload");
    const QString effectiveSort = load.sort.value_or(now.sort);
    const QString effectiveOrder = load.order.value_or(now.order);
    // Fills only the ends of the range that the load leaves open, so a start or end date given by
    // the caller stands. A period that yields no range leaves both as they are.
    if (load.forFilter && (!load.startDate || !load.endDate)) {
        if (const auto range = date_range_filters::getDateRangeFromPeriod(now.selectedUpdated, m_container.clock().now())) {
            if (!load.startDate)
                load.startDate = range->start;
            if (!load.endDate)
                load.endDate = range->end;
        }
    }
    update([&](FileListScreenUIModel &next) {
        // Searches, further pages and silent reloads do not raise the main loading flag. Further
        // pages have a flag of their own, and loadMore checks both before it asks for another
        // page.
        next.isLoading = !(load.forFilter || load.isLoadingMore || load.silent);
        next.isLoadingMore = load.isLoadingMore;
        next.error.reset();
        next.sort = effectiveSort;
        next.order = effectiveOrder;
    });

    models::ListKnowledgeRequest request;
    request.type = load.type;
    request.keyword = load.keyword;
    request.sourceType = sourceType;
    request.fileTypeGroup = load.fileTypeGroup == u"canvas" ? std::optional(QStringLiteral("md")) : load.fileTypeGroup;
    request.parentFolderId = load.parentId;
    request.tagsIds = load.tagsIds;
    request.startDate = load.startDate;
    request.endDate = load.endDate;
    request.page = load.page;
    request.take = load.take;
    request.sort = load.sort;
    request.order = load.order;
    request.statuses = load.statuses;
    auto answer = co_await guarded(laneOf(kind), attemptKnowledge(m_api.getListKnowledge(std::move(request))));
    if (!answer)
        co_return; // a newer load of the same list, a reset, or the state is gone
    if (answer->error) {
        // A failed load changes only the flags and the error. The items, the page number and the
        // page size stay, so the same page can be asked for again.
        update([&](FileListScreenUIModel &next) {
            next.isLoading = false;
            next.isLoadingMore = false;
            next.error = answer->error->text;
        });
        co_return;
    }
    applyListAnswer(load, std::move(answer->value->data));
}

// Writes one answer into the list its load was meant for. Search results are replaced whole and
// leave before the paging fields, which belong to the root and folder lists alone.
void KnowledgeProvider::applyListAnswer(const KnowledgeListLoad &load, QList<models::KnowledgeDataResponse> items)
{
    const ListKind kind = kindOf(load);
    // In place: a folder of many pages would be copied whole at every page.
    edit([&](FileListScreenUIModel &next) {
        next.isLoading = false;
        next.isLoadingMore = false;
        if (kind == ListKind::filter) {
            next.fileDataFilter = std::move(items);
            touched(next.fileDataFilterChange);
            return;
        }
        const bool inFolder = kind == ListKind::folder;
        QList<models::KnowledgeDataResponse> &list = inFolder ? next.fileDataInFolder : next.fileData;
        ListChange &change = inFolder ? next.fileDataInFolderChange : next.fileDataChange;
        std::optional<int> &pageSize = inFolder ? next.pageSizeInFolder : next.pageSize;
        int &currentPage = inFolder ? next.currentPageInFolder : next.currentPage;
        bool &hasMore = inFolder ? next.hasMoreDataInFolder : next.hasMoreData;
        const bool reloadOfRange = load.page == 1 && load.coveredPages > 1;
        // A full answer is taken as a sign that more may follow: 30 items for a take of 30 give
        // true, 12 give false. When the total is an exact multiple, one more load brings an empty
        // page and ends the paging.
        hasMore = items.size() >= load.take;
        if (load.page == 1) {
            list = std::move(items);
            touched(change);
        } else {
            // The length has to be read before the append, since it marks where the new items
            // begin.
            const qsizetype before = list.size();
            list.append(std::move(items));
            touched(change, before);
        }
        if (reloadOfRange) {
            // The loaded pages came back in one answer: they stay loaded.
            currentPage = load.coveredPages;
        } else {
            // An ordinary first page sets the page size for the pages after it. A reload over
            // several pages must not: its take is the combined one, and storing 90 in place of 30
            // would make the next load ask for page 4 at 90 items a page.
            currentPage = load.page;
            if (load.page == 1)
                pageSize = load.take;
        }
        // The folder is recorded only once its items are in, so the id and the items shown change
        // together. loadMore and the silent reload take the id from here.
        if (inFolder)
            next.currentFolderId = load.parentId;
    });
}

// Builds a load from the filter's choices without reading any state; the time is passed in to work
// out the period. An empty selection becomes no value instead of an empty string. Tags "a" and "b"
// with the separator ", " become "a, b".
KnowledgeListLoad KnowledgeListLoad::filtered(const KnowledgeFilter &filter, QStringView separator, const QDateTime &now,
                                              int page, int take, std::optional<QString> parentId,
                                              std::optional<QString> sort, std::optional<QString> order)
{
    const auto joined = [separator](const QStringList &values) {
        return values.isEmpty() ? std::nullopt : std::optional(values.join(separator));
    };
    KnowledgeListLoad load;
    load.page = page;
    load.take = take;
    load.parentId = std::move(parentId);
    load.type = filter.source;
    load.fileTypeGroup = filter.type;
    load.tagsIds = joined(filter.tags);
    load.statuses = joined(filter.statuses);
    if (const auto range = date_range_filters::getDateRangeFromPeriod(filter.updated, now)) {
        load.startDate = range->start;
        load.endDate = range->end;
    }
    load.sort = std::move(sort);
    load.order = std::move(order);
    return load;
}

// The common start of the loads below: page 1, with the choices and the sort now in the state.
// Choices have to be written to the state before this is called, or the load goes out with the old
// ones.
KnowledgeListLoad KnowledgeProvider::filteredLoad(std::optional<QString> parentId, int take) const
{
    const FileListScreenUIModel &now = state();
    const KnowledgeFilter chosen{now.selectedSource, now.selectedType, now.selectedUpdated, now.selectedTags,
                                 now.selectedRagStatuses};
    // Comma and blank, as the handheld filters send them.
    return KnowledgeListLoad::filtered(chosen, u", ", m_container.clock().now(), 1, take, std::move(parentId), now.sort,
                                       now.order);
}

// Loads the page after the last one loaded. The loading flags are shared by the root and folder
// lists, so a load that raised one of them also holds back the next page of the other list.
QCoro::Task<void> KnowledgeProvider::loadMore(bool inFolder)
{
    const FileListScreenUIModel &now = state();
    const bool hasMore = inFolder ? now.hasMoreDataInFolder : now.hasMoreData;
    if (!hasMore || now.isLoading || now.isLoadingMore)
        co_return;
    // A list none of whose pages is shown has no next page yet: a list
    // emptied by a sign-out or a workspace switch asks for nothing.
    if ((inFolder ? now.fileDataInFolder : now.fileData).isEmpty())
        co_return;
    // Without a folder id the load would count as one of the root list, and its items would be
    // appended there.
    if (inFolder && !now.currentFolderId)
        co_return;
    KnowledgeListLoad load = filteredLoad(inFolder ? now.currentFolderId : std::nullopt, pageSizeOf(inFolder));
    load.page = (inFolder ? now.currentPageInFolder : now.currentPage) + 1;
    load.isLoadingMore = true;
    co_await fetchKnowledgeList(std::move(load));
}

// With a search text the answer goes to the search results and the browsed list stays untouched;
// without one, the root or folder list is loaded afresh from page 1.
QCoro::Task<void> KnowledgeProvider::applyFilters(std::optional<QString> folderId)
{
    update([](FileListScreenUIModel &next) { next.hasAppliedFilters = true; });
    // Has to be read before the id is moved into the load, as in the other methods that take a
    // folder id.
    const bool inFolder = folderId.has_value();
    KnowledgeListLoad load = filteredLoad(std::move(folderId), pageSizeOf(inFolder));
    load.keyword = searchKeywordOf(state().searchQuery);
    load.forFilter = load.keyword.has_value();
    co_await fetchKnowledgeList(std::move(load));
}

// Clears the choices but keeps the search text, so a search under way is repeated without filters
// instead of ending. The state is emptied before filteredLoad reads it; otherwise the old choices
// would go out once more.
QCoro::Task<void> KnowledgeProvider::clearAllFilters(std::optional<QString> folderId)
{
    const std::optional<QString> keyword = searchKeywordOf(state().searchQuery);
    update([](FileListScreenUIModel &next) {
        next.selectedSource.reset();
        next.selectedType.reset();
        next.selectedUpdated.reset();
        next.selectedTags.clear();
        next.selectedRagStatuses.clear();
        next.hasAppliedFilters = false;
    });
    if (m_filters)
        m_filters->clearList();
    const bool inFolder = folderId.has_value();
    KnowledgeListLoad load = filteredLoad(std::move(folderId), pageSizeOf(inFolder));
    load.keyword = keyword;
    load.forFilter = keyword.has_value();
    co_await fetchKnowledgeList(std::move(load));
}

QCoro::Task<void> KnowledgeProvider::refreshCurrentView(std::optional<QString> parentId, bool forceDefaultSort)
{
    const bool inFolder = parentId.has_value();
    KnowledgeListLoad load = filteredLoad(std::move(parentId), pageSizeOf(inFolder));
    // fetchKnowledgeList writes the load's sort into the state, so the default order also holds
    // for the pages and reloads that follow.
    if (forceDefaultSort) {
        load.sort = FileListScreenUIModel::kDefaultSort;
        load.order = FileListScreenUIModel::kDefaultOrder;
    }
    co_await fetchKnowledgeList(std::move(load));
}

// The new order is stored by fetchKnowledgeList before the answer arrives, and later loads built
// by filteredLoad carry it on. The list starts again at page 1, since pages of two different
// orders would not fit together.
QCoro::Task<void> KnowledgeProvider::resort(std::optional<QString> parentId, QString sort, QString order)
{
    const bool inFolder = parentId.has_value();
    KnowledgeListLoad load = filteredLoad(std::move(parentId), pageSizeOf(inFolder));
    load.sort = std::move(sort);
    load.order = std::move(order);
    co_await fetchKnowledgeList(std::move(load));
}

// Keeps the text as typed and starts no request. The trimming and the choice between search and
// plain list happen in applyFilters and clearAllFilters.
void KnowledgeProvider::setSearchQuery(const std::optional<QString> &text)
{
    update([&](FileListScreenUIModel &next) { next.searchQuery = text; });
}

// With the shared filter, the choice is written there and comes back through followFilter; without
// it, it goes straight into the state. The setters below work the same way, and none of them
// starts a load.
void KnowledgeProvider::setSelectedSource(const std::optional<QString> &source)
{
    if (m_filters) {
        m_filters->changeList([&](KnowledgeFilter &filter) { filter.source = source; });
        return;
    }
    update([&](FileListScreenUIModel &next) { next.selectedSource = source; });
}

void KnowledgeProvider::setSelectedType(const std::optional<QString> &type)
{
    if (m_filters) {
        m_filters->changeList([&](KnowledgeFilter &filter) { filter.type = type; });
        return;
    }
    update([&](FileListScreenUIModel &next) { next.selectedType = type; });
}

void KnowledgeProvider::setSelectedUpdated(const std::optional<QString> &period)
{
    if (m_filters) {
        m_filters->changeList([&](KnowledgeFilter &filter) { filter.updated = period; });
        return;
    }
    update([&](FileListScreenUIModel &next) { next.selectedUpdated = period; });
}

void KnowledgeProvider::setSelectedTags(const QStringList &tagIds)
{
    if (m_filters) {
        m_filters->changeList([&](KnowledgeFilter &filter) { filter.tags = tagIds; });
        return;
    }
    update([&](FileListScreenUIModel &next) { next.selectedTags = tagIds; });
}

void KnowledgeProvider::setSelectedRagStatuses(const QStringList &statuses)
{
    if (m_filters) {
        m_filters->changeList([&](KnowledgeFilter &filter) { filter.statuses = statuses; });
        return;
    }
    update([&](FileListScreenUIModel &next) { next.selectedRagStatuses = statuses; });
}

void KnowledgeProvider::clearFileDataFilter()
{
    edit([](FileListScreenUIModel &next) {
        next.fileDataFilter.clear();
        touched(next.fileDataFilterChange);
    });
}

// Empties the items only. The folder id, the page number and the page size stay, but loadMore asks
// for nothing while the list is empty.
void KnowledgeProvider::clearFolderData()
{
    edit([](FileListScreenUIModel &next) {
        next.fileDataInFolder.clear();
        touched(next.fileDataInFolderChange);
    });
}

// Applies a change to one list in place and marks it. The revision rises even when the change
// matched no item.
template <class Change>
void KnowledgeProvider::editList(bool inFolder, Change change)
{
    edit([&](FileListScreenUIModel &next) {
        change(inFolder ? next.fileDataInFolder : next.fileData);
        touched(inFolder ? next.fileDataInFolderChange : next.fileDataChange);
    });
}

void KnowledgeProvider::removeFileFromList(const QString &id, bool inFolder)
{
    removeFilesFromList({id}, inFolder);
}

void KnowledgeProvider::removeFilesFromList(const QStringList &ids, bool inFolder)
{
    // A set keeps the lookup cheap, since it is made once for each item of the list. Repeated or
    // unknown ids do no harm.
    const QSet<QString> gone(ids.begin(), ids.end());
    editList(inFolder, [&](QList<models::KnowledgeDataResponse> &list) {
        list.removeIf([&](const models::KnowledgeDataResponse &item) { return gone.contains(item.id); });
    });
}

void KnowledgeProvider::removeFileFromAllLists(const QString &id)
{
    // Both lists are changed in one edit, and both revisions rise even if only one of them held
    // the item.
    edit([&](FileListScreenUIModel &next) {
        const auto named = [&](const models::KnowledgeDataResponse &item) { return item.id == id; };
        next.fileData.removeIf(named);
        next.fileDataInFolder.removeIf(named);
        touched(next.fileDataChange);
        touched(next.fileDataInFolderChange);
    });
}

// A value that is not given leaves its field alone, while an empty tag list that is given removes
// the item's tags. The loop goes on after a match, so a repeated id is changed at each place.
void KnowledgeProvider::updateFileInList(const QString &id, bool inFolder, const std::optional<QString> &newName,
                                         const std::optional<QList<models::Tag>> &newTags, std::optional<bool> isShared)
{
    editList(inFolder, [&](QList<models::KnowledgeDataResponse> &list) {
        for (models::KnowledgeDataResponse &item : list) {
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

// Folders are items of the same list as files and keep their name in the same field, so the file
// edit serves here, on the root list.
void KnowledgeProvider::updateFolderInList(const QString &id, const QString &newName)
{
    updateFileInList(id, false, newName);
}

// The given tags replace those of each chosen item; they are not added to them.
void KnowledgeProvider::updateTagsForFiles(const QStringList &ids, const QList<models::Tag> &tags, bool inFolder)
{
    const QSet<QString> chosen(ids.begin(), ids.end());
    editList(inFolder, [&](QList<models::KnowledgeDataResponse> &list) {
        for (models::KnowledgeDataResponse &item : list) {
            if (chosen.contains(item.id))
                item.tags = tags;
        }
    });
}

// Changes the loaded items only and asks the service for nothing, so a list can show the files as
// queued before it is next loaded.
void KnowledgeProvider::updateFilesStatus(const QStringList &ids, bool inFolder)
{
    const QSet<QString> chosen(ids.begin(), ids.end());
    editList(inFolder, [&](QList<models::KnowledgeDataResponse> &list) {
        for (models::KnowledgeDataResponse &item : list) {
            if (chosen.contains(item.id))
                item.status = QStringLiteral("in_queue");
        }
    });
}

// An empty result means either a failure or a dropped answer, and only the failure is written to
// `createFolder`. The new folder is not put into a list here.
QCoro::Task<std::optional<models::CreateFolderResponse>> KnowledgeProvider::createFolderKnowledge(
    QString name, std::optional<QString> parentFolderId, std::optional<bool> inheritParent)
{
    update([](FileListScreenUIModel &next) { next.createFolder = OpState::loading(); });
    models::CreateFolderRequest request;
    request.name = std::move(name);
    request.parentFolderId = std::move(parentFolderId);
    request.inheritParent = inheritParent;
    const auto answer = co_await guarded(attemptKnowledge(m_api.createFolderKnowledge(std::move(request))));
    if (!answer)
        co_return std::nullopt;
    if (answer->error) {
        update([&](FileListScreenUIModel &next) { next.createFolder = OpState::failed(*answer->error); });
        co_return std::nullopt;
    }
    update([](FileListScreenUIModel &next) { next.createFolder = OpState::success(); });
    logEvent(QStringLiteral("knowledge_folder_created"));
    co_return answer->value;
}

// The id and the new name go to the service's file rename call, which serves folders too. The
// loaded item keeps its old name until updateFolderInList or a reload changes it.
QCoro::Task<std::optional<models::CreateFolderResponse>> KnowledgeProvider::renameFolderKnowledge(QString id,
                                                                                                 QString newName)
{
    update([](FileListScreenUIModel &next) { next.rename = OpState::loading(); });
    models::RenameFolderRequest request;
    request.name = std::move(newName);
    const auto answer = co_await guarded(attemptKnowledge(m_api.renameFileKnowledge(std::move(id), std::move(request))));
    if (!answer)
        co_return std::nullopt;
    if (answer->error) {
        update([&](FileListScreenUIModel &next) { next.rename = OpState::failed(*answer->error); });
        co_return std::nullopt;
    }
    update([](FileListScreenUIModel &next) { next.rename = OpState::success(); });
    co_return answer->value;
}

QCoro::Task<std::optional<models::FolderBatchResponse>> KnowledgeProvider::createFolderBatch(
    QStringList paths, std::optional<bool> inheritParent, std::optional<QString> parentFolderId, QString rootFolderName)
{
    models::FolderBatchRequest request;
    request.rootFolderName = std::move(rootFolderName);
    request.folders = std::move(paths);
    request.parentFolderId = std::move(parentFolderId);
    request.inheritParent = inheritParent;
    const auto answer = co_await guarded(attemptKnowledge(m_api.createFolderBatch(std::move(request))));
    if (!answer)
        co_return std::nullopt;
    if (answer->error) {
        // The batch has no operation state of its own, so its failure goes to the general error,
        // in the failure's own words instead of the mapped text.
        update([&](FileListScreenUIModel &next) { next.error = answer->ownText; });
        co_return std::nullopt;
    }
    co_return answer->value;
}

QCoro::Task<std::optional<models::DeleteFileResponse>> KnowledgeProvider::deleteFileKnowledge(QStringList documentIds,
                                                                                             QStringList folderIds)
{
    update([](FileListScreenUIModel &next) { next.deleteFile = OpState::loading(); });
    // Counted before the ids are moved into the request, after which the list can no longer be
    // relied on. Folders are not counted: three documents and one folder are logged as 3.
    const qint64 fileCount = documentIds.size();
    models::DeleteFileRequest request;
    request.documentIds = std::move(documentIds);
    request.folderIds = std::move(folderIds);
    const auto answer = co_await guarded(attemptKnowledge(m_api.deleteFileKnowledge(std::move(request))));
    if (!answer)
        co_return std::nullopt;
    if (answer->error) {
        KnowledgeError error = *answer->error;
        // The trash-full refusal carries its code as it is, so screens know it
        // whatever the service added to the message.
        if (error.isTrashFull())
            error.code = KnowledgeError::kTrashFull;
        update([&](FileListScreenUIModel &next) { next.deleteFile = OpState::failed(error); });
        co_return std::nullopt;
    }
    update([](FileListScreenUIModel &next) { next.deleteFile = OpState::success(); });
    // The trashed files leave their duplicate groups, whichever screen asked.
    invalidateAnalyzeCachesAfterExternalTrash(m_container);
    logEvent(QStringLiteral("knowledge_file_deleted"), fileCount);
    co_return answer->value;
}

// True only when the service accepted the request. A dropped answer gives false as well, but
// without an error in the state.
QCoro::Task<bool> KnowledgeProvider::triggerRagBulk(QStringList knowledgeIds)
{
    const auto answer = co_await guarded(attemptKnowledgeVoid(m_api.triggerRagBulk(std::move(knowledgeIds))));
    if (!answer)
        co_return false;
    if (answer->error) {
        qCDebug(lcState).noquote() << "error" << answer->ownText;
        update([&](FileListScreenUIModel &next) { next.error = answer->error->text; });
        co_return false;
    }
    co_return true;
}

QCoro::Task<void> KnowledgeProvider::retryChunking(QStringList documentIds, std::optional<QString> folderId)
{
    models::RetryRagRequest request;
    request.documentIds = std::move(documentIds);
    const auto answer = co_await guarded(attemptKnowledge(m_api.retryChunkingFile(std::move(request))));
    if (!answer)
        co_return;
    if (answer->error)
        update([&](FileListScreenUIModel &next) { next.error = answer->error->text; });
    // Reached after a refused retry as well as after an accepted one; only a dropped answer ends
    // the method earlier.
    co_await fetchWithDefaultSort(std::move(folderId));
}

// Differs from retryChunking in that no list is read afterwards and a failure is shown in its own
// words.
QCoro::Task<void> KnowledgeProvider::retryChunkingSilent(QStringList documentIds)
{
    models::RetryRagRequest request;
    request.documentIds = std::move(documentIds);
    const auto answer = co_await guarded(attemptKnowledge(m_api.retryChunkingFile(std::move(request))));
    if (answer && answer->error)
        update([&](FileListScreenUIModel &next) { next.error = answer->ownText; });
}

// Runs on its own lane, so when a second document is opened quickly, a late answer for the first
// cannot take its place. The earlier detail stays in the state until a new one arrives, and also
// after a failure.
QCoro::Task<void> KnowledgeProvider::fetchDocumentDetail(QString documentId)
{
    update([](FileListScreenUIModel &next) {
        next.isLoadingDocumentDetail = true;
        next.documentDetailError.reset();
    });
    const auto answer = co_await guarded(m_detailLane, attemptKnowledge(m_api.getDocumentDetail(std::move(documentId))));
    if (!answer)
        co_return;
    update([&](FileListScreenUIModel &next) {
        next.isLoadingDocumentDetail = false;
        if (answer->error)
            next.documentDetailError = answer->error->text;
        else
            next.documentDetail = answer->value->data;
    });
}

// The outcome does not reach the state: a failure here is only logged, so opening a document is
// not disturbed by it.
QCoro::Task<void> KnowledgeProvider::trackActionKnowledge(QString documentId)
{
    const models::TrackActionKnowledgeRequest request = models::TrackActionKnowledgeRequest::viewDocument(documentId);
    const auto answer = co_await guarded(attemptKnowledge(m_api.trackActionKnowledge(request)));
    if (answer && answer->error)
        qCDebug(lcState).noquote() << "error" << answer->ownText;
}

QCoro::Task<bool> KnowledgeProvider::addKnowledgeSample()
{
    const models::AddKnowledgeSampleRequest request;
    const auto answer = co_await guarded(attemptKnowledge(m_api.addKnowledgeSample(request)));
    if (!answer)
        co_return false;
    if (answer->error) {
        qCDebug(lcState).noquote() << "error" << answer->ownText;
        co_return false;
    }
    // Awaited before the result is returned, so the caller gets true only after the refresh has
    // ended.
    co_await refresh();
    co_return true;
}

} // namespace kestrum
