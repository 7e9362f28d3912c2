/*
 * Holds the folder browser used to add a canvas to the knowledge: the open folder, the selected
 * one and the rows on show. The folders themselves live in the shared FolderListNotifier; this
 * class asks it for one level at a time and rebuilds its rows whenever either state changes. A
 * single click waits out the double-click interval before it toggles the selection, so that
 * opening a folder can still cancel it. Adding sends the canvas to the selected folder, or passes
 * no folder when none is selected.
 */
#include "pages/canvas/add_to_knowledge_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/canvas/canvas_page_provider.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/folder_name_prompt.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <utility>

namespace kestrum {

namespace {

// The handheld sheet's catalogue text, or the desktop dialog's English one.
QString sheetText(bool sheet, QString (S::*key)() const, const QString &english)
{
    return sheet ? (S::current().*key)() : english;
}

} // namespace

AddToKnowledgeFolderListModel::AddToKnowledgeFolderListModel(QObject *parent)
    : core::ListModel<AddToKnowledgeFolderRow>(core::Scope::App, parent)
{
}

QHash<int, QByteArray> AddToKnowledgeFolderListModel::roleNames() const
{
    // QML delegates use these names, so renaming one breaks them without a compile error.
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
    // The folder id serves as the row's key, so a row keeps its key when its name or its selection
    // changes.
    applyRows(std::move(rows), [](const AddToKnowledgeFolderRow &row) { return row.id; });
}

AddToKnowledgeState::AddToKnowledgeState(QObject *parent)
    : core::Notifier<AddToKnowledgeUIModel>(core::Scope::Workspace, AddToKnowledgeUIModel::getDefault(),
                                                   parent)
{
}

AddToKnowledgeState::AddToKnowledgeState(core::Container &container, QObject *parent)
    : core::Notifier<AddToKnowledgeUIModel>(container, core::Scope::Workspace,
                                                   AddToKnowledgeUIModel::getDefault(), parent)
{
}

AddToKnowledgeState::~AddToKnowledgeState() = default;

void AddToKnowledgeState::started()
{
    // The timer comes from the container's clock and does not exist before this point, which is
    // why the other methods test m_singleClick first.
    m_singleClick = container()->clock().createTimer();
    m_singleClick->setSingleShot(true);
    connect(m_singleClick.get(), &core::ClockTimer::timeout, this, [this] {
        // The exchange empties m_clicked before the toggle, so one click acts once; if the click
        // was dropped meanwhile, nothing happens.
        if (const std::optional<AddToKnowledgeFolder> clicked = std::exchange(m_clicked, std::nullopt))
            toggleFolder(*clicked);
    });
    // A change of the list is passed on as this object's own stateChanged. The connection below
    // thus rebuilds the rows for both sources, and both are in place before the first load starts.
    connect(&FolderListNotifier::shared(*container()), &FolderListNotifier::stateChanged, this,
            &AddToKnowledgeState::stateChanged);
    connect(this, &AddToKnowledgeState::stateChanged, this, &AddToKnowledgeState::showFolders);
    loadLevel(std::nullopt);
}

QObject *AddToKnowledgeState::folderActions() const
{
    return m_folderActions;
}

void AddToKnowledgeState::setFolderActions(QObject *actions)
{
    if (m_folderActions == actions)
        return;
    m_folderActions = actions;
    Q_EMIT inputsChanged();
}

void AddToKnowledgeState::loadLevel(std::optional<QString> parentId)
{
    if (!container())
        return;
    FolderListNotifier &list = FolderListNotifier::shared(*container());
    // The callback is empty because the folders arrive through the notifier's state, not as a
    // result.
    list.run(list.fetchFolderList(std::nullopt, parentId), [] {});
}

QString AddToKnowledgeState::currentName() const
{
    return state().current ? state().current->name
                           : sheetText(m_sheet, &S::canvas_add_knowledge_folder_knowledge, QStringLiteral("Knowledge"));
}

void AddToKnowledgeState::showFolders()
{
    QList<AddToKnowledgeFolderRow> rows;
    if (container()) {
        // Rows are marked by id. Inside folder A with nothing clicked, the selection is A itself,
        // which is no row of its own level, so no row is marked once that level is loaded.
        for (const models::FolderData &folder : FolderListNotifier::shared(*container()).state().folders)
            rows.append({folder.id, folder.name, state().selected && state().selected->id == folder.id});
    }
    m_folders.show(std::move(rows));
}

bool AddToKnowledgeState::showsPlaceholder() const
{
    // The reload after creating a folder does not count as loading here, so the rows stay visible
    // instead of giving way to the placeholder.
    return container() && FolderListNotifier::shared(*container()).state().isLoading && !state().refreshingAfterCreate;
}

bool AddToKnowledgeState::showsEmpty() const
{
    // While the placeholder shows, having no rows means "not loaded yet", not "no folders".
    return container() && !showsPlaceholder() && m_folders.count() == 0;
}

void AddToKnowledgeState::selectCurrent()
{
    // At the top level there is no current folder, so this clears the selection.
    update([](AddToKnowledgeUIModel &next) { next.selected = next.current; });
}

void AddToKnowledgeState::onReset()
{
    // A click still waiting must not outlive the reset, or the timer would later select a folder
    // from before it.
    if (m_singleClick)
        m_singleClick->stop();
    m_clicked.reset();
}

void AddToKnowledgeState::clickFolder(const QString &id, const QString &name)
{
    if (!m_singleClick) {
        toggleFolder(AddToKnowledgeFolder{id, name});
        return;
    }
    // A second click within the interval makes it a double click.
    m_clicked = AddToKnowledgeFolder{id, name};
    // Clicking A and then B within the interval leaves only B in m_clicked, so A is never toggled.
    m_singleClick->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void AddToKnowledgeState::toggleFolder(const AddToKnowledgeFolder &folder)
{
    update([&](AddToKnowledgeUIModel &next) {
        // Deselecting falls back to the open folder rather than to nothing. Inside A, a click on B
        // selects B, and another click on B selects A again.
        if (next.selected && next.selected->id == folder.id)
            next.selected = next.current;
        else
            next.selected = folder;
    });
}

void AddToKnowledgeState::openFolder(const QString &id, const QString &name)
{
    // The first click of a double click is still waiting at this point; it is dropped so that it
    // cannot act on the new level.
    if (m_singleClick)
        m_singleClick->stop();
    m_clicked.reset();
    update([&](AddToKnowledgeUIModel &next) {
        next.current = AddToKnowledgeFolder{id, name};
        // Opening a folder also selects it, so adding without a further click puts the canvas into
        // the open folder.
        next.selected = next.current;
    });
    loadLevel(id);
}

void AddToKnowledgeState::back()
{
    if (m_singleClick)
        m_singleClick->stop();
    m_clicked.reset();
    update([](AddToKnowledgeUIModel &next) {
        // Only one open folder is remembered, not the path to it, so this leads straight to the
        // top level: from B inside A it does not return to A.
        next.current.reset();
        next.selected.reset();
    });
    loadLevel(std::nullopt);
}

QCoro::Task<bool> AddToKnowledgeState::addToKnowledge()
{
    // The flag keeps a second press from adding the canvas twice while the first request runs.
    if (state().adding || !container())
        co_return false;
    // A folder clicked just before "Add" is where the canvas goes.
    if (m_singleClick)
        m_singleClick->stop();
    // This has to happen before folderId is read below. It is a toggle, as it would have been from
    // the timer, so a waiting click on the folder already selected deselects it.
    if (const std::optional<AddToKnowledgeFolder> clicked = std::exchange(m_clicked, std::nullopt))
        toggleFolder(*clicked);
    update([](AddToKnowledgeUIModel &next) { next.adding = true; });
    // Taken before the wait, so clicks made while the request runs do not change where the canvas
    // goes.
    const std::optional<QString> folderId = state().selected ? std::optional(state().selected->id) : std::nullopt;
    const std::optional<QString> conversationId
        = m_conversationId.isEmpty() ? std::nullopt : std::optional(m_conversationId);
    CanvasPageProvider &page = container()->get<CanvasPageProvider>();
    const auto done = co_await guarded(
        page.addCanvasToKnowledge(m_canvasId, m_content, conversationId, folderId, m_title));
    if (!done)
        co_return false;
    update([](AddToKnowledgeUIModel &next) { next.adding = false; });
    if (*done) {
        Q_EMIT added();
        co_return true;
    }
    // The call only tells whether it worked; the reason is read from the page's state, with a
    // general text when that is empty.
    const QString message = page.state().errorText();
    DialogHost &dialogs = container()->get<DialogHost>();
    const QString shown =
        message.isEmpty() ? sheetText(m_sheet, &S::canvas_add_knowledge_error_add_failed, QStringLiteral("Failed to add to knowledge"))
                          : message;
    // The dialog is started, not awaited, so the caller gets its false while the error is still on
    // screen.
    run(dialogs.showError(shown, sheetText(m_sheet, &S::canvas_add_knowledge_error_title, QStringLiteral("Error"))), [] {});
    co_return false;
}

void AddToKnowledgeState::add()
{
    run(addToKnowledge(), [](bool) {});
}

void AddToKnowledgeState::addNewFolder()
{
    if (!container())
        return;
    // A total equal to the limit is refused already, since one more folder would exceed it.
    if (FolderListNotifier::shared(*container()).state().totalFolders >= FolderListNotifier::kFolderLimit) {
        Q_EMIT closeRequested();
        container()->get<DialogHost>().showConfirmDialog(
            sheetText(m_sheet, &S::canvas_add_knowledge_folder_limit_message, QStringLiteral("You can create up to 200 folders only.")),
            sheetText(m_sheet, &S::canvas_add_knowledge_folder_limit_title, QStringLiteral("Folder Limit Reached")));
        return;
    }
    // The property accepts any QObject. One that is unset or is not a FolderNamePrompt makes this
    // do nothing.
    auto *prompt = qobject_cast<FolderNamePrompt *>(m_folderActions.data());
    if (!prompt)
        return;
    // The level is fixed when the prompt opens, so the reload in createFolder fetches that level
    // even if the person has moved to another folder meanwhile.
    const std::optional<QString> level = state().current ? std::optional(state().current->id) : std::nullopt;
    prompt->createFolderFor(
        level, [this, level](QString name, std::optional<QString> parentFolderId, std::optional<bool> inherit) {
            return createFolder(std::move(name), std::move(parentFolderId), inherit, level);
        });
}

QCoro::Task<void> AddToKnowledgeState::createFolder(QString name, std::optional<QString> parentFolderId,
                                                           std::optional<bool> inheritParent,
                                                           std::optional<QString> level)
{
    if (!container())
        co_return;
    // A failure on the way is only logged.
    const core::FailureHandler logged = [](const QString &message) { qCDebug(lcState) << "Create folder error:" << message; };
    KnowledgeItemActions &actions = container()->get<KnowledgeItemActions>();
    const auto outcome = co_await guarded(actions.createFolder(name, parentFolderId, inheritParent), logged);
    // Either the wait gave no outcome or the action itself returned none; both end quietly,
    // without a dialog.
    if (!outcome || !*outcome)
        co_return;
    // The sheet shows its own catalogue text, while the desktop dialog shows the message that came
    // with the outcome.
    if (!(*outcome)->succeeded) {
        const QString message =
            m_sheet ? S::current().canvas_add_knowledge_error_create_folder() : (*outcome)->message;
        run(container()->get<DialogHost>().showError(message, sheetText(m_sheet, &S::canvas_add_knowledge_error_title, QStringLiteral("Error"))),
            [] {});
        co_return;
    }
    // Must be set before the fetch starts, because showsPlaceholder reads it as soon as the list
    // reports that it is loading.
    update([](AddToKnowledgeUIModel &next) { next.refreshingAfterCreate = true; });
    FolderListNotifier &list = FolderListNotifier::shared(*container());
    const bool reloaded = co_await guarded(list.fetchFolderList(std::nullopt, level), logged);
    if (!reloaded)
        co_return;
    std::optional<AddToKnowledgeFolder> created;
    for (const models::FolderData &folder : list.state().folders) {
        // The new folder is looked up by name in the reloaded level. The first match wins if
        // several share the name; without a match the selection stays as it was.
        if (folder.name == name) {
            created = AddToKnowledgeFolder{folder.id, folder.name};
            break;
        }
    }
    // Selection and flag change in one update, so no state in between shows one without the other.
    update([&](AddToKnowledgeUIModel &next) {
        if (created)
            next.selected = created;
        next.refreshingAfterCreate = false;
    });
    container()->get<ToastHelper>().showSuccess(
        sheetText(m_sheet, &S::canvas_add_knowledge_toast_folder_created, QStringLiteral("New folder created")));
}

} // namespace kestrum
