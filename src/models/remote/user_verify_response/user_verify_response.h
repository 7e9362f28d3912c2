#pragma once

#include "core/json_record_fwd.h"
#include "models/remote/user_response.h"

#include <optional>

namespace kestrum::models {

struct UserVerifyData {
    std::optional<UserResponse> user; // the account found for the address, if any
    KESTRUM_JSON_RECORD(UserVerifyData)
};

// The check of an e-mail address before an invitation.
struct UserVerifyResponse {
    std::optional<UserVerifyData> data;
    KESTRUM_JSON_RECORD(UserVerifyResponse)
};

UserVerifyResponse userVerifyResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
