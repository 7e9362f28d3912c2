#pragma once

#include "core/json_fwd.h"
#include "models/remote/usage_response/usage_filter_params.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// The query of the credit breakdown: "timeRange" and "dimension" always,
// "startDate" and "endDate" when set, then the keys of the usage filter.
struct BreakdownCreditRequest {
    QString timeRange; // the period preset, "custom" for a chosen month
    QString dimension; // "model" or "activity"
    std::optional<QString> startDate; // "yyyy-MM-dd"
    std::optional<QString> endDate;
    UsageFilterParams filter;

    json::Json toJson() const;
    bool operator==(const BreakdownCreditRequest &) const = default;
};

} // namespace kestrum::models
