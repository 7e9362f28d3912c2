/*
 * Decodes the answer of a delete by walking the failed identifiers by hand, while writing goes
 * through a field table. A list of the wrong kind fails the decode, because reading it as empty
 * would make success() true.
 */
#include "models/remote/knowledge_response/delete_file_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

// Serves toJson only; its key has to match the one fromJson looks up by hand.
const auto &deleteFileDataFields()
{
    static const auto table = std::tuple{json::field("documentFailedIds", &DeleteFileData::documentFailedIds)};
    return table;
}

} // namespace

DeleteFileData DeleteFileData::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    if (!object.is_object())
        json::failKind(at, "object", object);
    DeleteFileData out;
    const std::optional<json::Value> ids = json::find(object, "documentFailedIds");
    if (!ids || ids->is_null())
        return out;
    const json::Path here(at, "documentFailedIds");
    if (!ids->is_array())
        json::failKind(here, "array", *ids);
    out.documentFailedIds.reserve(qsizetype(ids->size()));
    // No entry is skipped: [12, null] gives two texts, so success() is false.
    for (const json::Value id : *ids) {
        // A null entry still names a failure: it is kept, as the empty text.
        out.documentFailedIds.append(json::textFormOf(id));
    }
    return out;
}

json::Json DeleteFileData::toJson() const
{
    return json::encodeFields(*this, deleteFileDataFields());
}

KESTRUM_JSON_FIELDS(DeleteFileResponse,
    field("data", &Self::data),
    field("status", &Self::status))

DeleteFileResponse deleteFileResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<DeleteFileResponse>(body);
}

} // namespace kestrum::models
