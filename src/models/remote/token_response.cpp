/*
 * Maps the two JSON keys of a sign-in token to their optional members.
 */
#include "models/remote/token_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(TokenResponse,
    field("expiresIn", &Self::expiresIn),
    field("accessToken", &Self::accessToken))

} // namespace kestrum::models
