/*
 * Turns the permission words of the service into what a person may do with a shared item.
 */
#include "pages/knowledge/share_roles.h"

namespace kestrum::share_roles {

SharePermissionType roleOf(const QString &permissionType)
{
    // Blanks around the word are dropped first, so " editor " gives the same role as "editor".
    return share_permission_type::fromString(permissionType.trimmed());
}

SharedItemAbilities abilitiesOf(const QString &permissionType, bool canDelete)
{
    // The role doesn't touch removal: a viewer with canDelete set can remove the item but not
    // rename it.
    const bool aboveViewer = roleOf(permissionType) != SharePermissionType::viewer;
    SharedItemAbilities out;
    out.canRename = aboveViewer;
    out.canMove = aboveViewer;
    out.canTag = aboveViewer;
    out.canShare = aboveViewer;
    out.canDownload = true;
    out.canRemoveFromList = canDelete;
    return out;
}

SharePermissionType workspaceRoleOf(const std::optional<models::OrganizationPermission> &grant)
{
    if (!grant)
        return SharePermissionType::viewer;
    // A role above editor is folded into editor.
    return roleOf(grant->permissionType) == SharePermissionType::viewer ? SharePermissionType::viewer
                                                                         : SharePermissionType::editor;
}

} // namespace kestrum::share_roles
