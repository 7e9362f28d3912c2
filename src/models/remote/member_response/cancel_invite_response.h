#pragma once

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

struct CancelInviteData {
    std::optional<bool> success;
    KESTRUM_JSON_RECORD(CancelInviteData)
};

// The answer to cancelling an invitation.
struct CancelInviteResponse {
    std::optional<CancelInviteData> data;
    KESTRUM_JSON_RECORD(CancelInviteResponse)

    // True only when the answer's data says success is true.
    bool isCancelled() const { return data && data->success.value_or(false); }
};

CancelInviteResponse cancelInviteResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
