/*
 * Decodes the paged member list through nested key tables and answers two questions about a
 * member: whether it has AI access and whether its membership is pending. Both answers are
 * computed from the decoded optional members on each call.
 */
#include "models/remote/member_response/members_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

// textForm is set key by key: a group's id has it, while the member's own id further down does
// not.
KESTRUM_JSON_FIELDS(GroupResponse,
    field("name", &Self::name, textForm),
    field("description", &Self::description, textForm),
    field("id", &Self::id, textForm))

KESTRUM_JSON_FIELDS(GroupMembershipResponse,
    field("group", &Self::group))

KESTRUM_JSON_FIELDS(RoleResponse,
    field("name", &Self::name, textForm))

KESTRUM_JSON_FIELDS(UserRoleResponse,
    field("usingAi", &Self::usingAi),
    field("role", &Self::role))

KESTRUM_JSON_FIELDS(OtpResponse,
    field("id", &Self::id),
    field("verifiedAt", &Self::verifiedAt),
    field("usingAi", &Self::usingAi))

KESTRUM_JSON_FIELDS(OrganizationStatusResponse,
    field("status", &Self::status, textForm))

KESTRUM_JSON_FIELDS(MembersResponse,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email),
    field("avatar", &Self::avatar),
    field("language", &Self::language),
    field("status", &Self::status),
    field("groupMemberships", &Self::groupMemberships),
    field("emailVerifiedAt", &Self::emailVerifiedAt),
    field("lastLoginAt", &Self::lastLoginAt),
    field("roles", &Self::roles),
    field("otps", &Self::otps),
    field("userRole", &Self::userRole),
    field("canUpdateOrg", &Self::canUpdateOrg),
    field("isTemporary", &Self::isTemporary),
    field("organizations", &Self::organizations),
    field("membershipStatus", &Self::membershipStatus))

bool MembersResponse::hasAiAccess() const
{
    // Invitations come first and roles are then ignored: a first invitation without AI access
    // gives false even if a role grants it. isInvitee() also guarantees that otps is set and not
    // empty, which constFirst() needs.
    if (isInvitee())
        return otps->constFirst().usingAi.value_or(false);
    if (!roles)
        return false;
    for (const UserRoleResponse &role : *roles) {
        // An unset flag counts as no access, so the search goes on to the next role.
        if (role.usingAi.value_or(false))
            return true;
    }
    return false;
}

bool MembersResponse::isPending() const
{
    // An unset status is not pending; "Pending" and "PENDING" both are.
    return membershipStatus && membershipStatus->compare(QLatin1String("pending"), Qt::CaseInsensitive) == 0;
}

// The one instantiation that the header's extern declaration refers to.
template struct PagedResponse<MembersResponse>;

ListMembersResponse listMembersResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListMembersResponse>(body);
}

} // namespace kestrum::models
