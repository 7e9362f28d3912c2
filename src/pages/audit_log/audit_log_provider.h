#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/audit_log/audit_log_ui_model.h"
#include "services/apis/organization/organization_api.h"

#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The query of an audit-log page: texts passed through unchanged, none for
// no filter.
struct AuditLogQuery {
    std::optional<QString> resourceType;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> keyword;
    bool operator==(const AuditLogQuery &) const = default;
};

// The audit log of the current workspace for both layouts: pages of entries
// for a query, shown one page at a time or accumulated for an endless list,
// and the distribution of actions per resource type. No operation throws:
// a failure is kept as the error text of its kind and the data loaded
// before stays.
//
// Workspace state: a switch or a sign-out empties it, and answers for the
// previous workspace are dropped. Of overlapping page requests only the
// newest is applied; a refresh drops a load-more still on its way, and no
// load-more starts while a first page loads.
#ifdef Q_MOC_RUN
class AuditLogProvider : public kestrum::core::NotifierBase {
#else
class AuditLogProvider : public core::Notifier<AuditLogUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(AuditLogProvider)
    Q_PROPERTY(kestrum::AuditLogUIModel state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool hasMoreData READ hasMoreData NOTIFY stateChanged)
public:
    // Entries per page of the endless list.
    static constexpr qint64 kPageSize = 20;

    explicit AuditLogProvider(core::Container &container);

    // One page for the query: appended to the accumulated entries with
    // `isLoadMore`, in their place otherwise. True when it arrived.
    QCoro::Task<bool> fetchAuditLogs(AuditLogQuery query, qint64 page, qint64 take, bool isLoadMore = false);
    // Page 1 (20 entries) in place of the list; the page count starts over.
    QCoro::Task<bool> refreshAuditLogsWithReset(AuditLogQuery query);
    // The page after the last one appended; false without a request when
    // one is on its way, a first page loads or no further page exists.
    QCoro::Task<bool> loadMoreAuditLogs(AuditLogQuery query);
    // The last page answer names a next page.
    bool hasMoreData() const;
    QCoro::Task<bool> fetchDistribution();

private:
    QCoro::Task<bool> fetchPage(core::Lane &lane, AuditLogQuery query, qint64 page, qint64 take, bool isLoadMore,
                                bool *failed);

    api::OrganizationApi m_api;
    core::Lane m_pages;
    core::Lane m_more;
    core::Lane m_distribution;
};

} // namespace kestrum
