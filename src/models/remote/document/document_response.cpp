#include "models/remote/document/document_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace document_list {

KESTRUM_JSON_FIELDS(DocumentOwner,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(DocumentPermission,
    field("id", &Self::id),
    field("permissionType", &Self::permissionType),
    field("entityType", &Self::entityType),
    field("entityId", &Self::entityId))

} // namespace document_list

KESTRUM_JSON_FIELDS(DocumentMetadata,
    field("source", &Self::source),
    field("originalDocKey", &Self::originalDocKey))

KESTRUM_JSON_FIELDS(DocumentData,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("folderId", &Self::folderId),
    field("name", &Self::name),
    field("originalFilename", &Self::originalFilename),
    field("description", &Self::description),
    field("mimeType", &Self::mimeType),
    field("fileSize", &Self::fileSize),
    field("fileHash", &Self::fileHash),
    field("storageProvider", &Self::storageProvider),
    field("storagePath", &Self::storagePath),
    field("s3StoragePath", &Self::s3StoragePath),
    field("metadata", &Self::metadata),
    field("accessStatus", &Self::accessStatus),
    field("version", &Self::version),
    field("parentDocumentId", &Self::parentDocumentId),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("createdBy", &Self::createdBy),
    field("ownerId", &Self::ownerId),
    field("deletedAt", &Self::deletedAt),
    field("documentPermissions", &Self::documentPermissions),
    field("owner", &Self::owner))

KESTRUM_JSON_FIELDS(DocumentResponse,
    field("data", &Self::data),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(LinkPreviewResponse,
    field("title", &Self::title),
    field("description", &Self::description),
    field("image", &Self::image))

DocumentResponse documentResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<DocumentResponse>(body);
}

LinkPreviewResponse linkPreviewResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<LinkPreviewResponse>(body);
}

} // namespace kestrum::models
