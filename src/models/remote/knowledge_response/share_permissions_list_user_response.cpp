/*
 * Ties the answer about a user's share permissions to its JSON keys: an envelope with status and
 * message, the data in it, and one permission per knowledge item. Unset "data", "message" and
 * "permissions" are left out when writing.
 */
#include "models/remote/knowledge_response/share_permissions_list_user_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(PermissionResult,
    field("knowledgeId", &Self::knowledgeId),
    field("permission", &Self::permission))

KESTRUM_JSON_FIELDS(SharePermissionsData,
    field("success", &Self::success),
    field("permissions", &Self::permissions, omitUnset))

KESTRUM_JSON_FIELDS(SharePermissionsListUserResponse,
    field("status", &Self::status),
    field("data", &Self::data, omitUnset),
    field("message", &Self::message, omitUnset))

SharePermissionsListUserResponse sharePermissionsListUserResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SharePermissionsListUserResponse>(body);
}

} // namespace kestrum::models
