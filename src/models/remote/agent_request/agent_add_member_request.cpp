/*
 * Writes the sharing request as a JSON object, with its three texts converted to UTF-8.
 */
#include "models/remote/agent_request/agent_add_member_request.h"

#include "core/json_record.h"

namespace kestrum::models {

json::Json AgentAddMemberRequest::toJson() const
{
    return {{"entityId", entityId.toStdString()}, {"entityType", entityType.toStdString()}, {"role", role.toStdString()}};
}

} // namespace kestrum::models
