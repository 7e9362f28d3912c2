#include "platforms/desktop/pages/canvas/desktop_add_to_knowledge_state.h"

#include "core/container.h"
#include "core/logging.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/knowledge_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

AddToKnowledgeFolderListModel::AddToKnowledgeFolderListModel(QObject *parent)
    : core::ListModel<AddToKnowledgeFolderRow>(core::Scope::App, parent)
{
}

QHash<int, QByteArray> AddToKnowledgeFolderListModel::roleNames() const
{
    return {{FolderIdRole, "folderId"}, {NameRole, "name"}, {SelectedRole, "selected"}};
}

QVariant AddToKnowledgeFolderListModel::roleData(const AddToKnowledgeFolderRow &row, int role) const
{
    switch (role) {
    case FolderIdRole:
        return row.id;
    case NameRole:
        return row.name;
    case SelectedRole:
        return row.selected;
    default:
        return {};
    }
}

void AddToKnowledgeFolderListModel::show(QList<AddToKnowledgeFolderRow> rows)
{
    applyRows(std::move(rows), [](const AddToKnowledgeFolderRow &row) { return row.id; });
}

DesktopAddToKnowledgeState::DesktopAddToKnowledgeState(QObject *parent)
    : core::Notifier<DesktopAddToKnowledgeUIModel>(core::Scope::Workspace, DesktopAddToKnowledgeUIModel::getDefault(),
                                                   parent)
{
}

DesktopAddToKnowledgeState::DesktopAddToKnowledgeState(core::Container &container, QObject *parent)
    : core::Notifier<DesktopAddToKnowledgeUIModel>(container, core::Scope::Workspace,
                                                   DesktopAddToKnowledgeUIModel::getDefault(), parent)
{
}

void DesktopAddToKnowledgeState::started()
{
    connect(&FolderListNotifier::shared(*container()), &FolderListNotifier::stateChanged, this,
            &DesktopAddToKnowledgeState::stateChanged);
    connect(this, &DesktopAddToKnowledgeState::stateChanged, this, &DesktopAddToKnowledgeState::showFolders);
    loadLevel(std::nullopt);
}

DriveItemActions *DesktopAddToKnowledgeState::folderActions() const
{
    return m_folderActions;
}

void DesktopAddToKnowledgeState::setFolderActions(DriveItemActions *actions)
{
    if (m_folderActions == actions)
        return;
    m_folderActions = actions;
    Q_EMIT inputsChanged();
}

void DesktopAddToKnowledgeState::loadLevel(std::optional<QString> parentId)
{
    if (!container())
        return;
    FolderListNotifier &list = FolderListNotifier::shared(*container());
    list.run(list.fetchFolderList(std::nullopt, parentId), [] {});
}

QString DesktopAddToKnowledgeState::currentName() const
{
    return state().current ? state().current->name : QStringLiteral("Knowledge");
}

void DesktopAddToKnowledgeState::showFolders()
{
    QList<AddToKnowledgeFolderRow> rows;
    if (container()) {
        for (const models::FolderData &folder : FolderListNotifier::shared(*container()).state().folders)
            rows.append({folder.id, folder.name, state().selected && state().selected->id == folder.id});
    }
    m_folders.show(std::move(rows));
}

bool DesktopAddToKnowledgeState::showsPlaceholder() const
{
    return container() && FolderListNotifier::shared(*container()).state().isLoading && !state().refreshingAfterCreate;
}

bool DesktopAddToKnowledgeState::showsEmpty() const
{
    return container() && !showsPlaceholder() && m_folders.count() == 0;
}

void DesktopAddToKnowledgeState::selectCurrent()
{
    update([](DesktopAddToKnowledgeUIModel &next) { next.selected = next.current; });
}

void DesktopAddToKnowledgeState::clickFolder(const QString &id, const QString &name)
{
    update([&](DesktopAddToKnowledgeUIModel &next) {
        if (next.selected && next.selected->id == id)
            next.selected = next.current;
        else
            next.selected = AddToKnowledgeFolder{id, name};
    });
}

void DesktopAddToKnowledgeState::openFolder(const QString &id, const QString &name)
{
    update([&](DesktopAddToKnowledgeUIModel &next) {
        next.current = AddToKnowledgeFolder{id, name};
        next.selected = next.current;
    });
    loadLevel(id);
}

void DesktopAddToKnowledgeState::back()
{
    update([](DesktopAddToKnowledgeUIModel &next) {
        next.current.reset();
        next.selected.reset();
    });
    loadLevel(std::nullopt);
}

QCoro::Task<bool> DesktopAddToKnowledgeState::addToKnowledge()
{
    if (state().adding || !container())
        co_return false;
    update([](DesktopAddToKnowledgeUIModel &next) { next.adding = true; });
    const std::optional<QString> folderId = state().selected ? std::optional(state().selected->id) : std::nullopt;
    const std::optional<QString> conversationId
        = m_conversationId.isEmpty() ? std::nullopt : std::optional(m_conversationId);
    CanvasPageProvider &page = container()->get<CanvasPageProvider>();
    const auto done = co_await guarded(
        page.addCanvasToKnowledge(m_canvasId, m_content, conversationId, folderId, m_title));
    if (!done)
        co_return false;
    update([](DesktopAddToKnowledgeUIModel &next) { next.adding = false; });
    if (*done) {
        Q_EMIT added();
        co_return true;
    }
    const QString message = page.state().errorText();
    DialogHost &dialogs = container()->get<DialogHost>();
    const QString shown = message.isEmpty() ? QStringLiteral("Failed to add to knowledge") : message;
    run(dialogs.showError(shown, QStringLiteral("Error")), [] {});
    co_return false;
}

void DesktopAddToKnowledgeState::add()
{
    run(addToKnowledge(), [](bool) {});
}

void DesktopAddToKnowledgeState::addNewFolder()
{
    if (!container())
        return;
    if (FolderListNotifier::shared(*container()).state().totalFolders >= FolderListNotifier::kFolderLimit) {
        Q_EMIT closeRequested();
        container()->get<DialogHost>().showConfirmDialog(QStringLiteral("You can create up to 200 folders only."),
                                                        QStringLiteral("Folder Limit Reached"));
        return;
    }
    if (!m_folderActions)
        return;
    const std::optional<QString> level = state().current ? std::optional(state().current->id) : std::nullopt;
    m_folderActions->createFolderFor(
        level, [this, level](QString name, std::optional<QString> parentFolderId, std::optional<bool> inherit) {
            return createFolder(std::move(name), std::move(parentFolderId), inherit, level);
        });
}

QCoro::Task<void> DesktopAddToKnowledgeState::createFolder(QString name, std::optional<QString> parentFolderId,
                                                           std::optional<bool> inheritParent,
                                                           std::optional<QString> level)
{
    if (!container())
        co_return;
    // A failure on the way is only logged.
    const core::FailureHandler logged = [](const QString &message) { qCDebug(lcState) << "Create folder error:" << message; };
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
    const auto answer
        = co_await guarded(knowledge.createFolderKnowledge(name, parentFolderId, inheritParent), logged);
    if (!answer)
        co_return;
    if (!answer->has_value() || (*answer)->status != true) {
        run(container()->get<DialogHost>().showError(QStringLiteral("Failed to create folder"), QStringLiteral("Error")),
            [] {});
        co_return;
    }
    update([](DesktopAddToKnowledgeUIModel &next) { next.refreshingAfterCreate = true; });
    FolderListNotifier &list = FolderListNotifier::shared(*container());
    const bool reloaded = co_await guarded(list.fetchFolderList(std::nullopt, level), logged);
    if (!reloaded)
        co_return;
    std::optional<AddToKnowledgeFolder> created;
    for (const models::FolderData &folder : list.state().folders) {
        if (folder.name == name) {
            created = AddToKnowledgeFolder{folder.id, folder.name};
            break;
        }
    }
    update([&](DesktopAddToKnowledgeUIModel &next) {
        if (created)
            next.selected = created;
        next.refreshingAfterCreate = false;
    });
    container()->get<ToastHelper>().showSuccess(QStringLiteral("New folder created"));
}

} // namespace kestrum
