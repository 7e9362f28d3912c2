/*
 * Decodes the full record of one document through field tables alone. The outer response needs its
 * data object; inside it, the owner and the permission list are nested records with tables of
 * their own. None of the inner keys is marked required.
 */
#include "models/remote/knowledge_response/detail_knowledge_file_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace detail_knowledge_file {

// These tables sit in the inner namespace because the record types they name are declared there.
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

} // namespace detail_knowledge_file

// The date keys are bound to text members, so a text that is no date does not fail the decode;
// code that needs a time has to parse it. The version default equals the member's initial value,
// so a record built in code and one decoded without the key agree on 1.
KESTRUM_JSON_FIELDS(DocumentDetailData,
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
    field("extId", &Self::extId),
    field("metadata", &Self::metadata),
    field("status", &Self::status),
    field("version", &Self::version, orDefault(qint64(1))),
    field("parentDocumentId", &Self::parentDocumentId),
    field("syncId", &Self::syncId),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("extUpdatedAt", &Self::extUpdatedAt),
    field("deletedAt", &Self::deletedAt),
    field("createdBy", &Self::createdBy),
    field("ownerId", &Self::ownerId),
    field("memo", &Self::memo),
    field("sourceType", &Self::sourceType),
    field("sampleKey", &Self::sampleKey),
    field("documentPermissions", &Self::documentPermissions),
    field("owner", &Self::owner),
    field("fileUrl", &Self::fileUrl))

KESTRUM_JSON_FIELDS(DocumentDetailResponse,
    field("status", &Self::status),
    field("data", &Self::data, required))

DocumentDetailResponse documentDetailResponseFromJson(const json::BodyText &body)
{
    // A false status still decodes, so the caller has to check it before relying on the data.
    return json::decodeBody<DocumentDetailResponse>(body);
}

} // namespace kestrum::models
