#pragma once

#include "models/remote/audit_log_response/audit_log_distribution_response.h"
#include "models/remote/audit_log_response/audit_log_response.h"
#include "pages/audit_log/date_range_utils.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The activity log's choices: the search text as typed, one resource type
// (none for every type) and a date range with the preset it came from
// ("today", "yesterday", "last7days", "last30days", "custom", or "" for a
// range given as such).
struct AuditLogFilters {
    QString searchText;
    std::optional<QString> resourceType;
    std::optional<DateTimeRange> range;
    QString datePreset;
    bool operator==(const AuditLogFilters &) const = default;
};

// The audit log of the current workspace as both layouts show it: the
// distribution of actions per resource type, the last page answer, the
// entries accumulated for an endless list, the loading flags and error
// texts of both, and the activity log's choices and paging.
struct AuditLogUIModel {
    Q_GADGET
    QML_VALUE_TYPE(auditLogUIModel)
    Q_PROPERTY(bool isLoadingDistribution MEMBER isLoadingDistribution)
    Q_PROPERTY(QString distributionError MEMBER distributionError)
    Q_PROPERTY(bool isLoadingAuditLogs MEMBER isLoadingAuditLogs)
    Q_PROPERTY(QString auditLogsError MEMBER auditLogsError)
    Q_PROPERTY(int currentPage MEMBER currentPage)
    Q_PROPERTY(bool isLoadingMore MEMBER isLoadingMore)
public:
    // The last distribution answer.
    std::optional<models::AuditLogDistributionResponse> distribution;
    bool isLoadingDistribution = false;
    // The text of the last failed distribution request; "" once one runs.
    QString distributionError;
    // The answer of the last successful page request.
    std::optional<models::AuditLogResponse> auditLogs;
    bool isLoadingAuditLogs = false;
    // The text of the last failed page request; "" once one runs.
    QString auditLogsError;
    // Page 1 and every further page appended since.
    QList<models::AuditLogItem> accumulatedAuditLogs;
    // The last page appended by a load-more, or 1 after a refresh.
    int currentPage = 1;
    bool isLoadingMore = false;
    // The activity log's choices, and the page shown of numbered pages.
    AuditLogFilters filters;
    int shownPage = 1;
    // The last next page of the endless list failed: its rows stay, and
    // only its Retry asks again.
    bool moreFailed = false;

    static AuditLogUIModel getDefault() { return {}; }
    bool operator==(const AuditLogUIModel &) const = default;
};

} // namespace kestrum
