/*
 * Pairs the members of the agent records with their JSON keys and turns whole answer bodies into
 * those records. Each decoder only names its target type and hands the body to json::decodeBody;
 * the field tables describe the rest, with the list and detail records nesting the full agent. The
 * paging defaults repeat the member initialisers in the header, so the two must change together.
 */
#include "models/remote/agent_response/agent_data_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// The key "status" has two meanings in these tables: a text on the agent itself, a bool on the
// answers that wrap it.
KESTRUM_JSON_FIELDS(AgentDataResponse,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("name", &Self::name),
    field("description", &Self::description),
    field("avatar", &Self::avatar),
    field("model", &Self::model),
    field("instructionPrompt", &Self::instructionPrompt),
    field("temperature", &Self::temperature),
    field("maxTokens", &Self::maxTokens),
    field("agentTools", &Self::agentTools),
    field("useVectorStore", &Self::useVectorStore),
    field("useUserIntelligence", &Self::useUserIntelligence),
    field("skills", &Self::skills),
    field("status", &Self::status),
    field("litellmAgentId", &Self::litellmAgentId),
    field("memoryConfig", &Self::memoryConfig),
    field("guardrailConfig", &Self::guardrailConfig),
    field("sharedMemberCount", &Self::sharedMemberCount),
    field("isShared", &Self::isShared),
    field("createdBy", &Self::createdBy),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt),
    field("myRole", &Self::myRole),
    field("orgRole", &Self::orgRole))

KESTRUM_JSON_FIELDS(AgentMetaResponse,
    field("page", &Self::page, orDefault(qint64(1))),
    field("take", &Self::take, orDefault(qint64(10))),
    field("total", &Self::total),
    field("pageCount", &Self::pageCount, orDefault(qint64(1))))

KESTRUM_JSON_FIELDS(ListAgentResponse,
    field("data", &Self::data),
    field("meta", &Self::meta),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(AgentDetailResponse,
    field("data", &Self::data),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(DeleteAgentData,
    field("success", &Self::success))

KESTRUM_JSON_FIELDS(DeleteAgentResponse,
    field("data", &Self::data, required),
    field("status", &Self::status))

ListAgentResponse listAgentResponseFromJson(const json::BodyText &body)
{
    // `meta` is optional, so a caller must check it before reading the paging values.
    return json::decodeBody<ListAgentResponse>(body);
}

AgentDetailResponse agentDetailResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AgentDetailResponse>(body);
}

// The result type is an alias of AgentDetailResponse, so it shares that record's field table; a
// separate struct would need a table of its own.
CreateAgentResponse createAgentResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CreateAgentResponse>(body);
}

UpdateAgentResponse updateAgentResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UpdateAgentResponse>(body);
}

// Stricter than the detail decoder: `data` is marked required here, while a detail answer holds it
// as an optional.
DeleteAgentResponse deleteAgentResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<DeleteAgentResponse>(body);
}

} // namespace kestrum::models
