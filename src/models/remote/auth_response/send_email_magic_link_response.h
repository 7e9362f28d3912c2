#pragma once

#include "core/json_record_fwd.h"
#include "models/remote/success_response.h"

#include <optional>

namespace kestrum::models {

// The acknowledgement of a sent one-time code. The sign-in screens look only
// at `status` (no value counts as false).
struct SendEmailMagicLinkResponse {
    std::optional<SuccessResponse> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(SendEmailMagicLinkResponse)
};

SendEmailMagicLinkResponse sendEmailMagicLinkResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
