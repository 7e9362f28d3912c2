#pragma once

#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/auth_response/verify_email_response.h"

#include <QString>

#include <optional>

namespace kestrum::testing {

// A sign-in result for "mina@example.com" carrying `token`.
models::VerifyEmailResponse signInRecord(const QString &token, const QString &email = QStringLiteral("mina@example.com"),
                                         const QString &userId = QStringLiteral("user-1"));
// A workspace entry with this identifier (none: the key is left out) and name.
models::OrgInviteResponse workspaceRecord(const std::optional<QString> &id, const QString &name = QStringLiteral("Orbit Labs"));

} // namespace kestrum::testing
