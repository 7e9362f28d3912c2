/*
 * Binds canvas people and sharing grants to their JSON keys, and searches a list of grants for one
 * that makes a given user a viewer.
 */
#include "models/remote/canvas_response/canvas_owner.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasOwner,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(CanvasDocumentPermission,
    field("id", &Self::id),
    field("permissionType", &Self::permissionType),
    field("entityType", &Self::entityType),
    field("entityId", &Self::entityId))

bool canvas_permissions::isViewer(const QList<CanvasDocumentPermission> &permissions, const QString &userId)
{
    for (const CanvasDocumentPermission &permission : permissions) {
        // Both members are optionals compared with a text, so a grant lacking either one does not
        // match, even for an empty userId. The comparison is case-sensitive and ignores
        // entityType.
        if (permission.entityId == userId && permission.permissionType == QStringLiteral("viewer"))
            return true;
    }
    return false;
}

} // namespace kestrum::models
