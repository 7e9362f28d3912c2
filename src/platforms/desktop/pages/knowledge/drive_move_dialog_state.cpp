#include "platforms/desktop/pages/knowledge/drive_move_dialog_state.h"

#include "app/assets/app_assets.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/home/global_loading.h"
#include "pages/knowledge/folder_list_notifier.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

bool MoveDialog::operator==(const MoveDialog &other) const
{
    const auto sameFolders = [](const QList<models::FolderData> &a, const QList<models::FolderData> &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a.at(i).id != b.at(i).id || a.at(i).name != b.at(i).name || a.at(i).canMove != b.at(i).canMove
                || a.at(i).isShared != b.at(i).isShared)
                return false;
        }
        return true;
    };
    return open == other.open && dialogId == other.dialogId && folderId == other.folderId
        && knowledgeId == other.knowledgeId && documentIds == other.documentIds && folderIds == other.folderIds
        && itemIds == other.itemIds && breadcrumbs == other.breadcrumbs && target == other.target
        && canMove == other.canMove && isLoading == other.isLoading && moving == other.moving
        && sameFolders(folders, other.folders);
}

DriveMoveDialogState::DriveMoveDialogState(QObject *parent)
    : core::Notifier<MoveDialog>(core::Scope::Workspace, MoveDialog(), parent)
{
}

DriveMoveDialogState::DriveMoveDialogState(core::Container &container, QObject *parent)
    : core::Notifier<MoveDialog>(container, core::Scope::Workspace, MoveDialog(), parent)
{
}

int DriveMoveDialogState::openFor(QStringList documentIds, QStringList folderIds, QStringList itemIds,
                                  const QString &knowledgeId, const std::optional<QString> &folderId)
{
    MoveDialog dialog;
    dialog.open = true;
    dialog.dialogId = ++m_lastDialogId;
    dialog.documentIds = std::move(documentIds);
    dialog.folderIds = std::move(folderIds);
    dialog.itemIds = std::move(itemIds);
    dialog.knowledgeId = knowledgeId;
    dialog.folderId = folderId;
    setState(std::move(dialog));
    run(loadMoveLevel(std::nullopt), [] {});
    return m_lastDialogId;
}

void DriveMoveDialogState::reloadLevel()
{
    run(loadMoveLevel(state().target), [] {});
}

QCoro::Task<void> DriveMoveDialogState::loadMoveLevel(std::optional<QString> parent)
{
    if (!state().open)
        co_return;
    const int dialogId = state().dialogId;
    const QString knowledgeId = state().knowledgeId;
    update([](MoveDialog &next) { next.isLoading = true; });
    FolderListNotifier &folders = FolderListNotifier::moveModal(*container());
    // One lane for every level: the answer of a level the person has left
    // behind is dropped, the newest level's answer is shown.
    const bool loaded = co_await guarded(m_levelLane, folders.fetchFolderList(knowledgeId, parent, kFolderPageSize));
    if (!loaded)
        co_return;
    if (!state().open || state().dialogId != dialogId)
        co_return;
    const QList<models::FolderData> level = folders.state().folders;
    update([&](MoveDialog &next) {
        next.folders = level;
        next.isLoading = false;
    });
}

void DriveMoveDialogState::moveOpenFolder(const QString &folderId)
{
    const MoveDialog &dialog = state();
    if (!dialog.open || dialog.moving)
        return;
    const auto found = std::find_if(dialog.folders.cbegin(), dialog.folders.cend(),
                                    [&](const models::FolderData &folder) { return folder.id == folderId; });
    if (found == dialog.folders.cend() || !found->canMove || found->id == dialog.folderId
        || dialog.folderIds.contains(found->id))
        return;
    const MoveCrumb crumb{found->id, found->name};
    update([&](MoveDialog &next) {
        next.breadcrumbs.append(crumb);
        next.target = crumb.id;
        next.canMove = true;
    });
    run(loadMoveLevel(crumb.id), [] {});
}

void DriveMoveDialogState::moveToCrumb(int index)
{
    const MoveDialog &dialog = state();
    if (!dialog.open || dialog.moving || index >= dialog.breadcrumbs.size())
        return;
    std::optional<QString> target;
    update([&](MoveDialog &next) {
        if (index < 0) {
            next.breadcrumbs.clear();
            next.target.reset();
            next.canMove = false;
        } else {
            next.breadcrumbs.resize(index + 1);
            next.target = next.breadcrumbs.constLast().id;
            next.canMove = true;
        }
        target = next.target;
    });
    run(loadMoveLevel(target), [] {});
}

void DriveMoveDialogState::confirmMove()
{
    if (!state().open || !moveCanMove())
        return;
    update([](MoveDialog &next) { next.moving = true; });
    run(move(state()), [] {});
}

void DriveMoveDialogState::cancelMove()
{
    if (state().moving)
        return;
    dismissMove();
}

void DriveMoveDialogState::dismissMove()
{
    m_levelLane.take();
    setState(MoveDialog());
}

void DriveMoveDialogState::moveAddFolder()
{
    const MoveDialog &dialog = state();
    if (!dialog.open || dialog.moving)
        return;
    Q_EMIT newFolderRequested(dialog.target, dialog.breadcrumbs.isEmpty() ? std::nullopt
                                                                          : std::optional(dialog.breadcrumbs.constLast().name));
}

QCoro::Task<void> DriveMoveDialogState::move(MoveDialog dialog)
{
    // The app's loading cover stays on while the move runs, however it ends.
    const GlobalLoading overlay(&container()->get<HomeProvider>());
    const auto answer = co_await guarded(
        container()->get<KnowledgeItemActions>().move(dialog.documentIds, dialog.folderIds, dialog.target));
    if (!answer || !*answer)
        co_return;
    MoveOutcome outcome;
    outcome.dialogId = dialog.dialogId;
    outcome.documentIds = dialog.documentIds;
    outcome.folderIds = dialog.folderIds;
    outcome.itemIds = dialog.itemIds;
    outcome.target = dialog.target;
    outcome.stillOpen = state().open && state().dialogId == dialog.dialogId;
    outcome.result = **answer;
    if (outcome.stillOpen) {
        if (outcome.result.succeeded)
            setState(MoveDialog());
        else
            update([](MoveDialog &next) { next.moving = false; });
    }
    Q_EMIT finished(outcome);
}

QString DriveMoveDialogState::moveTitle() const
{
    return S::current().titleMoveItemsTo(state().documentIds.size() + state().folderIds.size());
}

QStringList DriveMoveDialogState::moveCrumbs() const
{
    QStringList names;
    for (const MoveCrumb &crumb : state().breadcrumbs)
        names.append(crumb.name);
    return names;
}

QVariantList DriveMoveDialogState::moveRows() const
{
    const MoveDialog &dialog = state();
    const AppAssets &assets = AppAssets::init();
    QVariantList rows;
    for (const models::FolderData &folder : dialog.folders) {
        const bool current = folder.id == dialog.folderId;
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
    const MoveDialog &dialog = state();
    return dialog.folders.isEmpty() && !dialog.breadcrumbs.isEmpty() && !dialog.isLoading;
}

} // namespace kestrum
