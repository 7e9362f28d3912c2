#pragma once

// One folder of the knowledge feature's path (FolderNavigationNotifier), as
// the drive screen shows it in its breadcrumb and the folder tree hands it
// over with a chosen folder. Entries the client builds carry the id,
// the name and, where known, the folder's own list item; entries loaded from
// the service also carry the person's permission and the service's flags.
// With the rules that change a path.

#include "models/remote/knowledge_response/folder_breadcrumb_response.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum {

struct FolderBreadcrumbFolder {
    QString id; // the folder's own identifier (a folder item's `folderId`)
    QString folderName;
    std::optional<models::KnowledgeDataResponse> folderFile;
    std::optional<QString> permissionType;
    std::optional<bool> canDelete;
    std::optional<bool> isShared;

    bool operator==(const FolderBreadcrumbFolder &) const = default;
};

using FolderBreadcrumb = QList<FolderBreadcrumbFolder>;

namespace folder_breadcrumb {

// The path the service reports, outermost first, without its virtual roots;
// each folder keeps the list item `known` holds for it.
FolderBreadcrumb fromService(const models::FolderBreadcrumbResponse &answer, const FolderBreadcrumb &known);
// The path up to and including the folder at `index`; none outside the path.
std::optional<FolderBreadcrumb> upTo(const FolderBreadcrumb &path, int index);
bool contains(const FolderBreadcrumb &path, const QString &folderId);
// The folder renamed: only its id and its new name are left.
FolderBreadcrumb renamed(FolderBreadcrumb path, const QString &folderId, const QString &newName);

} // namespace folder_breadcrumb

} // namespace kestrum
