#include "pages/knowledge/analyze_scope_state.h"

#include "app/assets/app_assets.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/knowledge_outcome.h"

#include <QVariantMap>

namespace kestrum {

using knowledge_outcome::outcomeOf;

AnalyzeScopeState::AnalyzeScopeState(QObject *parent)
    : core::Notifier<AnalyzeScopeUIModel>(core::Scope::Workspace, AnalyzeScopeUIModel::getDefault(),
                                                 parent)
{
}

AnalyzeScopeState::AnalyzeScopeState(core::Container &container, QObject *parent)
    : core::Notifier<AnalyzeScopeUIModel>(container, core::Scope::Workspace,
                                                 AnalyzeScopeUIModel::getDefault(), parent)
{
}

AnalyzeScopeState::~AnalyzeScopeState() = default;

void AnalyzeScopeState::setCurrentFolderId(const QString &id)
{
    update([&](AnalyzeScopeUIModel &next) {
        next.currentFolderId = id;
        if (!next.modeChosen)
            next.folderMode = !id.isEmpty();
    });
    if (state().folderMode && state().folders.isEmpty() && !state().isLoadingFolders)
        loadFolders();
}

bool AnalyzeScopeState::canConfirm() const
{
    return !state().folderMode || state().selected || !state().currentFolderId.isEmpty();
}

QString AnalyzeScopeState::footerHint() const
{
    if (!state().folderMode)
        return S::current().analyze_scope_hint_drive();
    if (state().selected)
        return S::current().analyze_scope_hint_selected(state().selected->name);
    if (state().currentFolderId.isEmpty())
        return S::current().analyze_scope_hint_select();
    return S::current().analyze_scope_hint_current_folder();
}

QVariantList AnalyzeScopeState::crumbs() const
{
    QVariantList out;
    for (qsizetype at = 0; at < state().crumbs.size(); ++at) {
        const AnalyzeScopeCrumb &crumb = state().crumbs.at(at);
        out.append(QVariantMap{{QStringLiteral("id"), crumb.id},
                               {QStringLiteral("name"), crumb.name},
                               {QStringLiteral("active"), at == state().crumbs.size() - 1}});
    }
    return out;
}

QVariantMap AnalyzeScopeState::folderRowOf(const models::FolderData &folder)
{
    const AppAssets &assets = AppAssets::init();
    return QVariantMap{
        {QStringLiteral("id"), folder.id},
        {QStringLiteral("name"), folder.name},
        {QStringLiteral("iconPath"), folder.isShared ? assets.shareFolderIcon().path : assets.folderFilterIcon().path},
    };
}

models::ListFolderKnowledgeRequest AnalyzeScopeState::levelRequest(std::optional<QString> parentId)
{
    models::ListFolderKnowledgeRequest request;
    request.page = 1;
    request.take = kTake;
    request.parentFolderId = std::move(parentId);
    return request;
}

QVariantList AnalyzeScopeState::folders() const
{
    QVariantList out;
    for (const models::FolderData &folder : state().folders)
        out.append(folderRowOf(folder));
    return out;
}

void AnalyzeScopeState::started()
{
    if (state().folderMode)
        loadFolders();
}

void AnalyzeScopeState::chooseDrive()
{
    update([](AnalyzeScopeUIModel &next) {
        next.folderMode = false;
        next.modeChosen = true;
    });
}

void AnalyzeScopeState::chooseFolderMode()
{
    const bool wasFolderMode = state().folderMode;
    update([](AnalyzeScopeUIModel &next) {
        next.folderMode = true;
        next.modeChosen = true;
    });
    if (!wasFolderMode)
        loadFolders();
}

void AnalyzeScopeState::selectFolder(const QString &id, const QString &name)
{
    update([&](AnalyzeScopeUIModel &next) {
        if (next.selected && next.selected->id == id)
            next.selected.reset();
        else
            next.selected = AnalyzeScopeCrumb{id, name};
    });
}

void AnalyzeScopeState::openFolder(const QString &id, const QString &name)
{
    update([&](AnalyzeScopeUIModel &next) {
        next.crumbs.append(AnalyzeScopeCrumb{id, name});
        next.selected = AnalyzeScopeCrumb{id, name};
    });
    loadFolders();
}

void AnalyzeScopeState::navigate(const QString &id)
{
    if (id.isEmpty()) {
        update([](AnalyzeScopeUIModel &next) {
            next.crumbs.clear();
            next.selected.reset();
        });
        loadFolders();
        return;
    }
    const auto found = std::find_if(state().crumbs.begin(), state().crumbs.end(),
                                    [&](const AnalyzeScopeCrumb &crumb) { return crumb.id == id; });
    if (found == state().crumbs.end())
        return;
    const qsizetype keep = found - state().crumbs.begin() + 1;
    const bool moved = keep != state().crumbs.size();
    update([&](AnalyzeScopeUIModel &next) {
        next.selected = next.crumbs.at(keep - 1);
        next.crumbs = next.crumbs.mid(0, keep);
    });
    if (moved)
        loadFolders();
}

void AnalyzeScopeState::confirm()
{
    if (!state().folderMode) {
        Q_EMIT confirmed(QStringLiteral("drive"), QString());
        return;
    }
    const QString id = state().selected ? state().selected->id : state().currentFolderId;
    if (!id.isEmpty())
        Q_EMIT confirmed(QStringLiteral("folder"), id);
}

void AnalyzeScopeState::loadFolders()
{
    if (!container())
        return;
    const std::optional<QString> parent
        = state().crumbs.isEmpty() ? std::nullopt : std::optional<QString>(state().crumbs.last().id);
    run(fetchFolders(parent), [] {});
}

QCoro::Task<void> AnalyzeScopeState::fetchFolders(std::optional<QString> parentId)
{
    if (!m_api)
        m_api = std::make_unique<api::KnowledgeApi>(*container());
    update([](AnalyzeScopeUIModel &next) {
        next.isLoadingFolders = true;
        next.folders.clear();
    });
    const auto answer
        = co_await guarded(m_folderLane, outcomeOf(m_api->getListFolderKnowledge(levelRequest(std::move(parentId)))));
    if (!answer)
        co_return;
    update([&](AnalyzeScopeUIModel &next) {
        next.isLoadingFolders = false;
        next.folders = answer->value ? answer->value->data : QList<models::FolderData>();
    });
}

} // namespace kestrum
