/*
 * Decodes the paged knowledge list, in which files and folders share one entry record. Nested
 * records for owner, tags, document and folder have their own field tables, and the entry's table
 * ties them together. The knowledge suggestions decode the same entry record, so a changed key
 * here affects them as well.
 */
#include "models/remote/knowledge_response/list_knowledge_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

// Matches the extern template in the header, which stops other sources from instantiating the page
// type themselves.
template struct PagedResponse<KnowledgeDataResponse>;

// Only the avatar may be missing; avatarText() then gives empty text.
KESTRUM_JSON_FIELDS(Owner,
    field("id", &Self::id, required),
    field("name", &Self::name, required),
    field("email", &Self::email, required),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(Tag,
    field("id", &Self::id),
    field("name", &Self::name),
    field("colorCode", &Self::colorCode))

TagData Tag::toTagData() const
{
    // The count is left unset, not 0, because a tag on an entry does not carry how many items use
    // it.
    return {.id = id, .name = name, .colorCode = colorCode, .countItems = std::nullopt, .createdAt = std::nullopt};
}

namespace list_knowledge {

// Folder and document permissions have the same four keys but differ in strictness: {"id": "7"}
// alone passes as a folder permission and fails as a document permission.
KESTRUM_JSON_FIELDS(FolderCount,
    field("folderPermissions", &Self::folderPermissions),
    field("children", &Self::children))

KESTRUM_JSON_FIELDS(FolderPermission,
    field("id", &Self::id),
    field("permissionType", &Self::permissionType),
    field("entityType", &Self::entityType),
    field("entityId", &Self::entityId))

KESTRUM_JSON_FIELDS(DocumentPermission,
    field("id", &Self::id, required),
    field("permissionType", &Self::permissionType, required),
    field("entityType", &Self::entityType, required),
    field("entityId", &Self::entityId, required))

} // namespace list_knowledge

// Filling this record does not make an entry a folder: isFolder() looks at mimeType alone.
KESTRUM_JSON_FIELDS(Folder,
    field("id", &Self::id),
    field("_count", &Self::count),
    field("folderPermissions", &Self::folderPermissions))

KESTRUM_JSON_FIELDS(Document,
    field("description", &Self::description),
    field("documentPermissions", &Self::documentPermissions),
    field("memo", &Self::memo))

// In the order the service writes an entry; the declaration keeps the order
// of the entry's meaning.
KESTRUM_JSON_FIELDS(KnowledgeDataResponse,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("folderId", &Self::folderId),
    field("originalFilename", &Self::originalFilename),
    field("description", &Self::description),
    field("mimeType", &Self::mimeType),
    field("fileSize", &Self::fileSize),
    field("storagePath", &Self::storagePath),
    field("status", &Self::status),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt),
    field("createdBy", &Self::createdBy),
    field("ownerId", &Self::ownerId),
    field("sourceType", &Self::sourceType),
    field("level", &Self::level),
    field("sourceCreatedAt", &Self::sourceCreatedAt),
    field("path", &Self::path),
    field("documentId", &Self::documentId),
    field("document", &Self::document),
    field("owner", &Self::owner),
    field("tags", &Self::tags),
    field("isKnowledgeShared", &Self::isKnowledgeShared),
    field("folder", &Self::folder),
    field("canDelete", &Self::canDelete),
    field("ragFlag", &Self::ragFlag),
    field("reviewStatus", &Self::reviewStatus))

QVariantList KnowledgeDataResponse::tagValues() const
{
    // QML gets the tags as a list of variants, each holding a copy, so changes made there do not
    // reach the entry. The order is kept, and an entry without tags gives an empty list.
    QVariantList out;
    // The final size is known, so the list allocates once.
    out.reserve(tags.size());
    for (const Tag &tag : tags)
        out.append(QVariant::fromValue(tag));
    return out;
}

// One entry with an incomplete owner makes this throw for the whole page, so a caller gets either
// all entries or none.
ListKnowledgeResponse listKnowledgeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListKnowledgeResponse>(body);
}

} // namespace kestrum::models
