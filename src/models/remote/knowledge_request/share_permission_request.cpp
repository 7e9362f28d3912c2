#include "models/remote/knowledge_request/share_permission_request.h"

#include "core/json_record.h"

#include "models/domain/share_entity_type.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SharePermissionsListUserRequest,
    field("dataSourceIds", &Self::dataSourceIds),
    field("targets", &Self::targets))

KESTRUM_JSON_FIELDS(ChangePermissionRequest,
    field("entityId", &Self::entityId),
    field("entityType", &Self::entityType),
    field("permissionType", &Self::permissionType))

std::optional<ChangePermissionRequest> ChangePermissionRequest::forDetail(const PermissionDetail &detail,
                                                                          SharePermissionType permission)
{
    const std::optional<ShareEntityType> entity = share_entity_type::match(detail.entityType);
    if (!entity)
        return std::nullopt;
    return ChangePermissionRequest{.entityId = detail.entityId,
                                   .entityType = share_entity_type::value(*entity),
                                   .permissionType = share_permission_type::value(permission)};
}

KESTRUM_JSON_FIELDS(TargetEntity,
    field("entityId", &Self::entityId),
    field("entityType", &Self::entityType))

KESTRUM_JSON_FIELDS(DeleteUserShareRequest,
    field("knowledgeIds", &Self::knowledgeIds),
    field("targets", &Self::targets))

} // namespace kestrum::models
