#pragma once

// The answers of prompt enhancement and of agent instruction enhancement.
// Keys in snake case.

#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// One suggestion about a prompt; views show an absent value as empty text.
struct PromptEnhanceSuggestion {
    std::optional<QString> key;
    std::optional<QString> hint;
    std::optional<QString> reason;
    KESTRUM_JSON_RECORD(PromptEnhanceSuggestion)
};

struct PromptEnhanceData {
    std::optional<QString> enhancedPrompt;
    QList<PromptEnhanceSuggestion> suggestions;
    KESTRUM_JSON_RECORD(PromptEnhanceData)
};

struct PromptEnhanceResponse {
    std::optional<PromptEnhanceData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(PromptEnhanceResponse)
};

// "improvements" and "warnings" must be lists when present; each element is
// taken in its text form (the number 3 gives "3", null gives "null").
struct InstructionAgentEnhanceData {
    std::optional<QString> enhancedInstruction;
    QList<QString> improvements;
    QList<QString> warnings;
    KESTRUM_JSON_RECORD(InstructionAgentEnhanceData)
};

struct InstructionAgentEnhanceResponse {
    std::optional<InstructionAgentEnhanceData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(InstructionAgentEnhanceResponse)
};

PromptEnhanceResponse promptEnhanceResponseFromJson(const json::BodyText &body);
InstructionAgentEnhanceResponse instructionAgentEnhanceResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
