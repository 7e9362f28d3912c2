/*
 * Decodes daily usage from several answer shapes and keeps the rows it can read. The response
 * checks "data" first: an array is taken as the rows, with the extras from the top level, while
 * any other value that is present goes to the data part, which looks for its own rows and extras.
 * Both ways use the same row reader. The body function parses the text, starts this and converts
 * foreign exceptions into decode errors.
 */
#include "models/remote/usage_response/customer_usage_summary_response.h"

#include "core/json_record.h"
#include "models/remote/usage_response/usage_map_kind.h"

#include "core/logging.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CustomerUsageTotals,
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("totalTransactions", &Self::totalTransactions),
    field("totalInputTokens", &Self::totalInputTokens),
    field("totalOutputTokens", &Self::totalOutputTokens))

KESTRUM_JSON_FIELDS(UserCreditEntry,
    field("credits", &Self::credits, flexible),
    field("transactions", &Self::transactions))

KESTRUM_JSON_FIELDS(CustomerUsage,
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

namespace {

// Makes a key sent as null count the same as a missing key.
bool present(const std::optional<json::Value> &value)
{
    return value && !value->is_null();
}

// The readable rows of an array; the others are left out.
QList<CustomerUsage> readRows(const json::Value &array, const json::Path &at)
{
    QList<CustomerUsage> rows = json::Kind<QList<CustomerUsage>>::read(array, at, json::ListRule::SkipBadElements);
    // The returned list does not show that rows were dropped, so this log line is the sign of it:
    // 31 elements with 29 read logs 2. The cast to Qt's signed size type keeps both sides of the
    // comparison and the subtraction alike.
    if (rows.size() < qsizetype(array.size()))
        qCDebug(lcNet) << "daily usage: left out" << qsizetype(array.size()) - rows.size() << "unreadable rows";
    return rows;
}

// The part of an answer or data object beside its rows.
struct SummaryExtras {
    std::optional<CustomerUsageTotals> totals;
    bool isTruncated = false;
    KESTRUM_JSON_RECORD(SummaryExtras)
};

KESTRUM_JSON_FIELDS(SummaryExtras,
    field("totals", &Self::totals),
    field("isTruncated", &Self::isTruncated))

struct SummaryStatus {
    std::optional<CustomerUsageTotals> totals;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(SummaryStatus)
};

// "data" is not in this table because its shape varies; the response's fromJson examines it by
// hand.
KESTRUM_JSON_FIELDS(SummaryStatus,
    field("totals", &Self::totals),
    field("status", &Self::status))

} // namespace

CustomerUsageSummaryData CustomerUsageSummaryData::fromJson(const json::Value &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
    const std::optional<json::Value> data = json::find(object, "data");
    const bool fromData = present(data);
    // "items" is a fallback for an absent or null "data" only. With {"data": [], "items": [...]}
    // the empty array wins, and with {"data": 5, "items": [...]} the result has no rows.
    const std::optional<json::Value> rows = fromData ? data : json::find(object, "items");
    // Returns before the extras are decoded, so without a row array a totals value of the wrong
    // kind cannot fail the read.
    if (!rows || !rows->is_array())
        return {};
    const SummaryExtras extras = SummaryExtras::fromJson(object, at);
    // The path names the key the rows really came from, so errors point to "data" or "items"
    // correctly.
    return {.rows = readRows(*rows, json::Path(at, fromData ? "data" : "items")),
            .totals = extras.totals,
            .isTruncated = extras.isTruncated};
}

CustomerUsageSummaryResponse CustomerUsageSummaryResponse::fromJson(const json::Value &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
    // Runs before "data" is looked at, so top-level totals of the wrong kind fail the answer
    // however good its rows are.
    const SummaryStatus top = SummaryStatus::fromJson(object, at);
    CustomerUsageSummaryResponse out{.totals = top.totals, .status = top.status};
    const std::optional<json::Value> data = json::find(object, "data");
    const json::Path dataPath(at, "data");
    if (data && data->is_array()) {
        // Reads the top level a second time, now for "isTruncated" as well. The same totals thus
        // end up both in the response and in its data part.
        const SummaryExtras extras = SummaryExtras::fromJson(object, at);
        out.data = CustomerUsageSummaryData{
            .rows = readRows(*data, dataPath), .totals = extras.totals, .isTruncated = extras.isTruncated};
    } else if (present(data)) {
        // An object such as {"items": [...]} is read here. A text or a number also passes
        // present() and then fails the object check of the called method, reported at "data".
        out.data = CustomerUsageSummaryData::fromJson(*data, dataPath);
    }
    return out;
}

CustomerUsageSummaryResponse customerUsageSummaryResponseFromJson(const json::BodyText &body)
{
    const json::Document document = json::parseObjectDocument(body);
    try {
        return CustomerUsageSummaryResponse::fromJson(document.root());
    } catch (const json::DecodeError &) {
        // Keeps the original decode error; other exceptions go to the conversion below.
        throw;
    } catch (...) {
        json::rethrowAsDecodeError();
    }
}

} // namespace kestrum::models
