#include "models/remote/usage_response/billing_stats_response.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ComparisonWithPreviousPeriod,
    field("creditsChange", &Self::creditsChange, flexible),
    field("transactionsChange", &Self::transactionsChange),
    field("percentageChange", &Self::percentageChange))

KESTRUM_JSON_FIELDS(TopActivity,
    field("type", &Self::type),
    field("credits", &Self::credits, flexible))

KESTRUM_JSON_FIELDS(TopModel,
    field("name", &Self::name),
    field("credits", &Self::credits, flexible))

KESTRUM_JSON_FIELDS(TopUser,
    field("userId", &Self::userId),
    field("userName", &Self::userName),
    field("email", &Self::email),
    field("credits", &Self::credits, flexible))

KESTRUM_JSON_FIELDS(BillingStatsResponse,
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("totalTransactions", &Self::totalTransactions),
    field("totalInputTokens", &Self::totalInputTokens),
    field("totalOutputTokens", &Self::totalOutputTokens),
    field("avgCreditsPerTransaction", &Self::avgCreditsPerTransaction, flexible),
    field("comparisonWithPreviousPeriod", &Self::comparisonWithPreviousPeriod),
    field("topActivity", &Self::topActivity),
    field("topModel", &Self::topModel),
    field("topUser", &Self::topUser))

BillingStatsResponse billingStatsResponseFromJson(const json::Json &answer)
{
    if (!answer.is_object())
        json::failKind(json::Path(), "object", answer);
    const json::Json *data = json::find(answer, "data");
    if (data == nullptr || !data->is_object())
        return BillingStatsResponse::fromJson(json::Json::object());
    const json::Path root;
    return BillingStatsResponse::fromJson(*data, json::Path(root, "data"));
}

BillingStatsResponse billingStatsResponseFromJson(const QByteArray &body)
{
    return billingStatsResponseFromJson(json::parseObject(body));
}

BillingStatsResponse billingStatsResponseFromJson(const QString &body)
{
    return billingStatsResponseFromJson(json::parseObject(body));
}

} // namespace kestrum::models
