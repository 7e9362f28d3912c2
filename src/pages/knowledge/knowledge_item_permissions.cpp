/*
 * Works out who is looking at the drive, what that person may do with an item or a selection, and
 * which rows go after a delete. The viewer and the role come from the cached sign-in; isViewer()
 * weighs the viewer against an item's owner and permissions, and fromFile() builds its flags on
 * that. The bulk flags take the viewer question as already answered by the caller.
 */
#include "pages/knowledge/knowledge_item_permissions.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"

#include <algorithm>

namespace kestrum {

namespace drive_viewer {

DriveViewer signedIn(core::Container &container)
{
    const CacheAuth &auth = container.get<CacheAuth>();
    DriveViewer viewer;
    viewer.userId = auth.userInfo().idText();
    viewer.workspaceId = auth.xOrgId();
    return viewer;
}

bool isPlainMember(core::Container &container)
{
    // A missing role counts as empty and so not as a member; "Member" and "MEMBER" both match.
    return container.get<CacheAuth>().originalWorkspace().userRole.value_or(QString()).compare(
               QLatin1String("member"), Qt::CaseInsensitive)
        == 0;
}

} // namespace drive_viewer

namespace knowledge_item_rules {

bool isViewer(const DriveViewer &viewer, const models::KnowledgeDataResponse &item)
{
    // An empty user id is ruled out first, because it would equal an empty owner id and pass as
    // the owner.
    const bool owns = !viewer.userId.isEmpty()
        && (viewer.userId == item.owner.id || (item.ownerId && viewer.userId == *item.ownerId));
    if (owns)
        return false;
    const QStringList types = drive_permissions::permissionTypesFor(viewer, item);
    // {viewer} gives true, {viewer, editor} gives false, and so does an item without entries.
    return types.contains(QStringLiteral("viewer")) && !types.contains(QStringLiteral("owner"))
        && !types.contains(QStringLiteral("editor"));
}

} // namespace knowledge_item_rules

KnowledgeItemPermissions KnowledgeItemPermissions::fromFile(const DriveViewer &viewer,
                                                            const models::KnowledgeDataResponse &item, bool plainMember)
{
    KnowledgeItemPermissions out;
    const bool viewerOnly = knowledge_item_rules::isViewer(viewer, item);
    // A folder shared with editors is not deleted from under them.
    const bool folderHasEditor = item.folder
        && std::any_of(item.folder->folderPermissions.cbegin(), item.folder->folderPermissions.cend(),
                       [](const auto &entry) { return entry.permissionType.toLower() == u"editor"; });
    out.isViewer = viewerOnly;
    out.deleteMode = delete_mode_helper::getDeleteMode(viewer, item);
    // There is no default branch: a new DeleteMode needs its own case, or the label and canDelete
    // keep their initial values.
    switch (out.deleteMode) {
    case DeleteMode::removeFromList:
        out.deleteLabel = S::current().btn_remove_from_list();
        out.canDelete = item.canDelete;
        break;
    case DeleteMode::disabled:
    case DeleteMode::mixed:
        out.deleteLabel = S::current().btn_remove_from_list();
        out.canDelete = false;
        break;
    case DeleteMode::moveToTrash:
    case DeleteMode::deleteShared:
        out.deleteLabel = S::current().btn_delete();
        out.canDelete = item.canDelete && !viewerOnly && !folderHasEditor;
        break;
    }
    const bool failed = item.status == u"failed";
    out.canMove = !viewerOnly;
    out.canRename = !viewerOnly;
    out.canDownload = true;
    out.canShare = !viewerOnly && !failed;
    out.canTag = !viewerOnly && !plainMember;
    // A folder qualifies whatever its status. A document with ragFlag and status failed can be
    // built but not shared; once active it can no longer be built.
    out.canBuildAiKnowledge = !viewerOnly && (item.isFolder() || (item.ragFlag && item.status != u"active"));
    return out;
}

KnowledgeBulkPermissions KnowledgeBulkPermissions::of(int selectedCount, bool viewerSelected,
                                                      const QList<models::KnowledgeDataResponse> &shown)
{
    KnowledgeBulkPermissions out;
    out.canMove = !viewerSelected;
    out.canRename = !viewerSelected && selectedCount == 1;
    out.canShare = !viewerSelected;
    out.canTag = !viewerSelected;
    out.canDownload = true;
    // all_of is true for an empty list, so the isEmpty() test keeps delete off when nothing is
    // shown.
    out.canDelete = !shown.isEmpty()
        && std::all_of(shown.cbegin(), shown.cend(), [](const auto &item) { return item.canDelete; });
    return out;
}

namespace delete_outcome {

QStringList removedItems(const QList<models::KnowledgeDataResponse> &items, const QStringList &itemIds,
                         const QStringList &failedDocumentIds)
{
    QStringList kept;
    for (const auto &item : items) {
        // Failed ids name documents while rows go by item id, so documentId links them. With rows
        // a (document d1) and b (document d2) chosen and d2 failed, b is kept and a is returned.
        if (itemIds.contains(item.id) && !item.isFolder() && failedDocumentIds.contains(item.documentId))
            kept.append(item.id);
    }
    QStringList removed;
    for (const QString &id : itemIds) {
        // The second test also keeps an id that is itself among the failed ones, even when `items`
        // does not hold it.
        if (!kept.contains(id) && !failedDocumentIds.contains(id))
            removed.append(id);
    }
    return removed;
}

} // namespace delete_outcome

} // namespace kestrum
