/*
 * Decodes the answer of creating a folder tree and turns it into a lookup from path to folder
 * identifier. fromJson takes the root and the two lists from either of two places with the same
 * field table; pathToId() then merges the root and the created folders into one map.
 */
#include "models/remote/knowledge_response/folder_batch_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(FolderBatchRootFolder,
    field("id", &Self::id, textForm),
    field("name", &Self::name, textForm),
    field("knowledgeId", &Self::knowledgeId, textForm))

KESTRUM_JSON_FIELDS(FolderBatchCreated,
    field("path", &Self::path, textForm),
    field("id", &Self::id, textForm))

KESTRUM_JSON_FIELDS(FolderBatchFailed,
    field("path", &Self::path, textForm),
    field("reason", &Self::reason, textForm))

namespace {

const auto &folderBatchFields()
{
    static const auto table = std::tuple{json::field("rootFolder", &FolderBatchResponse::rootFolder),
                                         json::field("created", &FolderBatchResponse::created),
                                         json::field("failed", &FolderBatchResponse::failed)};
    return table;
}

} // namespace

FolderBatchResponse FolderBatchResponse::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    if (!object.is_object())
        json::failKind(at, "object", object);
    const std::optional<json::Value> data = json::find(object, "data");
    // A null data counts as absent. Any other value commits to the nested form, and keys beside
    // data are then ignored.
    if (data && !data->is_null()) {
        const json::Path here(at, "data");
        return json::decodeFields<FolderBatchResponse>(*data, here, folderBatchFields());
    }
    return json::decodeFields<FolderBatchResponse>(object, at, folderBatchFields());
}

// Writes the flat form without a data wrapper, which fromJson reads through its last branch.
json::Json FolderBatchResponse::toJson() const
{
    return json::encodeFields(*this, folderBatchFields());
}

QHash<QString, QString> FolderBatchResponse::pathToId() const
{
    QHash<QString, QString> out;
    if (rootFolder) {
        out.insert(QString(), rootFolder->id);
        out.insert(rootFolder->name, rootFolder->id);
    }
    // Created folders go in last, so one whose path equals the root's name replaces that entry.
    // Root "Docs" with id "r1" and created "Docs/a" with id "f2" give "" and "Docs" as "r1", and
    // "Docs/a" as "f2".
    for (const FolderBatchCreated &folder : created)
        out.insert(folder.path, folder.id);
    return out;
}

FolderBatchResponse folderBatchResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<FolderBatchResponse>(body);
}

} // namespace kestrum::models
