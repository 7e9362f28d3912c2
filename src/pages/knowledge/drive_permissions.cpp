/*
 * Turns the permission entries of a drive item into a role and a set of allowed actions for one
 * viewer, and merges such sets for a selection. Entries are first filtered to those that concern
 * the viewer, then reduced to lower-case permission words, and the role is read from those words.
 * Nothing is stored between calls, so a result holds only for the viewer and item passed in.
 */
#include "pages/knowledge/drive_permissions.h"

#include <algorithm>

namespace kestrum::drive_permissions {

namespace {

// The type is compared without regard to letter case, the id exactly. The isEmpty checks keep a
// viewer without a user or workspace id from matching an entry whose id is empty too. An unknown
// type applies to nobody.
bool entryAppliesTo(const DriveViewer &viewer, const QString &entityType, const QString &entityId)
{
    const QString type = entityType.toLower();
    if (type == u"user")
        return !viewer.userId.isEmpty() && entityId == viewer.userId;
    if (type == u"group")
        return viewer.groupIds.contains(entityId);
    if (type == u"organization")
        return !viewer.workspaceId.isEmpty() && entityId == viewer.workspaceId;
    return false;
}

// Appends to the list it is given, so the entries of two parts can be gathered in one. Repeated
// words are kept, as callers only ask whether a word is present.
template <class Entries>
void collectPermissionTypes(const DriveViewer &viewer, const Entries &entries, QStringList &into)
{
    for (const auto &entry : entries) {
        if (entryAppliesTo(viewer, entry.entityType, entry.entityId))
            into.append(entry.permissionType.toLower());
    }
}

// Both parts, as the permission set reads an item.
QStringList permissionTypesOfBothParts(const DriveViewer &viewer, const models::KnowledgeDataResponse &item)
{
    QStringList types;
    if (item.document)
        collectPermissionTypes(viewer, item.document->documentPermissions, types);
    if (item.folder)
        collectPermissionTypes(viewer, item.folder->folderPermissions, types);
    return types;
}

} // namespace

// Reads only the part that fits the item's kind, unlike the helper above that forItem uses. A
// missing part gives an empty list.
QStringList permissionTypesFor(const DriveViewer &viewer, const models::KnowledgeDataResponse &item)
{
    QStringList types;
    if (item.isFolder()) {
        if (item.folder)
            collectPermissionTypes(viewer, item.folder->folderPermissions, types);
    } else if (item.document) {
        collectPermissionTypes(viewer, item.document->documentPermissions, types);
    }
    return types;
}

DrivePermissionSet forItem(const DriveViewer &viewer, const models::KnowledgeDataResponse &item)
{
    const bool owns = !viewer.userId.isEmpty()
        && (viewer.userId == item.owner.id || (item.ownerId && viewer.userId == *item.ownerId));
    const QStringList types = permissionTypesOfBothParts(viewer, item);
    DriveRole role = DriveRole::viewer;
    // Ownership wins over other entries, while a "viewer" word cancels an "editor" one: [editor,
    // viewer] gives viewer, [owner, viewer] gives owner.
    if (owns || types.contains(QStringLiteral("owner")))
        role = DriveRole::owner;
    else if (types.contains(QStringLiteral("editor")) && !types.contains(QStringLiteral("viewer")))
        role = DriveRole::editor;
    const bool writes = role != DriveRole::viewer;
    DrivePermissionSet out;
    out.role = role;
    out.canMove = writes;
    out.canShare = writes;
    out.canTag = writes;
    out.canRename = writes;
    out.canCreateSubfolder = item.isFolder() && writes;
    // The item's own flag can let an editor or viewer delete as well.
    out.canDelete = role == DriveRole::owner || item.canDelete;
    out.isOwner = role == DriveRole::owner;
    return out;
}

DrivePermissionSet aggregate(const QList<DrivePermissionSet> &sets)
{
    DrivePermissionSet out;
    // all_of is true for an empty list, so without this return an empty selection would come out
    // as owner with nearly everything allowed.
    if (sets.isEmpty()) {
        out.canDelete = true;
        return out;
    }
    const auto every = [&](bool DrivePermissionSet::*flag) {
        return std::all_of(sets.begin(), sets.end(), [&](const DrivePermissionSet &set) { return set.*flag; });
    };
    const bool allOwners = std::all_of(sets.begin(), sets.end(),
                                       [](const DrivePermissionSet &set) { return set.role == DriveRole::owner; });
    // The role is owner or viewer here, never editor. One owner and one editor give the role
    // viewer, yet canMove is true, since both sets allow it, and isOwner is true through the
    // first. Callers should therefore read the flags, not derive them from the role.
    out.role = allOwners ? DriveRole::owner : DriveRole::viewer;
    out.canMove = every(&DrivePermissionSet::canMove);
    out.canTag = every(&DrivePermissionSet::canTag);
    out.canRename = every(&DrivePermissionSet::canRename);
    out.canCreateSubfolder = every(&DrivePermissionSet::canCreateSubfolder);
    out.canDelete = every(&DrivePermissionSet::canDelete);
    out.canShare = sets.size() == 1 && sets.constFirst().canShare;
    out.isOwner = std::any_of(sets.begin(), sets.end(), [](const DrivePermissionSet &set) { return set.isOwner; });
    return out;
}

bool canActAsOwner(const DriveViewer &viewer, const models::KnowledgeDataResponse &item)
{
    // An answer that leaves out the item's permission part says nothing
    // about entries: the item is the viewer's own when its owner is them.
    const bool hasPart = item.isFolder() ? item.folder.has_value() : item.document.has_value();
    // A part that is present but has no fitting entry does not reach this fallback: the answer is
    // then false even if the owner field names the viewer.
    if (!hasPart)
        return !viewer.userId.isEmpty() && (viewer.userId == item.owner.id || (item.ownerId && viewer.userId == *item.ownerId));
    return permissionTypesFor(viewer, item).contains(QStringLiteral("owner"));
}

// Takes no viewer: an entry for anybody counts. An item without a folder part gives false.
bool folderHasViewerEntry(const models::KnowledgeDataResponse &item)
{
    if (!item.folder)
        return false;
    return std::any_of(item.folder->folderPermissions.cbegin(), item.folder->folderPermissions.cend(),
                       [](const auto &permission) { return permission.permissionType == QLatin1String("viewer"); });
}

} // namespace kestrum::drive_permissions
