#pragma once

// What the signed-in person may do with a knowledge item of the drive, or
// with a whole selection, and whether they may act on an item as its owner.
//
// A person's role on an item comes only from the item's permission entries
// for that person, for the groups they belong to and for the workspace:
// another member's "owner" entry gives them nothing.

#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrum {

// The person the rules are asked for.
struct DriveViewer {
    QString userId;
    QStringList groupIds; // the groups of the workspace they belong to
    QString workspaceId;
};

enum class DriveRole { owner, editor, viewer };

struct DrivePermissionSet {
    DriveRole role = DriveRole::viewer;
    bool canMove = false;
    bool canShare = false;
    bool canTag = false;
    bool canRename = false;
    bool canCreateSubfolder = false;
    bool canDelete = false;
    bool isOwner = false;
    bool operator==(const DrivePermissionSet &) const = default;
};

namespace drive_permissions {

// The permission words ("owner", "editor", "viewer") of the item's entries
// that name the viewer, their groups or the workspace: of the folder part
// for a folder, of the document part for a file.
QStringList permissionTypesFor(const DriveViewer &viewer, const models::KnowledgeDataResponse &item);

// The viewer's permissions on one item: owner when the item's owner is the
// viewer or one of their entries says "owner"; editor when their entries
// say "editor" and none says "viewer"; viewer otherwise. An owner or editor
// may move, share, tag and rename; a subfolder needs a folder and a role
// above viewer; deleting needs an owner, else the item's own flag.
DrivePermissionSet forItem(const DriveViewer &viewer, const models::KnowledgeDataResponse &item);

// A selection: owner only when every item's set is; each of move, tag,
// rename, subfolder and delete only when every set allows it; share only
// for a single item that allows it; owner-ness when any set has it. No sets:
// viewer, only delete allowed.
DrivePermissionSet aggregate(const QList<DrivePermissionSet> &sets);

// The viewer may act on the item as its owner: one of their entries on the
// item's folder part (a folder) or document part (a file) says "owner".
// The owner field is read only for an item that comes without that part:
// then the item is the viewer's own when its owner is the viewer.
bool canActAsOwner(const DriveViewer &viewer, const models::KnowledgeDataResponse &item);

// Some entry of the item's folder part says "viewer": a folder someone may
// only look into (no new folders in it, no AI build of it from the tree).
bool folderHasViewerEntry(const models::KnowledgeDataResponse &item);

} // namespace drive_permissions

} // namespace kestrum
