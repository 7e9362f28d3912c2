#pragma once

#include "core/json_record_fwd.h"
#include "models/remote/user_response.h"

#include <optional>

namespace kestrum::models {

// The answer of "who am I": the signed-in user under "data".
struct GetMeResponse {
    std::optional<UserResponse> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(GetMeResponse)
};

GetMeResponse getMeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
