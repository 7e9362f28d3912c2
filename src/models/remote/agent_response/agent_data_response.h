#pragma once

// An agent in full (agent list, detail and builder), the paged agent list
// and the answers of detail, creation, update and deletion.

#include "core/json_list.h"
#include "core/optional_json.h"
#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct AgentDataResponse {
    QString id;
    QString orgId;
    QString name;
    std::optional<QString> description;
    std::optional<QString> avatar; // an empty text counts as no avatar in the builder
    QString model;
    std::optional<QString> instructionPrompt;
    double temperature = 0.0;
    std::optional<qint64> maxTokens;
    QList<QString> agentTools;
    bool useVectorStore = false;
    bool useUserIntelligence = false;
    json::JsonList skills; // carried through unchanged
    QString status; // "active" or "inactive"
    std::optional<QString> litellmAgentId; // carried through unchanged
    json::OptionalJson memoryConfig; // carried through unchanged
    json::OptionalJson guardrailConfig; // the guardrail object as sent (see AgentGuardrailConfig)
    qint64 sharedMemberCount = 0;
    bool isShared = false;
    QString createdBy;
    QString createdAt;
    QString updatedAt;
    std::optional<QString> deletedAt;
    QString myRole; // "owner", "editor" or "viewer"
    QString orgRole;
    KESTRUM_JSON_RECORD(AgentDataResponse)
};

// The paging block of agent lists.
struct AgentMetaResponse {
    qint64 page = 1;
    qint64 take = 10;
    qint64 total = 0; // agents over all pages
    qint64 pageCount = 1;
    KESTRUM_JSON_RECORD(AgentMetaResponse)
};

struct ListAgentResponse {
    QList<AgentDataResponse> data;
    std::optional<AgentMetaResponse> meta;
    bool status = false;
    KESTRUM_JSON_RECORD(ListAgentResponse)
};

// The answer of the agent detail; creation and update answer the same shape.
struct AgentDetailResponse {
    std::optional<AgentDataResponse> data;
    bool status = false;
    KESTRUM_JSON_RECORD(AgentDetailResponse)
};
using CreateAgentResponse = AgentDetailResponse;
using UpdateAgentResponse = AgentDetailResponse;

struct DeleteAgentData {
    bool success = false;
    KESTRUM_JSON_RECORD(DeleteAgentData)
};

// "data" is required.
struct DeleteAgentResponse {
    DeleteAgentData data;
    bool status = false;
    KESTRUM_JSON_RECORD(DeleteAgentResponse)
};

ListAgentResponse listAgentResponseFromJson(const json::BodyText &body);
AgentDetailResponse agentDetailResponseFromJson(const json::BodyText &body);
CreateAgentResponse createAgentResponseFromJson(const json::BodyText &body);
UpdateAgentResponse updateAgentResponseFromJson(const json::BodyText &body);
DeleteAgentResponse deleteAgentResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
