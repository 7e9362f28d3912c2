/*
 * Drives a folder picker from two sources: the shared FolderListNotifier holds the rows of the
 * level being browsed, while this state holds the level, the chosen destination and whether an add
 * is running. Browsing sets level and destination together and then asks the list for the new
 * rows. Adding sends the destination chosen at that moment and ends in added() or an error dialog.
 */
#include "platforms/desktop/pages/canvas/desktop_add_to_knowledge_state.h"

#include "core/container.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "widgets/commons/dialog_host.h"

#include <QVariantMap>

namespace kestrum {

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
    // folders(), showsPlaceholder() and showsEmpty() read the shared list, so its changes are
    // passed on as this object's stateChanged; without that QML would keep showing the old rows.
    connect(&FolderListNotifier::shared(*container()), &FolderListNotifier::stateChanged, this,
            &DesktopAddToKnowledgeState::stateChanged);
    loadLevel(std::nullopt);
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

QVariantList DesktopAddToKnowledgeState::folders() const
{
    QVariantList rows;
    if (!container())
        return rows;
    for (const models::FolderData &folder : FolderListNotifier::shared(*container()).state().folders) {
        rows << QVariantMap{{QStringLiteral("id"), folder.id},
                            {QStringLiteral("name"), folder.name},
                            {QStringLiteral("selected"), state().selected && state().selected->id == folder.id}};
    }
    return rows;
}

bool DesktopAddToKnowledgeState::showsPlaceholder() const
{
    return container() && FolderListNotifier::shared(*container()).state().isLoading;
}

bool DesktopAddToKnowledgeState::showsEmpty() const
{
    // A list without rows counts as empty only once loading is over, so the placeholder and the
    // empty text never show together.
    return container() && !showsPlaceholder() && FolderListNotifier::shared(*container()).state().folders.isEmpty();
}

void DesktopAddToKnowledgeState::selectCurrent()
{
    // At the top level current is none, so this clears the selection and the canvas goes to the
    // top level.
    update([](DesktopAddToKnowledgeUIModel &next) { next.selected = next.current; });
}

void DesktopAddToKnowledgeState::clickFolder(const QString &id, const QString &name)
{
    update([&](DesktopAddToKnowledgeUIModel &next) {
        // Inside folder A, a click on B selects B and a second click on B selects A again. At the
        // top level the second click leaves nothing selected.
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
        // No path of parents is kept, so one call leads to the top level from any depth.
        next.current.reset();
        next.selected.reset();
    });
    loadLevel(std::nullopt);
}

QCoro::Task<bool> DesktopAddToKnowledgeState::addToKnowledge()
{
    // A second call while an add is running ends here, so a double click on the button does not
    // add the canvas twice.
    if (state().adding || !container())
        co_return false;
    update([](DesktopAddToKnowledgeUIModel &next) { next.adding = true; });
    // Taken before the wait below, so a folder clicked while the request runs does not change
    // where this canvas goes.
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
    // The result can be ignored here because addToKnowledge() itself emits added() or shows the
    // error.
    run(addToKnowledge(), [](bool) {});
}

} // namespace kestrum
