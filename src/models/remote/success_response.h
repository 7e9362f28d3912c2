#pragma once

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

// A one-flag answer part {"success": flag}; absent or null gives no value.
struct SuccessResponse {
    std::optional<bool> success;
    KESTRUM_JSON_RECORD(SuccessResponse)
};

} // namespace kestrum::models
