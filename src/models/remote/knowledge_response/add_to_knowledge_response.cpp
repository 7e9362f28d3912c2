/*
 * Decodes the added knowledge item in two stages: fromJson first looks for date texts that do not
 * parse, then hands the object, or a copy with those dates set to null, to the strict field
 * decoder. One field table serves both reading and writing, so the two directions use the same
 * keys.
 */
#include "models/remote/knowledge_response/add_to_knowledge_response.h"

#include "core/json_record.h"

#include <array>

namespace kestrum::models {

namespace {

using AddData = AddToKnowledgeData;

// Built on the first call and then shared; the returned reference stays valid because the table is
// a function-local static.
const auto &addToKnowledgeDataFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("id", &AddData::id),
        field("orgId", &AddData::orgId),
        field("itemId", &AddData::itemId),
        field("originalFilename", &AddData::originalFilename),
        field("description", &AddData::description),
        field("parentId", &AddData::parentId),
        field("fileSize", &AddData::fileSize),
        field("mimeType", &AddData::mimeType),
        field("sourceType", &AddData::sourceType),
        field("storagePath", &AddData::storagePath),
        field("status", &AddData::status),
        field("path", &AddData::path),
        field("level", &AddData::level),
        field("ownerId", &AddData::ownerId),
        field("documentId", &AddData::documentId),
        field("folderId", &AddData::folderId),
        field("userId", &AddData::userId),
        field("createdAt", &AddData::createdAt),
        field("updatedAt", &AddData::updatedAt),
        field("createdBy", &AddData::createdBy),
        field("deletedAt", &AddData::deletedAt),
        field("deletedBy", &AddData::deletedBy),
        field("originalPath", &AddData::originalPath),
        field("sourceCreatedAt", &AddData::sourceCreatedAt),
        field("displayOrder", &AddData::displayOrder),
        field("ragFlag", &AddData::ragFlag),
    };
    return table;
}

// Has to name every DateTime field of the table above: a date key left out here would fail the
// whole decode on a text that does not parse.
constexpr std::array lenientDateKeys{"createdAt", "updatedAt", "deletedAt", "sourceCreatedAt"};

// False for numbers, objects and null, so the cleaning step below leaves those values as they
// came.
bool isUnparsableDate(const json::Value &value)
{
    return value.is_string() && !json::DateTime::parse(value.toQString()).has_value();
}

} // namespace

AddToKnowledgeData AddToKnowledgeData::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    if (!object.is_object())
        json::failKind(at, "object", object);
    // A date text that does not parse counts as no date; the strict reader
    // then handles every other case (a non-text still fails).
    bool lenient = false;
    for (const char *key : lenientDateKeys) {
        const std::optional<json::Value> value = json::find(object, key);
        lenient = lenient || (value && isUnparsableDate(*value));
    }
    // With no bad date the viewed value is decoded directly, which spares the copy below.
    if (!lenient)
        return json::decodeFields<AddData>(object, at, addToKnowledgeDataFields());
    // The viewed value is const, so the change is made on a copy. With createdAt "soon" and a
    // valid updatedAt, only createdAt becomes null.
    json::Json cleaned = object.toJson();
    for (const char *key : lenientDateKeys) {
        auto found = cleaned.find(key);
        if (found != cleaned.end() && isUnparsableDate(*found))
            *found = nullptr;
    }
    return json::decodeFields<AddData>(cleaned, at, addToKnowledgeDataFields());
}

json::Json AddToKnowledgeData::toJson() const
{
    return json::encodeFields(*this, addToKnowledgeDataFields());
}

KESTRUM_JSON_FIELDS(AddToKnowledgeResponse,
    field("data", &Self::data),
    field("status", &Self::status))

AddToKnowledgeResponse addToKnowledgeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AddToKnowledgeResponse>(body);
}

} // namespace kestrum::models
