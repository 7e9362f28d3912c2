#pragma once

#include "models/remote/usage_response/customer_usage_summary_response.h"
#include "models/remote/usage_response/usage_history_response.h"
#include "models/remote/usage_response/usage_stats_response.h"
#include "services/apis/api.h"

#include <QStringList>

#include <optional>

namespace kestrum::api {

// The credit-usage figures of the current workspace as the desktop usage
// page reads them: the overview of a period, its daily rows and the paged
// history of single events. The period is its key ("timeRange") and, for a
// chosen range, its first and last day; empty lists send no key.
class BillingApi : public Api {
public:
    using Api::Api;

    // The overview; nothing when the answer has no data part.
    QCoro::Task<std::optional<models::UsageStats>> getUsageStats(QString timeRange, std::optional<QString> startDate,
                                                                 std::optional<QString> endDate, QStringList models,
                                                                 QStringList userIds);
    // The daily rows, always asked for kDailyLimit of them.
    QCoro::Task<models::CustomerUsageSummaryResponse> getCreditUsageDaily(QString timeRange,
                                                                          std::optional<QString> startDate,
                                                                          std::optional<QString> endDate,
                                                                          QStringList models, QStringList userIds);
    // One page of the history, newest first.
    QCoro::Task<models::UsageHistoryData> getCreditUsageHistory(QString timeRange, std::optional<QString> startDate,
                                                                std::optional<QString> endDate, QStringList models,
                                                                QStringList userIds, QStringList activityTypes,
                                                                int page, int take);

    static constexpr int kDailyLimit = 400;
};

} // namespace kestrum::api
