/*
 * Binds conversations, their paged list and the answers to renaming and deleting to JSON keys.
 * Each kind of answer has its own body decoder, and the list and the rename answer share the same
 * conversation record, so a change to its fields affects both. The explicit instantiation supplies
 * the page code that the header declares as extern.
 */
#include "models/remote/chat_response/conversation_data_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ConversationDataResponse,
    field("id", &Self::id),
    field("title", &Self::title),
    field("userId", &Self::userId),
    field("orgId", &Self::orgId),
    field("isActive", &Self::isActive),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt),
    field("description", &Self::description),
    field("metadata", &Self::metadata),
    field("agent", &Self::agent),
    field("agentId", &Self::agentId))

template struct PagedResponse<ConversationDataResponse>;

// An update carries a whole conversation under "data", while a deletion carries only a success
// flag there. That flag is separate from the outer status, and the two can differ.
KESTRUM_JSON_FIELDS(UpdateConversationResponse,
    field("data", &Self::data),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(DeleteConversationData,
    field("success", &Self::success))

KESTRUM_JSON_FIELDS(DeleteConversationResponse,
    field("data", &Self::data),
    field("status", &Self::status))

ListConversationResponse listConversationResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListConversationResponse>(body);
}

UpdateConversationResponse updateConversationResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UpdateConversationResponse>(body);
}

DeleteConversationResponse deleteConversationResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<DeleteConversationResponse>(body);
}

} // namespace kestrum::models
