#pragma once

// An agent as the chat pickers show it, and the agent list by scope that
// feeds them.

#include "core/json_record_fwd.h"
#include "models/remote/paged_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// The guardrail summary of an agent. Keys in snake case.
struct GuardrailConfig {
    bool enabled = false;
    qint64 maxInputLength = 0;
    bool promptInjectionDetection = false;
    KESTRUM_JSON_RECORD(GuardrailConfig)
};

// "id" is required. "status" may be any JSON value: the agent is active
// exactly when it is the text "active".
struct AgentResponse {
    QString id;
    QString name;
    QString model;
    std::optional<QString> description;
    std::optional<QString> avatar;
    std::optional<QString> deletedAt;
    QString instructionPrompt;
    double temperature = 0.0;
    qint64 maxTokens = 0;
    QList<QString> tools; // "agentTools"
    bool useVectorStore = false;
    bool useUserIntelligence = false;
    bool isActive = false; // "status"
    QString scope = QStringLiteral("user"); // "user" or "system"
    std::optional<GuardrailConfig> guardrail; // "guardrailConfig"
    KESTRUM_JSON_RECORD(AgentResponse)
};

using AgentListResponse = PagedResponse<AgentResponse>;
extern template struct PagedResponse<AgentResponse>;

} // namespace kestrum::models
