#pragma once

#include "models/remote/audit_log_response/audit_log_distribution_response.h"
#include "models/remote/audit_log_response/audit_log_response.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The audit log of the current workspace as both layouts show it: the
// distribution of actions per resource type, the last page answer, the
// entries accumulated for an endless list, and the loading flags and error
// texts of both.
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

    static AuditLogUIModel getDefault() { return {}; }
    bool operator==(const AuditLogUIModel &) const = default;
};

} // namespace kestrum
