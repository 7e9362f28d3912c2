#pragma once

// The requests that change who may use knowledge items: share with picked
// users and groups, change the permission of one of them, remove one.

#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/list_access_share_response.h"
#include "models/domain/share_permission_type.h"
#include "models/domain/share_permission_item.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace kestrum::models {

struct SharePermissionsListUserRequest {
    QStringList dataSourceIds; // the items being shared
    QList<SharePermissionItem> targets;
    KESTRUM_JSON_RECORD(SharePermissionsListUserRequest)
};

struct ChangePermissionRequest {
    QString entityId;
    QString entityType; // "user", "group" or "organization"
    QString permissionType; // "viewer" or "editor"
    KESTRUM_JSON_RECORD(ChangePermissionRequest)

    // The change of one entry of the access list to the given permission. The
    // entry's entity kind is sent by its wire text ("User" is sent as "user");
    // an entry of a kind we do not know gives no request, so it is never
    // changed as if it were a user.
    static std::optional<ChangePermissionRequest> forDetail(const PermissionDetail &detail,
                                                            SharePermissionType permission);
};

// Who is removed: exactly as the access list named it.
struct TargetEntity {
    QString entityId;
    QString entityType;
    KESTRUM_JSON_RECORD(TargetEntity)
};

struct DeleteUserShareRequest {
    QStringList knowledgeIds; // the items on the share page
    QList<TargetEntity> targets;
    KESTRUM_JSON_RECORD(DeleteUserShareRequest)
};

} // namespace kestrum::models
