/*
 * Binds the canvases of a conversation to their JSON keys and decodes a page of them. The header
 * declares the paged list as an extern template, so the explicit instantiation here supplies the
 * code that other translation units link against.
 */
#include "models/remote/canvas_response/conversation_canvas_list_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

// The keys are spelled like the members. A member added to the struct also needs an entry here to
// take part in the JSON form.
KESTRUM_JSON_FIELDS(ConversationCanvasItem,
    field("id", &Self::id),
    field("externalCanvasId", &Self::externalCanvasId),
    field("title", &Self::title),
    field("description", &Self::description),
    field("status", &Self::status),
    field("version", &Self::version),
    field("addedToKnowledge", &Self::addedToKnowledge),
    field("documentId", &Self::documentId),
    field("conversationId", &Self::conversationId),
    field("fileSize", &Self::fileSize),
    field("fileHash", &Self::fileHash),
    field("mimeType", &Self::mimeType),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("createdBy", &Self::createdBy),
    field("ownerId", &Self::ownerId),
    field("owner", &Self::owner),
    field("createdByUser", &Self::createdByUser))

template struct PagedResponse<ConversationCanvasItem>;

ConversationCanvasListResponse conversationCanvasListResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ConversationCanvasListResponse>(body);
}

} // namespace kestrum::models
