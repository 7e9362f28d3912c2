#pragma once

#include "core/optional_json.h"
#include "models/remote/agent_request/agent_guardrail_config.h"
#include "models/domain/agent_status.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::models {

// The body of an agent update. Only ever written, and only what is set, in
// this order: "name", "description", "avatar", "model", "temperature",
// "maxTokens", "instructionPrompt", "agentTools", "skills",
// "useUserIntelligence", "useVectorStore", "guardrailConfig", "status".
// With `clearAvatar` the avatar is written as null whatever `avatar` holds.
struct UpdateAgentRequest {
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> avatar;
    bool clearAvatar = false;
    std::optional<QString> model;
    std::optional<double> temperature;
    std::optional<qint64> maxTokens;
    std::optional<QString> instructionPrompt;
    std::optional<QStringList> agentTools;
    json::OptionalJson skills; // a list
    std::optional<bool> useUserIntelligence;
    std::optional<bool> useVectorStore;
    std::optional<AgentGuardrailConfig> guardrailConfig;
    std::optional<AgentStatus> status;

    json::Json toJson() const;
    bool operator==(const UpdateAgentRequest &) const = default;
};

} // namespace kestrum::models
