/*
 * Decodes the credit overview from a body text or from an answer that is already parsed. The two
 * text overloads share one helper, which parses the body and passes its root to the overload for
 * parsed answers, so the rules for the "data" object live in one place. That helper also turns
 * foreign exceptions into decode errors.
 */
#include "models/remote/usage_response/billing_stats_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// Credit amounts are marked flexible, so a number sent as text is accepted for them; the
// transaction and token counts carry no such mark.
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

BillingStatsResponse billingStatsResponseFromJson(const json::Value &answer)
{
    if (!answer.is_object())
        json::failKind(json::Path(), "object", answer);
    const std::optional<json::Value> data = json::find(answer, "data");
    // Both {"data": null} and {"data": []} end here and give zeros instead of an error; only the
    // top level is required to be an object.
    if (!data || !data->is_object())
        return BillingStatsResponse::fromJson(json::Json::object());
    // Starts the path at "data", so that an error in a field is reported at its place in the whole
    // answer.
    const json::Path root;
    return BillingStatsResponse::fromJson(*data, json::Path(root, "data"));
}

namespace {

BillingStatsResponse statsOfBody(const json::BodyText &body)
{
    // Parsing stays outside the try block, so its exceptions leave unchanged. The document is held
    // in a local because its root is read during the whole decode.
    const json::Document document = json::parseObjectDocument(body);
    try {
        return billingStatsResponseFromJson(document.root());
    } catch (const json::DecodeError &) {
        // Passes a decode error on as it is; without this handler the catch-all below would
        // convert it again.
        throw;
    } catch (...) {
        // Has to leave by throwing, since control coming back here would run off the end of a
        // function that returns a value.
        json::rethrowAsDecodeError();
    }
}

} // namespace

BillingStatsResponse billingStatsResponseFromJson(const QByteArray &body)
{
    return statsOfBody(body);
}

BillingStatsResponse billingStatsResponseFromJson(const QString &body)
{
    return statsOfBody(body);
}

} // namespace kestrum::models
