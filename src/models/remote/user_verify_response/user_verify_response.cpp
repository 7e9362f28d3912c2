/*
 * Decodes the answer to an address check; the user inside is read by UserResponse's own table, the
 * same one the sign-in user has.
 */
#include "models/remote/user_verify_response/user_verify_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(UserVerifyData,
    field("user", &Self::user))

KESTRUM_JSON_FIELDS(UserVerifyResponse,
    field("data", &Self::data))

UserVerifyResponse userVerifyResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UserVerifyResponse>(body);
}

} // namespace kestrum::models
