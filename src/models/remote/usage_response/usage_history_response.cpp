/*
 * Decodes the paged usage log. The entry function parses the body and hands the root to a
 * hand-written fromJson, which picks the object that holds the rows.
 */
#include "models/remote/usage_response/usage_history_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(UsageHistoryData,
    field("data", &Self::data),
    field("total", &Self::total),
    field("limit", &Self::limit),
    field("offset", &Self::offset),
    field("page", &Self::page),
    field("totalPages", &Self::totalPages))

UsageHistoryResponse UsageHistoryResponse::fromJson(const json::Value &object, const json::Path &at)
{
    using namespace json;
    if (!object.is_object())
        failKind(at, "object", object);
    static const auto statusField = std::tuple{field("status", &UsageHistoryResponse::status)};
    UsageHistoryResponse out = decodeFields<UsageHistoryResponse>(object, at, statusField);
    // In {"data": [...], "total": 5} the key holds a list, so the whole object is read as
    // UsageHistoryData and its own "data" field takes the rows; {"data": {"data": [...]}} takes
    // the first branch.
    const std::optional<Value> data = find(object, "data");
    if (data && data->is_object())
        out.data = UsageHistoryData::fromJson(*data, Path(at, "data"));
    else
        out.data = UsageHistoryData::fromJson(object, at);
    return out;
}

UsageHistoryResponse usageHistoryResponseFromJson(const json::BodyText &body)
{
    // Parsed outside the try, so a parsing failure leaves just as it was thrown.
    const json::Document document = json::parseObjectDocument(body);
    try {
        return UsageHistoryResponse::fromJson(document.root());
    } catch (const json::DecodeError &) {
        throw;
    } catch (...) {
        json::rethrowAsDecodeError();
    }
}

} // namespace kestrum::models
