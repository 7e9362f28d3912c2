#pragma once

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

// The access token of a sign-in. `accessToken` is the bearer token of every
// later call; `expiresIn` is kept and written back but drives nothing.
struct TokenResponse {
    std::optional<qint64> expiresIn;
    std::optional<QString> accessToken;
    KESTRUM_JSON_RECORD(TokenResponse)
};

} // namespace kestrum::models
