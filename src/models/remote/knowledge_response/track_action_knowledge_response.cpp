/*
 * Decodes the answer to a recorded view into a record whose table reads a single key, the success
 * flag.
 */
#include "models/remote/knowledge_response/track_action_knowledge_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(TrackActionKnowledgeResponse,
    field("success", &Self::success))

TrackActionKnowledgeResponse trackActionKnowledgeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<TrackActionKnowledgeResponse>(body);
}

} // namespace kestrum::models
