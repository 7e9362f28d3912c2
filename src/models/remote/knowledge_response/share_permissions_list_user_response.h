#pragma once

// The answer of sharing items with picked users and groups.

#include "core/json_record_fwd.h"

#include <QList>

#include <optional>

namespace kestrum::models {

// The outcome for one item.
struct PermissionResult {
    QString knowledgeId;
    bool permission = false;
    KESTRUM_JSON_RECORD(PermissionResult)
};

struct SharePermissionsData {
    bool success = false;
    std::optional<QList<PermissionResult>> permissions; // none when not sent
    KESTRUM_JSON_RECORD(SharePermissionsData)
};

// "status" always written; "data" and "message" only when present.
struct SharePermissionsListUserResponse {
    bool status = false;
    std::optional<SharePermissionsData> data;
    std::optional<QString> message;
    KESTRUM_JSON_RECORD(SharePermissionsListUserResponse)
};

SharePermissionsListUserResponse sharePermissionsListUserResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
