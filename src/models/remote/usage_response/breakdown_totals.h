#pragma once

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

// The totals of a usage period: credits (a number or a numeric text; no
// value when neither), transactions and tokens.
struct BreakdownTotals {
    std::optional<double> totalCreditsUsed;
    std::optional<qint64> totalTransactions;
    std::optional<qint64> totalInputTokens;
    std::optional<qint64> totalOutputTokens;
    KESTRUM_JSON_RECORD(BreakdownTotals)
};

} // namespace kestrum::models
