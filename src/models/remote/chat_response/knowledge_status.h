#pragma once

// The knowledge state of a canvas.

#include "core/wire_enum.h"

#include <QString>

#include <optional>

namespace kestrum::models {

enum class KnowledgeStatus { processing, temporary };

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::KnowledgeStatus> {
    using KnowledgeStatus = kestrum::models::KnowledgeStatus;
    static constexpr std::array values{
        std::pair{KnowledgeStatus::processing, std::string_view("processing")},
        std::pair{KnowledgeStatus::temporary, std::string_view("temporary")},
    };
    static constexpr KnowledgeStatus fallback = KnowledgeStatus::temporary;
};

namespace kestrum::models::knowledge_status {

// The value whose wire text equals the text in any letter case ("PROCESSING"
// gives processing); none for no text or a text that matches neither.
std::optional<KnowledgeStatus> fromString(const std::optional<QString> &text);

} // namespace kestrum::models::knowledge_status
