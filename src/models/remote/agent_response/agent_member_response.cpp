/*
 * Ties the records of agent members and of the share link to their JSON keys and decodes whole
 * bodies into them. The member list reuses AgentMetaResponse, so a change to the paging record
 * made for agent lists also changes this one.
 */
#include "models/remote/agent_response/agent_member_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// The defaults for `type` and `role` match the initialisers in the header; keep both in step.
KESTRUM_JSON_FIELDS(AgentMemberResponse,
    field("id", &Self::id),
    field("name", &Self::name),
    field("type", &Self::type, orDefault(QStringLiteral("user"))),
    field("entityId", &Self::entityId),
    field("role", &Self::role, orDefault(QStringLiteral("viewer"))),
    field("avatar", &Self::avatar),
    field("email", &Self::email),
    field("grantedAt", &Self::grantedAt),
    field("orgRole", &Self::orgRole))

KESTRUM_JSON_FIELDS(AgentMemberListResponse,
    field("data", &Self::data),
    field("meta", &Self::meta))

KESTRUM_JSON_FIELDS(AgentShareLinkData,
    field("shareUrl", &Self::shareUrl),
    field("shareToken", &Self::shareToken))

KESTRUM_JSON_FIELDS(AgentShareLinkResponse,
    field("data", &Self::data, required))

AgentMemberResponse agentMemberResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AgentMemberResponse>(body);
}

AgentMemberListResponse agentMemberListResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AgentMemberListResponse>(body);
}

// Only `data` is marked required; `shareUrl` inside it is not, so check the text before using it
// as a link.
AgentShareLinkResponse agentShareLinkResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AgentShareLinkResponse>(body);
}

} // namespace kestrum::models
