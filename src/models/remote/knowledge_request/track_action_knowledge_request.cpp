#include "models/remote/knowledge_request/track_action_knowledge_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(TrackActionKnowledgeRequest,
    field("entityId", &Self::entityId),
    field("actionType", &Self::actionType),
    field("entityType", &Self::entityType))

} // namespace kestrum::models
