/*
 * Decides from a canvas's owner and viewer grants whether a person may only read it; needsGroups
 * tells whether the group ids that isReadOnly takes can matter at all.
 */
#include "pages/canvas/canvas_access.h"

namespace kestrum::canvas_access {

bool isReadOnly(const models::CanvasDetailData &detail, const QString &userId, const QStringList &groupIds)
{
    if (userId.isEmpty())
        return false;
    if (detail.owner && detail.owner->id == userId)
        return false;
    for (const models::CanvasDocumentPermission &permission : detail.documentPermissions) {
        if (permission.permissionType != QStringLiteral("viewer") || !permission.entityId)
            continue;
        // A grant without a type counts as one to a person: viewer, no type and id "u1" makes the
        // canvas read-only for user "u1".
        const QString type = permission.entityType.value_or(QStringLiteral("user"));
        if (type == QStringLiteral("group") ? groupIds.contains(*permission.entityId) : *permission.entityId == userId)
            return true;
    }
    return false;
}

bool needsGroups(const models::CanvasDetailData &detail, const QString &userId)
{
    if (userId.isEmpty() || (detail.owner && detail.owner->id == userId))
        return false;
    // The first viewer grant to a group settles it, whichever group it is; a missing type is not
    // "group".
    for (const models::CanvasDocumentPermission &permission : detail.documentPermissions) {
        if (permission.permissionType == QStringLiteral("viewer") && permission.entityId
            && permission.entityType == QStringLiteral("group"))
            return true;
    }
    return false;
}

} // namespace kestrum::canvas_access
