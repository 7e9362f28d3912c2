#include "pages/knowledge/folder_navigation.h"

namespace kestrum {

FolderNavigationNotifier::FolderNavigationNotifier(core::Container &)
    : core::Notifier<FolderNavigationState>(core::Scope::Workspace)
{
}

void FolderNavigationNotifier::pushFolder(const QString &folderId, const QString &folderName)
{
    update([&](FolderNavigationState &next) { next.stack.append({folderId, folderName}); });
}

void FolderNavigationNotifier::popFolder()
{
    if (state().stack.isEmpty())
        return;
    update([](FolderNavigationState &next) { next.stack.removeLast(); });
}

void FolderNavigationNotifier::resetToRoot()
{
    if (state().stack.isEmpty())
        return;
    setState(FolderNavigationState::getDefault());
}

void FolderNavigationNotifier::setPath(QList<FolderInfo> stack)
{
    update([&](FolderNavigationState &next) { next.stack = std::move(stack); });
}

} // namespace kestrum
