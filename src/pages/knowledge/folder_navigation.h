#pragma once

// Where the knowledge browser stands, on both layouts: the folders entered
// from the top level, the current one last. Uploads, analyses and
// refreshes read the current folder from here; the desktop drive shows it
// as its path. Workspace state: a switch or a sign-out goes back to the top
// level.

#include "core/container.h"
#include "core/notifier.h"
#include "pages/knowledge/folder_breadcrumb_folder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// One entered folder: its id and name, and what the desktop's path keeps of it.
using FolderInfo = FolderBreadcrumbFolder;

struct FolderNavigationState {
    QList<FolderInfo> stack; // outermost first; empty: the top level
    // The current folder was opened by its id alone: its name and the
    // folders above it are on their way, and there is no path to show yet.
    bool pathPending = false;

    static FolderNavigationState getDefault() { return {}; }
    bool operator==(const FolderNavigationState &) const = default;

    bool isInFolder() const { return !stack.isEmpty(); }
    std::optional<QString> currentFolderId() const
    {
        return stack.isEmpty() ? std::nullopt : std::optional(stack.constLast().id);
    }
    std::optional<QString> currentFolderName() const
    {
        return stack.isEmpty() ? std::nullopt : std::optional(stack.constLast().folderName);
    }
    // The path to show: the folders entered, none while it is on its way.
    FolderBreadcrumb path() const { return pathPending ? FolderBreadcrumb() : stack; }
};

class FolderNavigationNotifier : public core::Notifier<FolderNavigationState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(FolderNavigationNotifier)
    Q_PROPERTY(bool isInFolder READ isInFolder NOTIFY stateChanged)
    Q_PROPERTY(QString currentFolderName READ currentFolderNameText NOTIFY stateChanged)
public:
    explicit FolderNavigationNotifier(core::Container &container);

    bool isInFolder() const { return state().isInFolder(); }
    QString currentFolderNameText() const { return state().currentFolderName().value_or(QString()); }

    // Enters a folder (the same folder twice gives two entries).
    Q_INVOKABLE void pushFolder(const QString &folderId, const QString &folderName);
    // Back one folder; nothing at the top level.
    Q_INVOKABLE void popFolder();
    // Back to the top level; nothing (and no notification) when there.
    Q_INVOKABLE void resetToRoot();
    // Stands in `stack` (outermost first), as a layout that keeps a richer
    // path (the desktop drive) knows it.
    void setPath(QList<FolderInfo> stack);
    // Stands in the folder `folderId`, its path on its way.
    void openById(const QString &folderId);
};

} // namespace kestrum
