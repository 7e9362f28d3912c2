/*
 * Derives a greeting name and two AI permissions from an optional user record. The two permission
 * checks read the same roles and flag but treat missing data in opposite ways: one allows when the
 * user, the workspace entry or the flag is absent, the other refuses.
 */
#include "pages/home/welcome_rules.h"

#include <algorithm>

namespace kestrum::welcome_rules {

QString firstNameOf(const std::optional<models::UserResponse> &user)
{
    const QString name = user ? user->nameText() : QString();
    if (name.isEmpty())
        return QStringLiteral("there");
    // Section 0 is the text before the first space: "Ana Maria Silva" gives "Ana".
    return name.section(QLatin1Char(' '), 0, 0);
}

bool mayUseAi(const std::optional<models::UserResponse> &user, const QString &workspaceId)
{
    if (!user)
        return true;
    bool allowed = true;
    for (const auto &org : user->orgs) {
        // The first entry with this id decides; its roles allow AI when at least one has the flag
        // set to true, so an entry without roles refuses.
        if (org.id && *org.id == workspaceId) {
            allowed = std::any_of(org.userRoles.begin(), org.userRoles.end(),
                                  [](const models::UserRoleData &role) { return role.usingAi.value_or(false); });
            break;
        }
    }
    if (user->aiAllowed && !*user->aiAllowed)
        return false;
    return allowed;
}

bool composerMayUseAi(const std::optional<models::UserResponse> &user, const QString &workspaceId)
{
    if (!user || !user->aiAllowed.value_or(false))
        return false;
    return std::any_of(user->orgs.begin(), user->orgs.end(), [&](const models::UserOrgRoleResponse &org) {
        return org.id && *org.id == workspaceId
               && std::any_of(org.userRoles.begin(), org.userRoles.end(),
                              [](const models::UserRoleData &role) { return role.usingAi.value_or(false); });
    });
}

} // namespace kestrum::welcome_rules
