/*
 * Adds the desktop dialog's guards and display data to KnowledgeMoveState, which holds the model.
 * openFor begins an opening and returns its id, moveOpenFolder and moveToCrumb change the level
 * shown, and confirmMove starts the move. The end of a move arrives through the base's moveEnded
 * signal in moveEnd, which passes it on as finished. The getters build the title, crumbs and rows
 * from state() at each call, so they keep no copy that could go stale.
 */
#include "platforms/desktop/pages/knowledge/drive_move_dialog_state.h"

#include "app/assets/app_assets.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/folder_list_notifier.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

KnowledgeMoveState::Look look()
{
    return {.folderList = &FolderListNotifier::moveModal, .take = DriveMoveDialogState::kFolderPageSize};
}

} // namespace

DriveMoveDialogState::DriveMoveDialogState(QObject *parent)
    : KnowledgeMoveState(look(), parent)
{
    connect(this, &KnowledgeMoveState::moveEnded, this, &DriveMoveDialogState::moveEnd);
}

DriveMoveDialogState::DriveMoveDialogState(core::Container &container, QObject *parent)
    : KnowledgeMoveState(look(), container, parent)
{
    connect(this, &KnowledgeMoveState::moveEnded, this, &DriveMoveDialogState::moveEnd);
}

int DriveMoveDialogState::openFor(QStringList documentIds, QStringList folderIds, QStringList itemIds,
                                  const QString &knowledgeId, const std::optional<QString> &folderId)
{
    return begin(std::move(documentIds), std::move(folderIds), std::move(itemIds), knowledgeId, folderId);
}

void DriveMoveDialogState::moveOpenFolder(const QString &folderId)
{
    const KnowledgeMoveModel &dialog = state();
    if (!dialog.open || dialog.moving)
        return;
    const auto found = std::find_if(dialog.folders.cbegin(), dialog.folders.cend(),
                                    [&](const models::FolderData &folder) { return folder.id == folderId; });
    // The same conditions under which moveRows marks a row disabled, checked again because the
    // view can call this with any id. Entering a folder makes it the target, so letting in one of
    // the moved folders could put it inside itself. Change both places together.
    if (found == dialog.folders.cend() || !found->canMove || found->id == dialog.sourceFolderId
        || dialog.folderIds.contains(found->id))
        return;
    enter(found->id, found->name);
}

void DriveMoveDialogState::moveToCrumb(int index)
{
    toCrumb(index);
}

void DriveMoveDialogState::confirmMove()
{
    // moveCanMove is false at the top level, where there are no crumbs, and while a move runs, so
    // a second confirm starts nothing.
    if (!state().open || !moveCanMove())
        return;
    move();
}

void DriveMoveDialogState::cancelMove()
{
    // A running move cannot be cancelled here; dismissMove has no such guard and ends the dialog
    // regardless.
    if (state().moving)
        return;
    dismissMove();
}

void DriveMoveDialogState::dismissMove()
{
    end();
}

void DriveMoveDialogState::moveAddFolder()
{
    const KnowledgeMoveModel &dialog = state();
    if (!dialog.open || dialog.moving)
        return;
    // With the crumbs A and B the name sent is "B"; at the top level there is no crumb and so no
    // name.
    Q_EMIT newFolderRequested(target(), dialog.crumbs.isEmpty() ? std::nullopt
                                                                : std::optional(dialog.crumbs.constLast().name));
}

void DriveMoveDialogState::moveEnd(const KnowledgeMoveOutcome &outcome)
{
    // Moved, the dialog closes; refused, it stays on the same folder.
    if (outcome.stillOpen && outcome.result.succeeded)
        end();
    Q_EMIT finished(outcome);
}

QString DriveMoveDialogState::moveTitle() const
{
    // Documents and folders count alike: two documents and one folder give a title for 3 items.
    return S::current().titleMoveItemsTo(state().documentIds.size() + state().folderIds.size());
}

QStringList DriveMoveDialogState::moveCrumbs() const
{
    QStringList names;
    for (const KnowledgeMoveCrumb &crumb : state().crumbs)
        names.append(crumb.name);
    return names;
}

QVariantList DriveMoveDialogState::moveRows() const
{
    const KnowledgeMoveModel &dialog = state();
    const AppAssets &assets = AppAssets::init();
    QVariantList rows;
    for (const models::FolderData &folder : dialog.folders) {
        // Items at the top level have no sourceFolderId, so no row is current then and
        // moveRootIsCurrent is true instead.
        const bool current = folder.id == dialog.sourceFolderId;
        const bool disabled = !folder.canMove || current || dialog.folderIds.contains(folder.id);
        rows.append(QVariantMap{{QStringLiteral("folderId"), folder.id},
                                {QStringLiteral("name"), folder.name},
                                {QStringLiteral("icon"), folder.isShared ? assets.shareFolderIcon().path
                                                                         : assets.folderFilterIcon().path},
                                {QStringLiteral("iconSize"), folder.isShared ? 20 : 18},
                                {QStringLiteral("isCurrent"), current},
                                {QStringLiteral("isDisabled"), disabled}});
    }
    return rows;
}

bool DriveMoveDialogState::moveShowsEmpty() const
{
    const KnowledgeMoveModel &dialog = state();
    // An empty list counts as an empty folder only below the top level and once its loading is
    // over; otherwise the text would flash at each folder entered.
    return dialog.folders.isEmpty() && !dialog.crumbs.isEmpty() && !dialog.levelLoading;
}

} // namespace kestrum
