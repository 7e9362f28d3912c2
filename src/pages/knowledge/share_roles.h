#pragma once

// What a role on a shared item lets the signed-in person do, and the role
// the service names in its answers. A role is read in any letter case; a
// word that names no role counts as the least access (viewer), never more.

#include "models/domain/share_permission_type.h"
#include "models/remote/knowledge_response/list_access_share_response.h"

#include <QString>

#include <optional>

namespace kestrum {

struct SharedItemAbilities {
    bool canRename = false;
    bool canMove = false;
    bool canTag = false;
    bool canShare = false;
    bool canDownload = true;
    bool canRemoveFromList = false;
    bool operator==(const SharedItemAbilities &) const = default;
};

namespace share_roles {

// The role a permission word names; viewer for any other word.
SharePermissionType roleOf(const QString &permissionType);

// An editor or owner may rename, move, tag and share; anyone may download;
// removing the item from one's own list follows the item's own flag.
SharedItemAbilities abilitiesOf(const QString &permissionType, bool canDelete);

// The role the whole workspace holds by an item's general access: editor
// only when the grant says editor or owner, viewer for anything else.
SharePermissionType workspaceRoleOf(const std::optional<models::OrganizationPermission> &grant);

} // namespace share_roles

} // namespace kestrum
