#pragma once

// What becomes of a workspace the person owns when they delete their
// account: deleted with it, left to a new owner, or handed to another new
// owner than the one chosen before.

#include <QString>

namespace kestrum {

enum class WorkspaceAction { Delete, Leave, ChangeOwner };

namespace workspace_action {

// "delete", "leave", "changeOwner".
QString value(WorkspaceAction action);
// The action of a value text; an unknown text reads as delete.
WorkspaceAction fromValue(const QString &text);
// "Delete", "Leave", "Change Owner" in the interface language.
QString label(WorkspaceAction action);

} // namespace workspace_action

} // namespace kestrum
