#pragma once

// What the signed-in person may do with one item of the handheld knowledge
// list (its action sheet) and with a selection of items (the selection bar),
// and who the signed-in person is for the drive's rules.
//
// Rights come only from the item's entries that name the person, their
// groups or the workspace: an owner who shared an item with someone as a
// viewer keeps the owner's actions, and another member's "owner" entry
// offers nobody else "Move to trash".

#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/drive_permissions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrum {

namespace core {
class Container;
}

namespace drive_viewer {
// The signed-in person in the current workspace.
DriveViewer signedIn(core::Container &container);
// The person's role in the current workspace is "member" (no tags).
bool isPlainMember(core::Container &container);
} // namespace drive_viewer

struct KnowledgeItemPermissions {
    bool canMove = false;
    bool canRename = false;
    bool canDownload = true;
    bool canShare = false;
    bool canTag = false;
    bool canDelete = false;
    bool canBuildAiKnowledge = false;
    // "Delete" or "Remove from list".
    QString deleteLabel;
    DeleteMode deleteMode = DeleteMode::disabled;
    // The person holds the item only as a viewer.
    bool isViewer = false;
    bool operator==(const KnowledgeItemPermissions &) const = default;

    // `plainMember`: the workspace role is "member".
    static KnowledgeItemPermissions fromFile(const DriveViewer &viewer, const models::KnowledgeDataResponse &item,
                                             bool plainMember);
};

namespace knowledge_item_rules {
// The person holds the item only as a viewer: one of their entries says
// "viewer" and none says "owner" or "editor", and the item is not theirs.
bool isViewer(const DriveViewer &viewer, const models::KnowledgeDataResponse &item);
} // namespace knowledge_item_rules

// What the selection bar allows.
struct KnowledgeBulkPermissions {
    bool canMove = false;
    bool canRename = false;
    bool canShare = false;
    bool canTag = false;
    bool canDownload = true;
    bool canDelete = false;
    bool operator==(const KnowledgeBulkPermissions &) const = default;

    // `selectedCount` identifiers are selected, `viewerSelected` says
    // whether any of them is held as a viewer only; `shown` are the selected
    // items the list shows.
    static KnowledgeBulkPermissions of(int selectedCount, bool viewerSelected,
                                       const QList<models::KnowledgeDataResponse> &shown);
};

namespace delete_outcome {
// The selected items a delete removed: every one of `itemIds` except the
// files whose document the service named in `failedDocumentIds` (`items`
// tells an item's document).
QStringList removedItems(const QList<models::KnowledgeDataResponse> &items, const QStringList &itemIds,
                         const QStringList &failedDocumentIds);
} // namespace delete_outcome

} // namespace kestrum
