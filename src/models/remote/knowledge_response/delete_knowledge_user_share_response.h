#pragma once

// The answer of removing a user, group or the workspace from the sharing of
// items. Both keys are required; "status" must be a boolean.

#include "core/json_record_fwd.h"

namespace kestrum::models {

struct DeleteUserShareData {
    QString message;
    KESTRUM_JSON_RECORD(DeleteUserShareData)

    // The message is "success" in any letter case.
    bool success() const { return message.compare(u"success", Qt::CaseInsensitive) == 0; }
};

struct DeleteUserShareResponse {
    DeleteUserShareData data;
    bool status = false;
    KESTRUM_JSON_RECORD(DeleteUserShareResponse)
};

DeleteUserShareResponse deleteUserShareResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
