#pragma once

// The daily credit usage as the handheld usage screens read it. Strict: the
// first key of the wrong kind fails the whole answer; numbers of credits are
// tolerant (a numeric text reads as its number, anything else as 0).

#include "core/json_record_fwd.h"
#include "models/remote/usage_response/breakdown_totals.h"
#include "models/remote/usage_response/usage_map.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct UsageByUserEntry {
    double credits = 0;
    qint64 transactions = 0;
    KESTRUM_JSON_RECORD(UsageByUserEntry)
};

// One day (or period) of usage.
struct DailyUsageRow {
    std::optional<QString> id;
    std::optional<QString> orgId;
    std::optional<QString> userId;
    std::optional<QString> date; // the day of the row, as sent
    std::optional<QString> periodType;
    double totalCreditsUsed = 0;
    qint64 totalTransactions = 0;
    qint64 totalInputTokens = 0;
    qint64 totalOutputTokens = 0;
    // Credits per activity and per model; a null credit value reads as 0 and stays.
    UsageMap<double, UsageMapRule::flexibleReals> usageByActivity;
    UsageMap<double, UsageMapRule::flexibleReals> usageByModel;
    UsageMap<UsageByUserEntry> usageByUser; // by user identifier
    std::optional<UsageMap<qint64>> transactionsByModel;
    std::optional<UsageMap<qint64>> transactionsByActivity;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    KESTRUM_JSON_RECORD(DailyUsageRow)
};

struct UsageDailyData {
    QList<DailyUsageRow> data;
    std::optional<BreakdownTotals> totals;
    KESTRUM_JSON_RECORD(UsageDailyData)
};

struct UsageDailyResponse {
    std::optional<UsageDailyData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(UsageDailyResponse)
};

UsageDailyResponse usageDailyResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
