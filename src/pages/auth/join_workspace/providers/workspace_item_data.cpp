/*
 * Turns a workspace entry into display texts by positional initialisation, so the values must
 * follow the struct's field order.
 */
#include "pages/auth/join_workspace/providers/workspace_item_data.h"

namespace kestrum {

WorkspaceItemData WorkspaceItemData::fromOrgInvite(const models::OrgInviteResponse &entry)
{
    return WorkspaceItemData{entry.name.value_or(QString()), entry.memberCount(), entry.logo.value_or(QString()),
                             entry.userRole.value_or(QString()), entry.id};
}

} // namespace kestrum
