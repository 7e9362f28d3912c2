/*
 * Holds the request that opens the share dialog for one item; closing clears only the open flag,
 * so the item and title remain.
 */
#include "pages/knowledge/share_dialog_controller.h"

namespace kestrum {

ShareDialogController::ShareDialogController(core::Container &)
    : core::Notifier<ShareDialogRequest>(core::Scope::Workspace)
{
}

void ShareDialogController::show(const QString &knowledgeId, const QString &title)
{
    if (knowledgeId.isEmpty())
        return;
    update([&](ShareDialogRequest &next) {
        next.isOpen = true;
        next.knowledgeIds = QStringList{knowledgeId};
        next.title = title;
        // Showing the same item again while open changes no other field, so the serial alone marks
        // the new request.
        ++next.serial;
    });
}

void ShareDialogController::close()
{
    if (state().isOpen)
        update([](ShareDialogRequest &next) { next.isOpen = false; });
}

} // namespace kestrum
