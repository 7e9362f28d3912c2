/*
 * Decodes the paged usage log and writes it back as JSON. Reading first settles which object is
 * the root, then takes the paging keys from a field table and the rows by hand. Writing uses the
 * same table, so both directions cover the same paging keys. An extra wrapper is not restored: the
 * output has the rows directly under "data".
 */
#include "models/remote/usage_response/recent_activity_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ChatCompletionMetadata,
    field("model", &Self::model),
    field("tokens", &Self::tokens),
    field("conversationTitle", &Self::conversationTitle))

KESTRUM_JSON_FIELDS(ActivityItem,
    field("id", &Self::id),
    field("creditsUsed", &Self::creditsUsed, flexible),
    field("activityType", &Self::activityType),
    field("resourceId", &Self::resourceId),
    field("model", &Self::model),
    field("resourceName", &Self::resourceName),
    field("resourceType", &Self::resourceType),
    field("userId", &Self::userId),
    field("userName", &Self::userName),
    field("metadata", &Self::metadata),
    field("createdAt", &Self::createdAt))

namespace {

// "data" is left out because it may be an array, a wrapper or something else, and both users of
// the table handle it themselves. A field added here is both read and written.
const auto &pagingFields()
{
    using namespace json;
    using Self = RecentActivityResponse;
    static const auto table = std::tuple{field("meta", &Self::meta),
                                         field("total", &Self::total),
                                         field("limit", &Self::limit),
                                         field("offset", &Self::offset),
                                         field("page", &Self::page),
                                         field("totalPages", &Self::totalPages)};
    return table;
}

} // namespace

RecentActivityResponse RecentActivityResponse::fromJson(const json::Value &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
    const std::optional<json::Value> data = json::find(object, "data");
    // An object under "data" is a wrapper only if it has a "data" key itself. {"data": {"data":
    // [...], "page": 2}, "page": 7} gives page 2, as the outer keys are then ignored; {"data":
    // {"page": 2}} is read at the outer level and gives neither rows nor a page.
    const bool wrapped = data && data->is_object() && json::find(*data, "data");
    // Needs a name and the scope of the whole method, because rootPath may be a reference to it.
    const json::Path wrappedPath(at, "data");
    const json::Value root = wrapped ? *data : object;
    const json::Path &rootPath = wrapped ? wrappedPath : at;

    RecentActivityResponse out = json::decodeFields<RecentActivityResponse>(root, rootPath, pagingFields());
    // Comes after decodeFields, which creates the whole record. No rule for skipping bad elements
    // is passed to the list reader, so one unreadable row fails the answer.
    const std::optional<json::Value> rows = json::find(root, "data");
    if (rows && rows->is_array())
        out.data = json::Kind<QList<ActivityItem>>::read(*rows, json::Path(rootPath, "data"));
    return out;
}

json::Json RecentActivityResponse::toJson() const
{
    json::Json out = json::Json::object();
    out["data"] = json::Kind<QList<ActivityItem>>::write(data);
    json::Json paging = json::encodeFields(*this, pagingFields());
    // get_ref gives access to the object's own map, so the values can be moved out; paging is not
    // used afterwards. None of its keys is "data", so the rows written above are not replaced.
    for (auto &[key, value] : paging.get_ref<json::Json::object_t &>())
        out[key] = std::move(value);
    return out;
}

RecentActivityResponse recentActivityResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<RecentActivityResponse>(body);
}

} // namespace kestrum::models
