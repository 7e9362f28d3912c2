#pragma once

// What the welcome layouts of the home and of a new conversation say to the
// person, on both layouts: the name they are greeted by and whether they
// may use AI in the current workspace.

#include "models/remote/user_response.h"

#include <QString>

#include <optional>

namespace kestrum::welcome_rules {

// The first word of the user's name, or "there".
QString firstNameOf(const std::optional<models::UserResponse> &user);
// The user's roles in the current workspace allow AI (no entry for it
// allows it), unless the user's own flag is present and not true. While
// nobody is known the user may.
bool mayUseAi(const std::optional<models::UserResponse> &user, const QString &workspaceId);
// Whether the desktop composers may send and enhance: the user record has
// loaded, one of the user's roles in the current workspace gives AI, and
// the user's own flag allows it.
bool composerMayUseAi(const std::optional<models::UserResponse> &user, const QString &workspaceId);

} // namespace kestrum::welcome_rules
