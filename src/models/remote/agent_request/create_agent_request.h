#pragma once

#include "core/json_fwd.h"
#include "models/remote/agent_request/agent_guardrail_config.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::models {

// The body of agent creation. Only ever written: "name", "description" and
// "avatar" when set, "model", "temperature", "maxTokens",
// "instructionPrompt", "agentTools", "skills" (always an empty list),
// "useUserIntelligence", "useVectorStore", "guardrailConfig" when set.
struct CreateAgentRequest {
    QString name;
    std::optional<QString> description;
    std::optional<QString> avatar;
    QString model;
    double temperature = 0.0;
    qint64 maxTokens = 0;
    QString instructionPrompt;
    QStringList agentTools;
    bool useUserIntelligence = false;
    bool useVectorStore = false;
    std::optional<AgentGuardrailConfig> guardrailConfig;

    json::Json toJson() const;
    bool operator==(const CreateAgentRequest &) const = default;
};

} // namespace kestrum::models
