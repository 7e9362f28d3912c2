/*
 * Keeps the chain of opened folders and the listing of the last one, and derives the picker's
 * texts and rows from that state. Opening, going up or jumping changes the path first and then
 * lists the new level, because the request takes its parent from the path's end. A reload lists
 * the same level again and keeps its rows meanwhile. Confirming locks navigation and reloading and
 * sends the open folder out through a signal.
 */
#include "pages/knowledge/analysis/analyze_folder_picker_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/analyze_scope_state.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QGuiApplication>
#include <QVariantMap>

namespace kestrum {

using knowledge_outcome::outcomeOf;
using PickerModel = AnalyzeFolderPickerUIModel;

AnalyzeFolderPickerState::AnalyzeFolderPickerState(QObject *parent)
    : core::Notifier<PickerModel>(core::Scope::Workspace, PickerModel::getDefault(), parent)
{
}

AnalyzeFolderPickerState::AnalyzeFolderPickerState(core::Container &container, QObject *parent)
    : core::Notifier<PickerModel>(container, core::Scope::Workspace, PickerModel::getDefault(), parent)
{
    // With the container given here the first listing can begin at once; a virtual call made in a
    // constructor runs this class's own version.
    started();
}

// Defined here, where KnowledgeApi is a complete type; the header only forward-declares it, and
// the unique_ptr needs the full type to delete it.
AnalyzeFolderPickerState::~AnalyzeFolderPickerState() = default;

void AnalyzeFolderPickerState::started()
{
    // Back in the foreground the level on display is listed again.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState now) {
        if (now == Qt::ApplicationActive)
            reload();
    });
    listLevel(true);
}

QString AnalyzeFolderPickerState::title() const
{
    return atRoot() ? S::current().analyze_scope_folder_title() : state().path.last().name;
}

QString AnalyzeFolderPickerState::backLabel() const
{
    return atRoot() ? S::current().analyze_scope_cancel() : S::current().analyze_scope_up_one_level();
}

QVariantList AnalyzeFolderPickerState::crumbs() const
{
    // The root crumb comes first with index -1, so the folder crumbs can carry their plain
    // position in the path. With path A, B the indexes are -1, 0, 1 and B is the current one.
    QVariantList out{QVariantMap{{QStringLiteral("name"), S::current().analyze_scope_my_drive()},
                                 {QStringLiteral("index"), -1},
                                 {QStringLiteral("current"), atRoot()}}};
    for (qsizetype at = 0; at < state().path.size(); ++at) {
        out.append(QVariantMap{{QStringLiteral("name"), state().path.at(at).name},
                               {QStringLiteral("index"), int(at)},
                               {QStringLiteral("current"), at == state().path.size() - 1}});
    }
    return out;
}

QVariantList AnalyzeFolderPickerState::folders() const
{
    QVariantList out;
    for (const models::FolderData &folder : state().folders) {
        QVariantMap row = AnalyzeScopeState::folderRowOf(folder);
        row.insert(QStringLiteral("label"), S::current().analyze_scope_open_folder(folder.name));
        out.append(row);
    }
    return out;
}

QString AnalyzeFolderPickerState::emptyTitle() const
{
    return atRoot() ? S::current().analyze_scope_no_folders_title() : S::current().analyze_scope_no_subfolders();
}

QString AnalyzeFolderPickerState::emptyBody() const
{
    return atRoot() ? S::current().analyze_scope_no_folders_body() : S::current().analyze_scope_no_subfolders_hint();
}

QString AnalyzeFolderPickerState::cappedText() const
{
    // A listing as long as the requested limit is taken as cut off, so a level with exactly kTake
    // folders shows this line too.
    return showsList() && state().folders.size() == AnalyzeScopeState::kTake
               ? S::current().analyze_scope_folders_capped(AnalyzeScopeState::kTake) : QString();
}

QString AnalyzeFolderPickerState::hint() const
{
    if (state().isLoading)
        return S::current().analyze_scope_loading_folders();
    return atRoot() ? S::current().analyze_scope_pick_root_hint()
                    : S::current().analyze_scope_hint_selected(state().path.last().name);
}

QString AnalyzeFolderPickerState::selectLabel() const
{
    return atRoot() ? S::current().analyze_scope_pick_cta()
                    : S::current().analyze_scope_select_folder(state().path.last().name);
}

void AnalyzeFolderPickerState::openFolder(const QString &id, const QString &name)
{
    // An empty id is refused because it would go into the path as an open folder with nothing to
    // list or pick.
    if (state().isConfirming || id.isEmpty())
        return;
    update([&](PickerModel &next) { next.path.append(AnalyzePickedFolder{id, name}); });
    listLevel(true);
}

void AnalyzeFolderPickerState::goUp()
{
    if (state().isConfirming || atRoot())
        return;
    update([](PickerModel &next) { next.path.removeLast(); });
    listLevel(true);
}

void AnalyzeFolderPickerState::jumpTo(int index)
{
    // The last path entry is the open folder, so jumping to it is ignored along with indexes out
    // of range. At the root the size is 0, and even -1 is refused.
    if (state().isConfirming || index < -1 || index >= state().path.size() - 1)
        return;
    // Keeps the entries up to and including index. With path A, B, C, index 1 leaves A, B, and
    // index -1 leaves an empty path, which is the root.
    update([&](PickerModel &next) { next.path = next.path.mid(0, index + 1); });
    listLevel(true);
}

void AnalyzeFolderPickerState::reload()
{
    if (!state().isConfirming)
        listLevel(false);
}

void AnalyzeFolderPickerState::confirm()
{
    if (!canSelect())
        return;
    // Set before the signal goes out, so a second confirm, even one made from a connected slot,
    // fails canSelect. Nothing in this class clears it again.
    update([](PickerModel &next) { next.isConfirming = true; });
    Q_EMIT picked(state().path.last().id, state().path.last().name);
}

// A fresh level starts without rows (its placeholders show); a reload keeps
// the rows it has until the new listing comes.
void AnalyzeFolderPickerState::listLevel(bool fresh)
{
    if (!container())
        return;
    // Clearing failed brings kept rows back into view during a reload that follows an error, since
    // the list shows only while hasList is set and failed is not.
    update([&](PickerModel &next) {
        next.isLoading = true;
        next.failed = false;
        if (fresh) {
            next.hasList = false;
            next.folders.clear();
        }
    });
    // At the root no parent id is sent. The id is copied into the coroutine's argument, so later
    // path changes don't alter this request.
    run(fetch(atRoot() ? std::nullopt : std::optional<QString>(state().path.last().id)), [] {});
}

QCoro::Task<void> AnalyzeFolderPickerState::fetch(std::optional<QString> parentId)
{
    // Created on the first fetch, after listLevel has checked that there is a container to build
    // it from.
    if (!m_api)
        m_api = std::make_unique<api::KnowledgeApi>(*container());
    const auto answer = co_await guarded(
        m_lane, outcomeOf(m_api->getListFolderKnowledge(AnalyzeScopeState::levelRequest(std::move(parentId)))));
    // Without an answer the state is left as it stands; a failed request is a different case,
    // which arrives as an answer without a value.
    if (!answer)
        co_return;
    update([&](PickerModel &next) {
        next.isLoading = false;
        // On failure folders and hasList keep what they had: the error view replaces the rows, and
        // a retry can show them again while it loads.
        next.failed = !answer->value;
        if (answer->value) {
            next.folders = answer->value->data;
            next.hasList = true;
        }
    });
}

} // namespace kestrum
