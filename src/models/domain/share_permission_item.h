#pragma once

// One target of a share: a user or a member group and the permission it gets.
// Only ever written: it travels in the targets of a share request.

#include "core/json_record_fwd.h"

namespace kestrum {

struct SharePermissionItem {
    QString entityId; // the user's or the group's identifier
    QString entityType; // "user" or "group"
    QString permissionType; // "viewer" or "editor"
    KESTRUM_JSON_RECORD(SharePermissionItem)
};

} // namespace kestrum
