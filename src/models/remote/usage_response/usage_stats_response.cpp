/*
 * Binds the keys of the usage overview answer to its records and decodes a body into them. Reading
 * goes from the response to UsageStats and from there into the comparison and the three top
 * entries, each with a table of its own. Credit and change figures are flexible, so "12.5" reads
 * as 12.5, while the transaction and token totals must be real JSON integers.
 */
#include "models/remote/usage_response/usage_stats_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// transactionsChange is flexible too, although it compares counts: its member is a double and can
// hold a fraction.
KESTRUM_JSON_FIELDS(UsageComparison,
    field("creditsChange", &Self::creditsChange, flexible),
    field("transactionsChange", &Self::transactionsChange, flexible),
    field("percentageChange", &Self::percentageChange, flexible))

KESTRUM_JSON_FIELDS(TopUsageActivity,
    field("type", &Self::type),
    field("credits", &Self::credits, flexible))

KESTRUM_JSON_FIELDS(TopUsageModel,
    field("name", &Self::name),
    field("credits", &Self::credits, flexible))

KESTRUM_JSON_FIELDS(TopUsageUser,
    field("userId", &Self::userId),
    field("userName", &Self::userName),
    field("email", &Self::email),
    field("credits", &Self::credits, flexible))

KESTRUM_JSON_FIELDS(UsageStats,
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("totalTransactions", &Self::totalTransactions),
    field("totalInputTokens", &Self::totalInputTokens),
    field("totalOutputTokens", &Self::totalOutputTokens),
    field("avgCreditsPerTransaction", &Self::avgCreditsPerTransaction, flexible),
    field("comparisonWithPreviousPeriod", &Self::comparisonWithPreviousPeriod),
    field("topActivity", &Self::topActivity),
    field("topModel", &Self::topModel),
    field("topUser", &Self::topUser))

KESTRUM_JSON_FIELDS(UsageStatsResponse,
    field("data", &Self::data),
    field("status", &Self::status))

UsageStatsResponse usageStatsResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UsageStatsResponse>(body);
}

} // namespace kestrum::models
