/*
 * Binds the keys of the workspace detail to its records and decodes a body through them. Reading
 * goes from the response to the workspace, then through users to each membership and its account,
 * so a key must be listed in the table of its own level.
 */
#include "models/remote/workspace_response/organization_detail_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// This table decides what is taken over from an account: a key that is not named here has no
// member to go to. That is how the password hash stays out, so its key must not be added. A new
// field needs both a member in the struct and a line here.
KESTRUM_JSON_FIELDS(UserDetail,
    field("id", &Self::id),
    field("email", &Self::email),
    field("name", &Self::name),
    field("avatar", &Self::avatar),
    field("language", &Self::language),
    field("isTemporary", &Self::isTemporary),
    field("status", &Self::status),
    field("emailVerifiedAt", &Self::emailVerifiedAt),
    field("lastLoginAt", &Self::lastLoginAt),
    field("aiAllowed", &Self::aiAllowed),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("deletedAt", &Self::deletedAt))

KESTRUM_JSON_FIELDS(OrgUser,
    field("id", &Self::id),
    field("userId", &Self::userId),
    field("orgId", &Self::orgId),
    field("status", &Self::status),
    field("joinedAt", &Self::joinedAt),
    field("createdAt", &Self::createdAt),
    field("deletedAt", &Self::deletedAt),
    field("invitedBy", &Self::invitedBy),
    field("user", &Self::user))

KESTRUM_JSON_FIELDS(OrganizationDetail,
    field("id", &Self::id),
    field("logo", &Self::logo),
    field("name", &Self::name),
    field("description", &Self::description),
    field("domain", &Self::domain),
    field("slug", &Self::slug),
    field("settings", &Self::settings),
    field("status", &Self::status),
    field("storageUsed", &Self::storageUsed),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("users", &Self::users),
    field("userRole", &Self::userRole),
    field("canUpdateOrg", &Self::canUpdateOrg))

KESTRUM_JSON_FIELDS(OrganizationDetailResponse,
    field("data", &Self::data),
    field("status", &Self::status))

OrganizationDetailResponse organizationDetailResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<OrganizationDetailResponse>(body);
}

} // namespace kestrum::models
