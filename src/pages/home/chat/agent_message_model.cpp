/*
 * Stores a message's metadata only when the map holds at least one key.
 */
#include "pages/home/chat/agent_message_model.h"

namespace kestrum {

void AgentMessageModel::setMetadata(json::Json map)
{
    if (map.is_object() && !map.empty())
        metadata = std::move(map);
    else
        metadata.reset();
}

} // namespace kestrum
