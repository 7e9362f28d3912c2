#pragma once

// The guardrail object sent with agent creation and update, and how the
// builder reads it back from an agent. Keys in snake case.

#include "core/json_fwd.h"
#include "core/wire_enum.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::models {

// How an agent treats one kind of personal data; its wire form is the
// "mode" of a rule.
enum class AgentPiiAction { detectLogOnly, maskReplace, blockReject };

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::AgentPiiAction> {
    using Action = kestrum::models::AgentPiiAction;
    static constexpr std::array values{
        std::pair{Action::detectLogOnly, std::string_view("detect")},
        std::pair{Action::maskReplace, std::string_view("redact")},
        std::pair{Action::blockReject, std::string_view("block")},
    };
    static constexpr Action fallback = Action::detectLogOnly;
};

namespace kestrum::models {

struct AgentDeniedTopic {
    QString name;
    QString description;
    json::Json toJson() const;
    bool operator==(const AgentDeniedTopic &) const = default;
};

struct AgentCustomRule {
    QString rule;
    json::Json toJson() const;
    bool operator==(const AgentCustomRule &) const = default;
};

struct AgentPiiHandlingRule {
    AgentPiiAction mode = AgentPiiAction::detectLogOnly;
    QString type; // one of piiTypes()
    // A mode read from a stored agent that the builder cannot show ("off"):
    // written in place of `mode`, so an edit sends it back as it came.
    std::optional<QString> keptMode;
    json::Json toJson() const;
    bool operator==(const AgentPiiHandlingRule &) const = default;
};

struct AgentGuardrailConfig {
    bool enabled = true; // the builder sends no object at all when guardrails are off
    qint64 maxInputLength = 0; // 2000, 10000 or 16000; 0 for no limit
    bool promptInjectionDetection = false;
    QStringList blockedKeywords;
    QList<AgentDeniedTopic> deniedTopics;
    QList<AgentCustomRule> customRules;
    QList<AgentPiiHandlingRule> piiHandling;

    // Every key, in this order: "enabled", "max_input_length",
    // "prompt_injection_detection", "blocked_keywords", "denied_topics",
    // "custom_rules", "pii_handling".
    json::Json toJson() const;

    // The object an agent returns under "guardrailConfig", read back as the
    // builder needs it: missing flags are false; only text keywords count;
    // topics lacking a name or description get empty texts; empty custom
    // rules are dropped; PII rules of an unknown type are dropped, and an
    // unknown or missing mode is detectLogOnly. Never fails: values of
    // another kind are passed over.
    static AgentGuardrailConfig readBack(const json::Json &object);

    bool operator==(const AgentGuardrailConfig &) const = default;
};

// The kinds of personal data, as "type" texts.
const QStringList &piiTypes();

} // namespace kestrum::models
