#include "pages/knowledge/move_files_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "pages/knowledge/selection_mode.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

MoveFilesState::MoveFilesState(QObject *parent)
    : core::Notifier<MoveFilesUIModel>(core::Scope::Workspace, MoveFilesUIModel::getDefault(), parent)
{
    connect(this, &MoveFilesState::stateChanged, this, &MoveFilesState::viewChanged);
}

MoveFilesState::MoveFilesState(core::Container &container, QObject *parent)
    : core::Notifier<MoveFilesUIModel>(container, core::Scope::Workspace, MoveFilesUIModel::getDefault(), parent)
{
    connect(this, &MoveFilesState::stateChanged, this, &MoveFilesState::viewChanged);
}

void MoveFilesState::started()
{
    if (m_attached || !container())
        return;
    m_attached = true;
    connect(&FolderListNotifier::movePage(*container()), &FolderListNotifier::stateChanged, this,
            &MoveFilesState::viewChanged);
    load();
}

QString MoveFilesState::title() const
{
    return state().crumbs.isEmpty() ? S::current().label_drive() : state().crumbs.constLast().name;
}

QVariantList MoveFilesState::folders() const
{
    if (!container())
        return {};
    QVariantList out;
    for (const auto &folder : FolderListNotifier::movePage(*container()).state().folders) {
        // A moved folder cannot take itself.
        if (m_folderIds.contains(folder.id))
            continue;
        // The items' own folder is where they are; a folder the person may
        // not change takes nothing.
        const bool current = folder.id == m_sourceFolderId;
        out.append(QVariantMap{{QStringLiteral("id"), folder.id},
                               {QStringLiteral("name"), folder.name},
                               {QStringLiteral("isCurrent"), current},
                               {QStringLiteral("enabled"), !current && folder.canMove}});
    }
    return out;
}

bool MoveFilesState::isLoading() const
{
    return container() && FolderListNotifier::movePage(*container()).state().isLoading;
}

std::optional<QString> MoveFilesState::target() const
{
    return state().crumbs.isEmpty() ? std::nullopt : std::optional(state().crumbs.constLast().id);
}

bool MoveFilesState::canMove() const
{
    if (state().moving)
        return false;
    // Moving into the folder the items are in already changes nothing.
    return target().value_or(QString()) != m_sourceFolderId;
}

void MoveFilesState::openFolder(const QString &folderId, const QString &name)
{
    update([&](MoveFilesUIModel &next) { next.crumbs.append({folderId, name}); });
    load();
}

bool MoveFilesState::up()
{
    if (state().crumbs.isEmpty())
        return false;
    update([](MoveFilesUIModel &next) { next.crumbs.removeLast(); });
    load();
    return true;
}

std::optional<QString> MoveFilesState::reference() const
{
    return m_knowledgeId.isEmpty() ? std::nullopt : std::optional(m_knowledgeId);
}

void MoveFilesState::load()
{
    if (!container())
        return;
    run(m_levelLane, FolderListNotifier::movePage(*container()).fetchFolderList(reference(), target(), kTake), [] {});
}

void MoveFilesState::loadMore()
{
    if (!container())
        return;
    run(m_levelLane, FolderListNotifier::movePage(*container()).fetchMoreFolders(reference(), target(), kTake), [] {});
}

void MoveFilesState::confirm()
{
    if (!container() || state().moving)
        return;
    if (m_documentIds.isEmpty() && m_folderIds.isEmpty()) {
        container()->get<ToastHelper>().showError(S::current().error_move_no_items());
        return;
    }
    if (!canMove())
        return;
    update([](MoveFilesUIModel &next) { next.moving = true; });
    run(move(), [] {});
}

QCoro::Task<void> MoveFilesState::move()
{
    core::Container &c = *container();
    const std::optional<QString> into = target();
    const QString name = state().crumbs.isEmpty() ? QString() : state().crumbs.constLast().name;
    const auto outcome = co_await guarded(c.get<KnowledgeItemActions>().move(m_documentIds, m_folderIds, into));
    update([](MoveFilesUIModel &next) { next.moving = false; });
    if (!outcome || !*outcome)
        co_return;
    if (!(*outcome)->succeeded) {
        const QString message = (*outcome)->message;
        c.get<ToastHelper>().showError(message.isEmpty() ? S::current().error_generic_try_again() : message);
        co_return;
    }
    c.get<ToastHelper>().showSuccess(S::current().toast_move_completed());
    c.get<SelectionModeNotifier>().exitSelectionMode();
    Q_EMIT finished({{QStringLiteral("success"), true},
                     {QStringLiteral("isInFolderView"), into.has_value()},
                     {QStringLiteral("targetFolderId"), into.value_or(QString())},
                     {QStringLiteral("targetFolderName"), name}});
}

} // namespace kestrum
