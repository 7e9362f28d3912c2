#include "models/remote/canvas_response/canvas_add_to_knowledge_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasAddToKnowledgeV2Request,
    field("title", &Self::title),
    field("storagePath", &Self::storagePath),
    field("conversationId", &Self::conversationId, omitUnset),
    field("folderId", &Self::folderId, omitUnset))

KESTRUM_JSON_FIELDS(CanvasAddToKnowledgeData,
    field("documentId", &Self::documentId),
    field("knowledgeId", &Self::knowledgeId))

KESTRUM_JSON_FIELDS(CanvasAddToKnowledgeResponse,
    field("status", &Self::status),
    field("data", &Self::data))

CanvasAddToKnowledgeResponse canvasAddToKnowledgeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CanvasAddToKnowledgeResponse>(body);
}

} // namespace kestrum::models
