#include "pages/audit_log/audit_log_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

AuditLogProvider::AuditLogProvider(core::Container &container)
    : core::Notifier<AuditLogUIModel>(container, core::Scope::Workspace)
    , m_api(container)
{
}

bool AuditLogProvider::hasMoreData() const
{
    const auto &answer = state().auditLogs;
    return answer && answer->meta && answer->meta->next.value_or(0) > 0;
}

QCoro::Task<bool> AuditLogProvider::fetchAuditLogs(AuditLogQuery query, qint64 page, qint64 take, bool isLoadMore)
{
    if (!isLoadMore)
        m_more.take();
    co_return co_await fetchPage(isLoadMore ? m_more : m_pages, std::move(query), page, take, isLoadMore, nullptr);
}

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
    update([](AuditLogUIModel &model) { model.currentPage = 1; });
    co_return co_await fetchAuditLogs(std::move(query), 1, kPageSize, false);
}

QCoro::Task<bool> AuditLogProvider::loadMoreAuditLogs(AuditLogQuery query)
{
    const bool firstPageLoading = state().isLoadingAuditLogs && !state().isLoadingMore;
    if (state().isLoadingMore || firstPageLoading || !hasMoreData())
        co_return false;
    const int page = state().currentPage + 1;
    update([](AuditLogUIModel &model) { model.isLoadingMore = true; });
    bool failed = false;
    const bool loaded = co_await fetchPage(m_more, std::move(query), page, kPageSize, true, &failed);
    if (!loaded) {
        // A failed page frees the flag; a dropped one was taken over by a
        // refresh or a reset, which freed it already.
        if (failed)
            update([](AuditLogUIModel &model) { model.isLoadingMore = false; });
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

} // namespace kestrum
