/*
 * Decodes the credit breakdown through nested field tables, beginning with the outer response. Its
 * "data" is a record that holds the rows under a second key "data", beside the totals and the time
 * range. The rows therefore sit two levels deep in the answer.
 */
#include "models/remote/usage_response/breakdown_credit_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(TimeRange,
    field("startDate", &Self::startDate),
    field("endDate", &Self::endDate),
    field("preset", &Self::preset))

KESTRUM_JSON_FIELDS(BreakdownItem,
    field("key", &Self::key),
    field("label", &Self::label),
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("totalTransactions", &Self::totalTransactions),
    field("totalInputTokens", &Self::totalInputTokens),
    field("totalOutputTokens", &Self::totalOutputTokens),
    field("percentage", &Self::percentage))

KESTRUM_JSON_FIELDS(BreakdownCreditData,
    field("dimension", &Self::dimension),
    field("timeRange", &Self::timeRange),
    field("data", &Self::data),
    field("totals", &Self::totals))

KESTRUM_JSON_FIELDS(BreakdownCreditResponse,
    field("data", &Self::data),
    field("status", &Self::status))

BreakdownCreditResponse breakdownCreditResponseFromJson(const json::BodyText &body)
{
    // For example {"data": {"data": [{"key": "a", "totalCreditsUsed": "1.5"}]}} gives one row with
    // 1.5 credits and leaves the totals unset.
    return json::decodeBody<BreakdownCreditResponse>(body);
}

} // namespace kestrum::models
