/*
 * Builds and edits folder paths as plain values: each function takes a path and returns a new
 * path, a part of one or an answer about it, so the caller has to store the result itself.
 */
#include "pages/knowledge/folder_breadcrumb_folder.h"

#include <algorithm>

namespace kestrum::folder_breadcrumb {

FolderBreadcrumb fromService(const models::FolderBreadcrumbResponse &answer, const FolderBreadcrumb &known)
{
    FolderBreadcrumb path;
    for (const auto &entry : answer.breadcrumb) {
        if (entry.isVirtualRoot)
            continue;
        FolderBreadcrumbFolder folder{entry.id, entry.name, std::nullopt, entry.permissionType, entry.canDelete,
                                      entry.isShared};
        // The service's entry has no list item, so it is looked up by id in the known path; an
        // unknown folder keeps none.
        for (const auto &seen : known) {
            if (seen.id == entry.id)
                folder.folderFile = seen.folderFile;
        }
        path.append(folder);
    }
    return path;
}

std::optional<FolderBreadcrumb> upTo(const FolderBreadcrumb &path, int index)
{
    if (index < 0 || index >= path.size())
        return std::nullopt;
    // Index 1 in a path of three takes two entries, the outermost folder and the one chosen.
    return path.mid(0, index + 1);
}

bool contains(const FolderBreadcrumb &path, const QString &folderId)
{
    return std::any_of(path.cbegin(), path.cend(), [&](const auto &entry) { return entry.id == folderId; });
}

FolderBreadcrumb renamed(FolderBreadcrumb path, const QString &folderId, const QString &newName)
{
    for (auto &entry : path) {
        // The emptied fields include the list item, so a later fromService given this path as
        // known has none to carry over.
        if (entry.id == folderId)
            entry = FolderBreadcrumbFolder{entry.id, newName, {}, {}, {}, {}};
    }
    return path;
}

} // namespace kestrum::folder_breadcrumb
