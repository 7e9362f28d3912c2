/*
 * Maps the keys of the usage-by-user answer to three nested records, from the response down to the
 * single user, and decodes a body through these tables. Credit figures are marked flexible; the
 * other fields are read by the kind of their member.
 */
#include "models/remote/usage_response/usage_by_user_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(UserUsageItem,
    field("userId", &Self::userId),
    field("email", &Self::email),
    field("name", &Self::name),
    field("avatar", &Self::avatar),
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("activityCount", &Self::activityCount),
    field("lastActivityAt", &Self::lastActivityAt))

KESTRUM_JSON_FIELDS(UsageByUserData,
    field("data", &Self::data),
    field("totalCreditsUsed", &Self::totalCreditsUsed, flexible),
    field("totalUsers", &Self::totalUsers))

KESTRUM_JSON_FIELDS(UsageByUserResponse,
    field("data", &Self::data),
    field("status", &Self::status))

UsageByUserResponse usageByUserResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UsageByUserResponse>(body);
}

} // namespace kestrum::models
