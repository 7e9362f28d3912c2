#pragma once

// One entry of the drive screen's breadcrumb, and of the path the folder tree
// hands over with a chosen folder. Entries the client builds carry the id,
// the name and, where known, the folder's own list item; entries loaded from
// the service also carry the person's permission and the service's flags.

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

} // namespace kestrum
