#include "models/remote/knowledge_response/add_to_knowledge_response.h"

#include <array>

namespace kestrum::models {

namespace {

using Data = AddToKnowledgeData;

const auto &addToKnowledgeDataFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("id", &Data::id),
        field("orgId", &Data::orgId),
        field("itemId", &Data::itemId),
        field("originalFilename", &Data::originalFilename),
        field("description", &Data::description),
        field("parentId", &Data::parentId),
        field("fileSize", &Data::fileSize),
        field("mimeType", &Data::mimeType),
        field("sourceType", &Data::sourceType),
        field("storagePath", &Data::storagePath),
        field("status", &Data::status),
        field("path", &Data::path),
        field("level", &Data::level),
        field("ownerId", &Data::ownerId),
        field("documentId", &Data::documentId),
        field("folderId", &Data::folderId),
        field("userId", &Data::userId),
        field("createdAt", &Data::createdAt),
        field("updatedAt", &Data::updatedAt),
        field("createdBy", &Data::createdBy),
        field("deletedAt", &Data::deletedAt),
        field("deletedBy", &Data::deletedBy),
        field("originalPath", &Data::originalPath),
        field("sourceCreatedAt", &Data::sourceCreatedAt),
        field("displayOrder", &Data::displayOrder),
        field("ragFlag", &Data::ragFlag),
    };
    return table;
}

constexpr std::array lenientDateKeys{"createdAt", "updatedAt", "deletedAt", "sourceCreatedAt"};

bool isUnparsableDate(const json::Json &value)
{
    return value.is_string()
        && !json::DateTime::parse(json::toQString(value.get_ref<const std::string &>())).has_value();
}

} // namespace

AddToKnowledgeData AddToKnowledgeData::fromJson(const json::Json &object, const json::Path &at)
{
    if (!object.is_object())
        json::failKind(at, "object", object);
    // A date text that does not parse counts as no date; the strict reader
    // then handles every other case (a non-text still fails).
    bool lenient = false;
    for (const char *key : lenientDateKeys) {
        const json::Json *value = json::find(object, key);
        lenient = lenient || (value != nullptr && isUnparsableDate(*value));
    }
    if (!lenient)
        return json::decodeFields<Data>(object, at, addToKnowledgeDataFields());
    json::Json cleaned = object;
    for (const char *key : lenientDateKeys) {
        auto found = cleaned.find(key);
        if (found != cleaned.end() && isUnparsableDate(*found))
            *found = nullptr;
    }
    return json::decodeFields<Data>(cleaned, at, addToKnowledgeDataFields());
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
