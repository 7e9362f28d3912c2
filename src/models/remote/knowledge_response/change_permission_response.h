#pragma once

// The answer of changing one entry's permission.

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

struct ChangePermissionData {
    bool data = true; // true when not sent
    bool permission = false;
    std::optional<QString> shareToken;
    std::optional<QString> shareUrl;
    KESTRUM_JSON_RECORD(ChangePermissionData)
};

// "data" is required.
struct ChangePermissionResponse {
    bool status = false;
    ChangePermissionData data;
    KESTRUM_JSON_RECORD(ChangePermissionResponse)

    // The change was made: the status and the data's own flag are both true.
    bool succeeded() const { return status && data.data; }

    // What the knowledge state hands back when the call itself failed.
    static ChangePermissionResponse failedChange()
    {
        return {.status = false, .data = {.data = false, .permission = false}};
    }
};

ChangePermissionResponse changePermissionResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
