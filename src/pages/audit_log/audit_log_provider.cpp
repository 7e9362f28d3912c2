/*
 * Turns the audit log's choices into requests and keeps their answers in one model that the views
 * read. The choice setters change the filters and end in `reloadActivity`, the search text after a
 * pause, and `query` reads the filters back when the request is made. `fetchPage` carries first,
 * numbered and further pages alike; first and further pages run on separate lanes, so that a new
 * first page can drop a further one on its way. Loads that pass through `runShown` can raise the
 * app's overlay, while further pages go through `fetchMore` without it.
 */
#include "pages/audit_log/audit_log_provider.h"

#include "core/clock.h"
#include "pages/home/home_provider.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <algorithm>

namespace kestrum {

namespace {

// Runs `task` under the app's loading overlay and takes the overlay away
// when it ends, however it ends.
QCoro::Task<bool> underOverlay(QPointer<HomeProvider> home, QCoro::Task<bool> task)
{
    // A null `home` means the rules want no overlay; the task is then just awaited.
    if (home)
        home->setGlobalLoading(true);
    const bool loaded = co_await std::move(task);
    // Checked again, since the home provider may have gone while the load was suspended.
    if (home)
        home->setGlobalLoading(false);
    co_return loaded;
}

} // namespace

AuditLogProvider::AuditLogProvider(core::Container &container)
    : core::Notifier<AuditLogUIModel>(container, core::Scope::Workspace)
    , m_api(container)
{
    // Builds the debouncer with the default rules: `m_search` is used without a null check from
    // here on, `onReset` included.
    setRules(m_rules);
}

AuditLogProvider::~AuditLogProvider() = default;

bool AuditLogProvider::hasMoreData() const
{
    // A next page that is missing or 0 means the end: `next` = 3 gives true, an absent one gives
    // false.
    const auto &answer = state().auditLogs;
    return answer && answer->meta && answer->meta->next.value_or(0) > 0;
}

QCoro::Task<bool> AuditLogProvider::fetchAuditLogs(AuditLogQuery query, qint64 page, qint64 take, bool isLoadMore)
{
    // A further page asked for under the old query must not be appended to the new first page.
    if (!isLoadMore)
        m_more.take();
    co_return co_await fetchPage(isLoadMore ? m_more : m_pages, std::move(query), page, take, isLoadMore, nullptr);
}

// Returns false both for a failed request and for one dropped by a newer one. `failed` tells them
// apart, as the error handler alone sets it; it may be null when the caller need not know.
QCoro::Task<bool> AuditLogProvider::fetchPage(core::Lane &lane, AuditLogQuery query, qint64 page, qint64 take,
                                              bool isLoadMore, bool *failed)
{
    update([isLoadMore](AuditLogUIModel &model) {
        model.isLoadingAuditLogs = true;
        model.auditLogsError.clear();
        // A first page makes a load-more on its way moot.
        if (!isLoadMore)
            model.isLoadingMore = false;
    });
    models::AuditLogRequest request;
    request.resourceType = query.resourceType;
    request.startDate = query.startDate;
    request.endDate = query.endDate;
    request.keyword = query.keyword;
    request.page = page;
    request.take = take;
    const auto answer = co_await guarded(lane, m_api.getAuditLogs(request), [this, failed](const QString &message) {
        if (failed)
            *failed = true;
        update([&message](AuditLogUIModel &model) {
            model.auditLogsError = message;
            model.isLoadingAuditLogs = false;
        });
    });
    if (!answer)
        co_return false;
    // Entries and answer change together. `auditLogs` holds just the newest page, whose meta
    // `hasMoreData` reads, while the accumulated list grows: 20 entries and a further page of 20
    // make 40. A first page starts from an empty list and so replaces what was there.
    update([&answer, isLoadMore](AuditLogUIModel &model) {
        QList<models::AuditLogItem> entries;
        if (isLoadMore)
            entries = model.accumulatedAuditLogs;
        entries.append(answer->data);
        model.auditLogs = *answer;
        model.accumulatedAuditLogs = std::move(entries);
        model.isLoadingAuditLogs = false;
    });
    co_return true;
}

QCoro::Task<bool> AuditLogProvider::refreshAuditLogsWithReset(AuditLogQuery query)
{
    // `loadMoreAuditLogs` counts on from `currentPage`, so it goes back to 1 along with the list.
    update([](AuditLogUIModel &model) { model.currentPage = 1; });
    co_return co_await fetchAuditLogs(std::move(query), 1, kPageSize, false);
}

QCoro::Task<bool> AuditLogProvider::loadMoreAuditLogs(AuditLogQuery query)
{
    // `isLoadingAuditLogs` is also set during a load-more; without `isLoadingMore` beside it, it
    // means a first page.
    const bool firstPageLoading = state().isLoadingAuditLogs && !state().isLoadingMore;
    if (state().isLoadingMore || firstPageLoading || !hasMoreData())
        co_return false;
    // `currentPage` moves on only after success, so a retry asks for the same page: at 2, page 3
    // is asked for, and after a failure it is still 2 and the retry asks for 3.
    const int page = state().currentPage + 1;
    // A Retry's failure below the rows gives way to the spinner in one
    // change. In two, the list's end stood empty between them, and the
    // list, scrolled by that, asked for the page inside the first change
    // (a binding loop on the end's height).
    update([](AuditLogUIModel &model) {
        model.isLoadingMore = true;
        model.moreFailed = false;
    });
    bool failed = false;
    const bool loaded = co_await fetchPage(m_more, std::move(query), page, kPageSize, true, &failed);
    if (!loaded) {
        // A failed page frees the flag; a dropped one was taken over by a
        // refresh or a reset, which freed it already. The spinner gives way
        // to the failure in the same change, for the same reason as above:
        // between two changes the list, scrolled by its emptied end, asked
        // for the failed page again at once.
        if (failed) {
            update([](AuditLogUIModel &model) {
                model.isLoadingMore = false;
                model.moreFailed = !model.auditLogsError.isEmpty();
            });
        }
        co_return false;
    }
    update([page](AuditLogUIModel &model) {
        model.currentPage = page;
        model.isLoadingMore = false;
    });
    co_return true;
}

QCoro::Task<bool> AuditLogProvider::fetchDistribution()
{
    update([](AuditLogUIModel &model) {
        model.isLoadingDistribution = true;
        model.distributionError.clear();
    });
    // Runs on a lane of its own, so log pages and the distribution do not drop each other. On
    // failure the earlier distribution stays beside the error text.
    const auto answer = co_await guarded(m_distribution, m_api.getAuditLogDistribution(), [this](const QString &message) {
        update([&message](AuditLogUIModel &model) {
            model.distributionError = message;
            model.isLoadingDistribution = false;
        });
    });
    if (!answer)
        co_return false;
    update([&answer](AuditLogUIModel &model) {
        model.distribution = *answer;
        model.isLoadingDistribution = false;
    });
    co_return true;
}

void AuditLogProvider::setRules(const Rules &rules)
{
    m_rules = rules;
    // The debouncer takes its delay when built, so new rules need a new one.
    m_search = std::make_unique<core::Debouncer>(container()->clock(), rules.searchDelayMs, [this] { reloadActivity(); });
}

void AuditLogProvider::onReset()
{
    // A search typed in the previous workspace must not fire in the next one.
    m_search->cancel();
}

void AuditLogProvider::openActivity()
{
    // A pending search would otherwise load the log with the choices just emptied.
    m_search->cancel();
    update([](AuditLogUIModel &model) {
        model.filters = AuditLogFilters();
        model.shownPage = 1;
        model.moreFailed = false;
    });
}

AuditLogQuery AuditLogProvider::query() const
{
    const AuditLogFilters &filters = state().filters;
    AuditLogQuery query;
    query.resourceType = filters.resourceType;
    if (filters.range) {
        query.startDate = DateRangeUtils::formatDateForApi(filters.range->start);
        query.endDate = DateRangeUtils::formatDateForApi(filters.range->end);
    }
    if (!filters.searchText.isEmpty())
        query.keyword = filters.searchText;
    return query;
}

void AuditLogProvider::setSearchText(const QString &text)
{
    // An unchanged text neither notifies the watchers nor starts the wait again.
    if (text == state().filters.searchText)
        return;
    update([&text](AuditLogUIModel &model) { model.filters.searchText = text; });
    m_search->call();
}

void AuditLogProvider::setResourceType(const QString &type)
{
    update([&type](AuditLogUIModel &model) {
        // "" and "all" are stored as no type, so `query` can pass the field on unchanged.
        model.filters.resourceType = type.isEmpty() || type == QLatin1String("all") ? std::nullopt : std::optional(type);
    });
    reloadActivity();
}

void AuditLogProvider::setDateRange(std::optional<DateTimeRange> range, const QString &preset)
{
    update([&](AuditLogUIModel &model) {
        // Without a range the preset's name goes too, so no preset stays marked after clearing.
        model.filters.datePreset = range ? preset : QString();
        model.filters.range = std::move(range);
    });
    reloadActivity();
}

void AuditLogProvider::runShown(QCoro::Task<bool> task)
{
    QPointer<HomeProvider> home = m_rules.underOverlay ? &container()->get<HomeProvider>() : nullptr;
    // The overlay goes off however the load ends, resets or not.
    run(core::acrossResets, underOverlay(home, std::move(task)), [](bool) {});
}

void AuditLogProvider::reloadActivity()
{
    // The load below already carries the typed text; a search left waiting would ask for the same
    // page again.
    m_search->cancel();
    update([](AuditLogUIModel &model) {
        model.moreFailed = false;
        model.shownPage = 1;
    });
    // The endless list uses `kPageSize` and resets `currentPage`; `pageSize` of the rules counts
    // for numbered pages alone.
    if (m_rules.endless)
        runShown(refreshAuditLogsWithReset(query()));
    else
        runShown(fetchAuditLogs(query(), 1, m_rules.pageSize, false));
}

void AuditLogProvider::showPage(int page)
{
    // The page asked for carries the search as typed: a search still to
    // come would only take the person back to page 1.
    m_search->cancel();
    // Set before the answer arrives, so the page number moves at once and `retry` can ask for the
    // same page after a failure.
    update([page](AuditLogUIModel &model) { model.shownPage = page; });
    runShown(fetchAuditLogs(query(), page, m_rules.pageSize, false));
}

int AuditLogProvider::pageCount(qint64 totalEntries, qint64 pageSize)
{
    // Rounds up: 41 entries at 20 a page give (41 + 19) / 20 = 3. No entries give 0, raised to 1
    // below, and 200000 entries give 10000, cut to 9999. `pageSize` must be above 0.
    const qint64 pages = (std::max<qint64>(0, totalEntries) + pageSize - 1) / pageSize;
    return int(std::clamp<qint64>(pages, 1, kMaxPages));
}

qint64 AuditLogProvider::totalEntries() const
{
    const auto &answer = state().auditLogs;
    return answer && answer->meta ? std::max<qint64>(0, answer->meta->total.value_or(0)) : 0;
}

void AuditLogProvider::loadMore()
{
    // `moreFailed` stops the scrolling list from asking for a failed page over and over;
    // `retryMore` skips this check.
    if (state().isLoadingMore || !hasMoreData() || state().moreFailed)
        return;
    fetchMore();
}

void AuditLogProvider::retryMore()
{
    fetchMore();
}

void AuditLogProvider::fetchMore()
{
    run(loadMoreAuditLogs(query()), [this](bool loaded) {
        if (!loaded && !state().auditLogsError.isEmpty())
            update([](AuditLogUIModel &model) { model.moreFailed = true; });
    });
}

const QList<models::AuditLogItem> &AuditLogProvider::shownEntries() const
{
    // Static, because the method returns a reference and needs something to refer to before the
    // first answer.
    static const QList<models::AuditLogItem> none;
    if (m_rules.endless)
        return state().accumulatedAuditLogs;
    return state().auditLogs ? state().auditLogs->data : none;
}

void AuditLogProvider::loadOverview()
{
    runShown(fetchDistribution());
}

qint64 AuditLogProvider::totalActions() const
{
    qint64 total = 0;
    if (state().distribution) {
        for (const models::ResourceDistribution &resource : state().distribution->data)
            total += resource.total.value_or(0);
    }
    return total;
}

// Points into the current state, so use it before the next change and do not keep it. Null when
// nothing is loaded or no type matches; an entry without a type matches "".
const models::ResourceDistribution *AuditLogProvider::resource(const QString &type) const
{
    if (!state().distribution)
        return nullptr;
    for (const models::ResourceDistribution &resource : state().distribution->data) {
        if (resource.resourceType.value_or(QString()) == type)
            return &resource;
    }
    return nullptr;
}

} // namespace kestrum
