#pragma once

// Whether an agent is switched on. An agent update writes it as "active" or
// "inactive".

#include "core/wire_enum.h"

namespace kestrum {

enum class AgentStatus { active, inactive };

} // namespace kestrum

template <>
struct kestrum::json::WireTexts<kestrum::AgentStatus> {
    using AgentStatus = kestrum::AgentStatus;
    static constexpr std::array values{
        std::pair{AgentStatus::active, std::string_view("active")},
        std::pair{AgentStatus::inactive, std::string_view("inactive")},
    };
    static constexpr AgentStatus fallback = AgentStatus::inactive;
};
