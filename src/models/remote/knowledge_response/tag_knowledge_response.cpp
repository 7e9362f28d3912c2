/*
 * Holds the JSON key tables for the tag list and for the answers of creating, changing and
 * deleting tags, together with the functions that decode a response body into them. Most records
 * are read straight through their table, and the create, change and delete answers mark their
 * "data" as required. The bulk tag answer is the exception: it is read through a helper record
 * that can tell whether "data" was sent, and written through a separate table.
 */
#include "models/remote/knowledge_response/tag_knowledge_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

template struct PagedResponse<TagData>;

// The count and the creation date are optional members here, so a count that was not sent stays
// distinct from a count of 0.
KESTRUM_JSON_FIELDS(TagData,
    field("id", &Self::id),
    field("name", &Self::name),
    field("colorCode", &Self::colorCode),
    field("countItems", &Self::countItems),
    field("createdAt", &Self::createdAt))

KESTRUM_JSON_FIELDS(AddTagData,
    field("success", &Self::success))

KESTRUM_JSON_FIELDS(AddTagResponse,
    field("data", &Self::data, required),
    field("status", &Self::status))

#define KESTRUM_STORED_TAG_FIELDS(Type)                                                                    \
    KESTRUM_JSON_FIELDS(Type,                                                                              \
        field("id", &Self::id),                                                                            \
        field("orgId", &Self::orgId),                                                                      \
        field("name", &Self::name),                                                                        \
        field("colorCode", &Self::colorCode),                                                              \
        field("countItems", &Self::countItems),                                                            \
        field("createdAt", &Self::createdAt),                                                              \
        field("updatedAt", &Self::updatedAt),                                                              \
        field("deletedAt", &Self::deletedAt))

KESTRUM_STORED_TAG_FIELDS(UpdatedTagData)
KESTRUM_STORED_TAG_FIELDS(DeletedTagData)
#undef KESTRUM_STORED_TAG_FIELDS

KESTRUM_JSON_FIELDS(UpdateTagResponse,
    field("data", &Self::data, required),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(DeleteTagResponse,
    field("data", &Self::data, required),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(AddTagToFileData,
    field("success", &Self::success))

namespace {

// "data" is read only when present; the writer always writes it.
const auto &addTagToFileFields()
{
    // This table serves writing only; fromJson has its own, built on the helper record below.
    static const auto table = std::tuple{json::field("data", &AddTagToFileResponse::data),
                                         json::field("status", &AddTagToFileResponse::status)};
    return table;
}

// Mirrors AddTagToFileResponse but with an optional "data", since the public record's plain member
// could not show that the key was absent.
struct AddTagToFileAnswer {
    std::optional<AddTagToFileData> data;
    bool status = false;
};

} // namespace

AddTagToFileResponse AddTagToFileResponse::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    static const auto table = std::tuple{json::field("data", &AddTagToFileAnswer::data),
                                         json::field("status", &AddTagToFileAnswer::status)};
    const AddTagToFileAnswer answer = json::decodeFields<AddTagToFileAnswer>(object, at, table);
    // The fallback applies only without "data": a body of {"status": true} gives data.success
    // true, while {"data": {"success": false}, "status": true} keeps the false that was sent.
    return {.data = answer.data.value_or(AddTagToFileData{.success = answer.status}), .status = answer.status};
}

json::Json AddTagToFileResponse::toJson() const
{
    // Writes the settled values, so an answer that came without "data" is written with the one
    // filled in from its status.
    return json::encodeFields(*this, addTagToFileFields());
}

ListTagsResponse listTagsResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListTagsResponse>(body);
}

AddTagResponse addTagResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AddTagResponse>(body);
}

UpdateTagResponse updateTagResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UpdateTagResponse>(body);
}

DeleteTagResponse deleteTagResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<DeleteTagResponse>(body);
}

AddTagToFileResponse addTagToFileResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AddTagToFileResponse>(body);
}

} // namespace kestrum::models
