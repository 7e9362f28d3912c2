/*
 * Decodes the answer to a cancelled invitation through two small tables, the outer record holding
 * the optional data with the success flag.
 */
#include "models/remote/member_response/cancel_invite_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CancelInviteData,
    field("success", &Self::success))

KESTRUM_JSON_FIELDS(CancelInviteResponse,
    field("data", &Self::data))

CancelInviteResponse cancelInviteResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CancelInviteResponse>(body);
}

} // namespace kestrum::models
