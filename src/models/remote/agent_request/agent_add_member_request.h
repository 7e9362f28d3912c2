#pragma once

#include "core/json_fwd.h"

#include <QString>

namespace kestrum::models {

// The body of sharing an agent with a user, a group or the whole workspace.
// Only ever written, all three keys always.
struct AgentAddMemberRequest {
    QString entityId; // the user, group or workspace
    QString entityType; // "user", "group" or "organization"
    QString role = QStringLiteral("viewer");

    json::Json toJson() const;
    bool operator==(const AgentAddMemberRequest &) const = default;
};

} // namespace kestrum::models
