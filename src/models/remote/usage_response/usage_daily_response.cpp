/*
 * Binds the JSON keys of the daily usage answer to its records and decodes a body into them, from
 * the response through the data part to the rows and their maps. The include of usage_map_kind.h
 * is needed here: usage_map.h only declares the Kind of a UsageMap, and the row table needs its
 * definition.
 */
#include "models/remote/usage_response/usage_daily_response.h"

#include "core/json_record.h"
#include "models/remote/usage_response/usage_map_kind.h"

namespace kestrum::models {

// This record is the value type of usageByUser, whose strict rule lets one unreadable entry fail
// the whole map.
KESTRUM_JSON_FIELDS(UsageByUserEntry,
    field("credits", &Self::credits, flexible),
    field("transactions", &Self::transactions))

KESTRUM_JSON_FIELDS(DailyUsageRow,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("userId", &Self::userId),
    field("date", &Self::date),
    field("periodType", &Self::periodType),
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("totalTransactions", &Self::totalTransactions),
    field("totalInputTokens", &Self::totalInputTokens),
    field("totalOutputTokens", &Self::totalOutputTokens),
    field("usageByActivity", &Self::usageByActivity),
    field("usageByModel", &Self::usageByModel),
    field("usageByUser", &Self::usageByUser),
    field("transactionsByModel", &Self::transactionsByModel),
    field("transactionsByActivity", &Self::transactionsByActivity),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt))

KESTRUM_JSON_FIELDS(UsageDailyData,
    field("data", &Self::data),
    field("totals", &Self::totals))

KESTRUM_JSON_FIELDS(UsageDailyResponse,
    field("data", &Self::data),
    field("status", &Self::status))

UsageDailyResponse usageDailyResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UsageDailyResponse>(body);
}

} // namespace kestrum::models
