#pragma once

// The rules behind the drive's item actions that need no service: folder and
// file names as typed in the create and rename dialogs, the extension a
// renamed file keeps, the tag changes a save sends, the icon of an item's
// kind and the entries of an item's or a selection's menu.

#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/drive_permissions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kestrum {

namespace folder_name {

inline constexpr int kMaxLength = 100; // UTF-16 code units

// The message a typed name gets, empty when it may be sent: taken as typed,
// it is required (blanks count), at most 100 characters, and holds none of
// / \ : * ? " < > | nor a control character.
QString validate(const QString &text);
// The same rule's reason in the interface's language, empty when the name
// may be sent.
QString problemOf(const QString &text);

// The name a renamed file is stored under: the old name's extension is
// added unless the new name already ends with it (letter case aside). A
// name whose only dot starts or ends it has no extension.
QString withOriginalExtension(const QString &newName, const QString &oldName);

// How much of a name a rename selects first: a file's name up to its
// extension's dot (all of it without an extension, or when its only dot
// starts or ends it), a folder's whole name.
int stemLength(const QString &name, bool isFolder);

} // namespace folder_name

namespace knowledge_icon {

// A folder's icon, or the icon of a file's kind by its type, else its name.
QString of(const models::KnowledgeDataResponse &item);

} // namespace knowledge_icon

namespace tag_changes {

struct Difference {
    QStringList added; // in the order of the tags at saving
    QStringList removed; // in the order of the tags at opening
    bool isEmpty() const { return added.isEmpty() && removed.isEmpty(); }
    bool operator==(const Difference &) const = default;
};

// What a save sends: the identifiers of tags that were not there at opening,
// and of tags that are gone.
Difference between(const QStringList &initialIds, const QStringList &currentIds);

} // namespace tag_changes

// One entry of the item menu.
struct FileMenuEntry {
    QString action; // "buildKnowledge", "move", "rename", "share", "tag", "delete", "download", "createSubfolder"
    QString label;
    QString icon;
    bool enabled = true;
    QString disabledReason;
    bool danger = false; // the delete entry: red while enabled
    bool operator==(const FileMenuEntry &) const = default;
    QVariantMap toMap() const;
};

namespace file_context_menu {

// What the menu of one item offers.
struct ItemMenuInput {
    DrivePermissionSet permissions;
    DeleteMode deleteMode = DeleteMode::disabled;
    bool isFolder = false;
    bool isWorkspaceMember = false; // the workspace role is "member": no tags
    bool showBuildKnowledge = false;
    bool canBuildKnowledge = false;
    QString buildKnowledgeReason;
    bool showCreateSubfolder = false;
    // The list's rows offer a folder's duplicate analysis.
    bool showAnalyze = false;
};
QList<FileMenuEntry> itemEntries(const ItemMenuInput &input);

// What the menu of a folder known only by its place in the path offers,
// from the rights the path gives (no list item to read them from).
struct DefaultMenuInput {
    bool isPermissionUpdate = true; // may rename, move, tag and add subfolders
    bool isFolderEditor = false; // owner or editor standing: the path's delete is not offered
    bool isShareFile = true;
    bool isShareFolder = false; // shared: "Remove from list" instead of "Delete"
    bool isWorkspaceMember = false;
    bool showCreateSubfolder = false;
};
QList<FileMenuEntry> defaultEntries(const DefaultMenuInput &input);

// What the menu of a selection of several items offers.
struct SelectionMenuInput {
    bool canBuildKnowledge = false;
    bool canDelete = false;
    bool canTag = false;
    bool canMove = false;
    QString deleteLabel;
};
QList<FileMenuEntry> selectionEntries(const SelectionMenuInput &input);

} // namespace file_context_menu

} // namespace kestrum
