#pragma once

// The credits of a period broken down by model or by activity.

#include "core/json_record_fwd.h"
#include "models/remote/usage_response/breakdown_totals.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct TimeRange {
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> preset;
    KESTRUM_JSON_RECORD(TimeRange)
};

// One row: the model or activity it stands for, and its share.
struct BreakdownItem {
    std::optional<QString> key;
    std::optional<QString> label;
    std::optional<double> totalCreditsUsed; // a numeric text reads as its number; no value otherwise
    std::optional<qint64> totalTransactions;
    std::optional<qint64> totalInputTokens;
    std::optional<qint64> totalOutputTokens;
    std::optional<double> percentage; // a JSON number only
    KESTRUM_JSON_RECORD(BreakdownItem)
};

struct BreakdownCreditData {
    std::optional<QString> dimension;
    std::optional<TimeRange> timeRange;
    QList<BreakdownItem> data;
    std::optional<BreakdownTotals> totals;
    KESTRUM_JSON_RECORD(BreakdownCreditData)
};

struct BreakdownCreditResponse {
    std::optional<BreakdownCreditData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(BreakdownCreditResponse)
};

BreakdownCreditResponse breakdownCreditResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
