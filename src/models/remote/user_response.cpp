/*
 * Binds the keys of a user, the user's workspaces and the role data in them to their records, and
 * turns a user back into JSON text. The workspace table serves both orgs and orgsInvite, so a
 * change to it affects both lists.
 */
#include "models/remote/user_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(UserRoleData,
    field("usingAi", &Self::usingAi))

KESTRUM_JSON_FIELDS(UserOrgRoleResponse,
    field("id", &Self::id),
    field("logo", &Self::logo),
    field("name", &Self::name),
    field("description", &Self::description),
    field("domain", &Self::domain),
    field("slug", &Self::slug),
    field("status", &Self::status),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt),
    field("createdBy", &Self::createdBy),
    field("userRoles", &Self::userRoles))

KESTRUM_JSON_FIELDS(UserResponse,
    field("email", &Self::email),
    field("name", &Self::name),
    field("status", &Self::status),
    field("emailVerifiedAt", &Self::emailVerifiedAt),
    field("lastLoginAt", &Self::lastLoginAt),
    field("id", &Self::id),
    field("language", &Self::language),
    field("avatar", &Self::avatar),
    field("aiAllowed", &Self::aiAllowed),
    field("orgs", &Self::orgs),
    field("orgsInvite", &Self::orgsInvite))

UserResponse UserResponse::getDefault()
{
    // An empty text is not the same as no value: has_value() is true for these three and false for
    // id. Designated initialisers must follow the order of declaration, so reordering these
    // members in the struct breaks this line.
    return {.email = QString(), .name = QString(), .status = QString()};
}

QString userResponseToJson(const UserResponse &user)
{
    return json::encodeText(user);
}

} // namespace kestrum::models
