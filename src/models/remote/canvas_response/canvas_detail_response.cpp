#include "models/remote/canvas_response/canvas_detail_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasDetailData,
    field("id", &Self::id),
    field("externalCanvasId", &Self::externalCanvasId),
    field("title", &Self::title),
    field("description", &Self::description),
    field("content", &Self::content),
    field("status", &Self::status),
    field("version", &Self::version),
    field("documentId", &Self::documentId),
    field("knowledgeId", &Self::knowledgeId),
    field("addedToKnowledge", &Self::addedToKnowledge),
    field("conversationId", &Self::conversationId),
    field("canvasConversationId", &Self::canvasConversationId),
    field("fileSize", &Self::fileSize),
    field("fileHash", &Self::fileHash),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("createdBy", &Self::createdBy),
    field("owner", &Self::owner),
    field("updatedBy", &Self::updatedBy),
    field("ragAt", &Self::ragAt),
    field("ragCompletedAt", &Self::ragCompletedAt),
    field("documentStatus", &Self::documentStatus),
    field("documentPermissions", &Self::documentPermissions),
    field("preSignedUrl", &Self::preSignedUrl))

KESTRUM_JSON_FIELDS(CanvasDetailResponse,
    field("status", &Self::status),
    field("data", &Self::data))

std::optional<DocumentStatus> CanvasDetailData::documentStatusEnum() const
{
    if (!documentStatus)
        return std::nullopt;
    return document_status::fromByString(*documentStatus);
}

CanvasDetailResponse canvasDetailResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CanvasDetailResponse>(body);
}

} // namespace kestrum::models
