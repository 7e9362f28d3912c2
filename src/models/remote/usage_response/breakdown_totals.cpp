/*
 * Binds a period's totals to their JSON keys; the credit figure is marked flexible, the counts are
 * not.
 */
#include "models/remote/usage_response/breakdown_totals.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(BreakdownTotals,
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("totalTransactions", &Self::totalTransactions),
    field("totalInputTokens", &Self::totalInputTokens),
    field("totalOutputTokens", &Self::totalOutputTokens))

} // namespace kestrum::models
