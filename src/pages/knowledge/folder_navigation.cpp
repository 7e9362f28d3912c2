/*
 * Keeps the stack of entered folders, the last entry being the current one, and a flag that says
 * whether its path is still unknown. Opening by id raises that flag, and the other changes leave
 * it down.
 */
#include "pages/knowledge/folder_navigation.h"

namespace kestrum {

FolderNavigationNotifier::FolderNavigationNotifier(core::Container &)
    : core::Notifier<FolderNavigationState>(core::Scope::Workspace)
{
}

void FolderNavigationNotifier::pushFolder(const QString &folderId, const QString &folderName)
{
    update([&](FolderNavigationState &next) {
        next.stack.append(FolderInfo{folderId, folderName, {}, {}, {}, {}});
        next.pathPending = false;
    });
}

void FolderNavigationNotifier::popFolder()
{
    // Removing the last entry of an empty list is not allowed in Qt.
    if (state().stack.isEmpty())
        return;
    update([](FolderNavigationState &next) {
        next.stack.removeLast();
        next.pathPending = false;
    });
}

void FolderNavigationNotifier::resetToRoot()
{
    if (state().stack.isEmpty())
        return;
    setState(FolderNavigationState::getDefault());
}

void FolderNavigationNotifier::setPath(QList<FolderInfo> stack)
{
    setState(FolderNavigationState{std::move(stack), false});
}

void FolderNavigationNotifier::openById(const QString &folderId)
{
    // The name stays empty until `setPath` brings the full path.
    setState(FolderNavigationState{{FolderInfo{folderId, QString(), {}, {}, {}, {}}}, true});
}

} // namespace kestrum
