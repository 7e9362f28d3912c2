/*
 * Ties the three texts of a share target to the JSON keys they are written under.
 */
#include "models/domain/share_permission_item.h"

#include "core/json_record.h"

namespace kestrum {

KESTRUM_JSON_FIELDS(SharePermissionItem,
    field("entityId", &Self::entityId),
    field("entityType", &Self::entityType),
    field("permissionType", &Self::permissionType))

} // namespace kestrum
