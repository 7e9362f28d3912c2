/*
 * Ties four member texts to their JSON keys; textForm lets a numeric identifier decode instead of
 * failing.
 */
#include "models/remote/knowledge_response/access_share_group_member.h"

#include "core/json_record.h"

namespace kestrum::models::list_access_share {

KESTRUM_JSON_FIELDS(GroupMember,
    field("userId", &Self::userId, textForm),
    field("name", &Self::name, textForm),
    field("email", &Self::email, textForm),
    field("avatar", &Self::avatar, textForm))

} // namespace kestrum::models::list_access_share
