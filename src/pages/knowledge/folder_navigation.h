#pragma once

// Where the handheld knowledge browser stands: the folders entered from the
// top level, the current one last. Uploads, analyses and refreshes read the
// current folder from here. Workspace state: a switch or a sign-out goes
// back to the top level.

#include "core/container.h"
#include "core/notifier.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct FolderInfo {
    QString folderId;
    QString folderName;
    bool operator==(const FolderInfo &) const = default;
};

struct FolderNavigationState {
    QList<FolderInfo> stack; // outermost first; empty: the top level

    static FolderNavigationState getDefault() { return {}; }
    bool operator==(const FolderNavigationState &) const = default;

    bool isInFolder() const { return !stack.isEmpty(); }
    std::optional<QString> currentFolderId() const
    {
        return stack.isEmpty() ? std::nullopt : std::optional(stack.constLast().folderId);
    }
    std::optional<QString> currentFolderName() const
    {
        return stack.isEmpty() ? std::nullopt : std::optional(stack.constLast().folderName);
    }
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
    // path of its own (the desktop drive) reports it.
    void setPath(QList<FolderInfo> stack);
};

} // namespace kestrum
