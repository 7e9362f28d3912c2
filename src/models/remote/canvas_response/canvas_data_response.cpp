#include "models/remote/canvas_response/canvas_data_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasDataResponse,
    field("id", &Self::id),
    field("externalCanvasId", &Self::externalCanvasId),
    field("orgId", &Self::orgId),
    field("title", &Self::title),
    field("description", &Self::description),
    field("summary", &Self::summary),
    field("storagePath", &Self::storagePath),
    field("fileHash", &Self::fileHash),
    field("fileSize", &Self::fileSize, orDefault(QStringLiteral("0"))),
    field("mimeType", &Self::mimeType),
    field("version", &Self::version),
    field("status", &Self::status),
    field("documentId", &Self::documentId),
    field("addedToKnowledge", &Self::addedToKnowledge),
    field("conversationId", &Self::conversationId),
    field("canvasConversationId", &Self::canvasConversationId),
    field("createdBy", &Self::createdBy),
    field("ownerId", &Self::ownerId),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt),
    field("metadata", &Self::metadata),
    field("owner", &Self::owner),
    field("documentPermissions", &Self::documentPermissions),
    field("knowledgeStatus", &Self::knowledgeStatus))

KESTRUM_JSON_FIELDS(ListCanvasKnowledgeRequest,
    field("page", &Self::page),
    field("take", &Self::take),
    field("order", &Self::order),
    field("sort", &Self::sort),
    field("keyword", &Self::keyword, omitEmpty))

template struct PagedResponse<CanvasDataResponse>;

ListCanvasResponse listCanvasResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListCanvasResponse>(body);
}

} // namespace kestrum::models
