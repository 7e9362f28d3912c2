/*
 * Keeps the folder tree of a workspace as a list of root folders and a hash of child lists keyed
 * by the parent's folder id, with the expanded, loading and selected ids beside them. Loads fetch
 * page by page and store their answer through update; each state change then flattens the tree
 * into the rows of m_rows. Child lists are fetched when a folder is first expanded and kept after
 * it collapses. Lookups, renames and removals work on these stored lists alone, so they know only
 * the levels loaded so far.
 */
#include "platforms/desktop/pages/knowledge/desktop_folder_panel_state.h"

#include "app/utils/storage_utils.h"
#include "core/logging.h"
#include "pages/knowledge/knowledge_drag_data.h"
#include "pages/profile/providers/profile_provider.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace kestrum {

namespace {

// A missing folder id reads as empty, which the tree and the breadcrumb walk both skip.
QString folderIdOf(const models::KnowledgeDataResponse &item)
{
    return item.folderId.value_or(QString());
}

// A stored child's identity in the walk below a folder: its folder id, else its id.
QString walkIdOf(const models::KnowledgeDataResponse &item)
{
    return item.folderId && !item.folderId->isEmpty() ? *item.folderId : item.id;
}

// The folders of one level as the tree shows them: by name, ignoring case,
// without items that have no folder id.
QList<models::KnowledgeDataResponse> shownLevel(const QList<models::KnowledgeDataResponse> &folders)
{
    QList<models::KnowledgeDataResponse> out;
    out.reserve(folders.size());
    for (const auto &folder : folders) {
        if (!folderIdOf(folder).isEmpty())
            out.append(folder);
    }
    // Stable, so names that differ only in case, such as "Docs" and "docs", keep the order of the
    // answer and don't swap places between rebuilds.
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
        return a.originalFilename.toLower() < b.originalFilename.toLower();
    });
    return out;
}

} // namespace

QHash<int, QByteArray> DesktopFolderTreeRows::roleNames() const
{
    return {{FolderIdRole, "folderId"}, {NameRole, "name"},       {DepthRole, "depth"},  {ExpandedRole, "isExpanded"},
            {LoadingRole, "isLoadingChildren"}, {SelectedRole, "isSelected"}, {SharedRole, "isShared"}};
}

QVariant DesktopFolderTreeRows::roleData(const DesktopFolderTreeEntry &row, int role) const
{
    switch (role) {
    case FolderIdRole:
        return row.folderId;
    case NameRole:
        return row.name;
    case DepthRole:
        return row.depth;
    case ExpandedRole:
        return row.isExpanded;
    case LoadingRole:
        return row.isLoadingChildren;
    case SelectedRole:
        return row.isSelected;
    case SharedRole:
        return row.isShared;
    default:
        return {};
    }
}

// The folder id is the key of a row, so it must occur once in `entries`; rebuildRows sees to that
// with its `seen` set.
void DesktopFolderTreeRows::follow(QList<DesktopFolderTreeEntry> entries)
{
    applyRows(std::move(entries), [](const DesktopFolderTreeEntry &entry) { return entry.folderId; });
}

DesktopFolderPanelState::DesktopFolderPanelState(QObject *parent)
    : core::Notifier<DesktopFolderPanelUIModel>(core::Scope::Workspace, DesktopFolderPanelUIModel::getDefault(), parent)
    , m_rows(core::Scope::Workspace)
{
    // The rows are never edited directly: whatever changes the state gets them rebuilt from it.
    connect(this, &DesktopFolderPanelState::stateChanged, this, &DesktopFolderPanelState::rebuildRows);
}

DesktopFolderPanelState::DesktopFolderPanelState(core::Container &container, QObject *parent)
    : core::Notifier<DesktopFolderPanelUIModel>(container, core::Scope::Workspace,
                                                DesktopFolderPanelUIModel::getDefault(), parent)
    , m_rows(core::Scope::Workspace)
{
    connect(this, &DesktopFolderPanelState::stateChanged, this, &DesktopFolderPanelState::rebuildRows);
}

DesktopFolderPanelState::~DesktopFolderPanelState() = default;

// Made at the first request, because it needs the container; call it only once there is one.
api::KnowledgeApi &DesktopFolderPanelState::api()
{
    if (!m_api)
        m_api = std::make_unique<api::KnowledgeApi>(*container());
    return *m_api;
}

void DesktopFolderPanelState::started()
{
    if (!container())
        return;
    run(loadRootFolders(), [] {});
    // The storage line follows the workspace detail, asked for afresh.
    auto &profile = container()->get<ProfileProvider>();
    // Unique, so a repeated start doesn't add a second connection and signal each change twice.
    connect(&profile, &ProfileProvider::stateChanged, this, &DesktopFolderPanelState::storageChanged, Qt::UniqueConnection);
    // The signal goes out whichever bool the fetch yields, so the storage line is read again in
    // both cases.
    run(profile.fetchOrganizationDetail(), [this](bool) { Q_EMIT storageChanged(); });
}

QString DesktopFolderPanelState::storageText() const
{
    if (!container())
        return StorageUtils::formatBytes(0);
    return StorageUtils::formatBytes(container()->get<ProfileProvider>().storageUsed().toLongLong());
}

// The rows are a copy derived from the state, so after a reset they are drawn again from the fresh
// state; otherwise folders of the former workspace could stay listed.
void DesktopFolderPanelState::onReset()
{
    rebuildRows();
}

void DesktopFolderPanelState::setSelectedFolderId(const QString &folderId)
{
    update([&](DesktopFolderPanelUIModel &next) { next.selectedFolderId = folderId; });
}

// Collects the folders below `parentId`, or the top level when it is empty, by asking for page
// after page until one comes back short. Files share the listing and are dropped here.
QCoro::Task<QList<models::KnowledgeDataResponse>> DesktopFolderPanelState::fetchAllFolders(std::optional<QString> parentId)
{
    QList<models::KnowledgeDataResponse> folders;
    for (int page = 1; page <= kMaxPages; ++page) {
        models::ListKnowledgeRequest request;
        request.parentFolderId = parentId;
        request.page = page;
        request.take = kPageSize;
        const models::ListKnowledgeResponse answer = co_await api().getListKnowledge(request);
        for (const auto &item : answer.data) {
            if (item.isFolder())
                folders.append(item);
        }
        // The whole answer is counted, not the folders in it: a full page of files adds no folder,
        // yet more folders may follow. When the total is an exact multiple of the page size, one
        // more, empty page is fetched.
        if (answer.data.size() < kPageSize)
            co_return folders;
    }
    // At the ceiling the folders found so far are still returned, so a huge level shows in part
    // instead of failing.
    qCWarning(lcState).noquote() << "Folder pagination hit the" << kMaxPages
                                 << "-page ceiling for parent=" << parentId.value_or(QStringLiteral("root"))
                                 << "; some folders may be unlisted.";
    co_return folders;
}

QCoro::Task<void> DesktopFolderPanelState::loadRootFolders()
{
    // Named before the wait: GCC 12 may destroy a temporary made inside a
    // co_await expression twice.
    const std::optional<QString> topLevel;
    // Clears the loading flag on failure too, or the panel would go on showing its loading state.
    const core::FailureHandler onFailure = [this](const QString &message) {
        qCWarning(lcState).noquote() << "Error loading root folders:" << message;
        update([](DesktopFolderPanelUIModel &next) { next.isLoadingRoot = false; });
    };
    // Without a result the function ends before the update, so the folders already listed stay.
    const auto folders = co_await guarded(fetchAllFolders(topLevel), onFailure);
    if (!folders)
        co_return;
    update([&](DesktopFolderPanelUIModel &next) {
        next.rootFolders = *folders;
        next.isLoadingRoot = false;
    });
}

// Collapsing only drops the id from the expanded list; the child list stays stored, so opening the
// folder again shows it without a request.
void DesktopFolderPanelState::toggleFolderExpand(const QString &folderId)
{
    if (state().expandedFolderIds.contains(folderId)) {
        update([&](DesktopFolderPanelUIModel &next) { next.expandedFolderIds.removeAll(folderId); });
        return;
    }
    update([&](DesktopFolderPanelUIModel &next) { next.expandedFolderIds.append(folderId); });
    // An empty stored list counts as loaded. A failed load stores nothing, so collapsing and
    // expanding the folder again retries it.
    if (!state().childrenByFolderId.contains(folderId))
        run(loadChildrenFolders(folderId), [] {});
}

void DesktopFolderPanelState::expandFolderOnSelect(const QString &folderId)
{
    // Without this check, selecting an open folder would collapse it, as the toggle works both
    // ways.
    if (!state().expandedFolderIds.contains(folderId))
        toggleFolderExpand(folderId);
}

// The id is taken by value because the coroutine goes on after the caller's string may be gone.
QCoro::Task<void> DesktopFolderPanelState::loadChildrenFolders(QString folderId)
{
    // A folder collapsed and expanded again during its load comes here a second time; the running
    // request serves both.
    if (state().loadingFolderIds.contains(folderId))
        co_return;
    update([&](DesktopFolderPanelUIModel &next) { next.loadingFolderIds.append(folderId); });
    const std::optional<QString> parent = folderId;
    const core::FailureHandler onFailure = [this, folderId](const QString &message) {
        qCWarning(lcState).noquote() << "Error loading children:" << message;
        update([&](DesktopFolderPanelUIModel &next) { next.loadingFolderIds.removeAll(folderId); });
    };
    const auto children = co_await guarded(fetchAllFolders(parent), onFailure);
    if (!children)
        co_return;
    // The list and the loading flag change together, so the folder never shows as loaded while its
    // children are still missing.
    update([&](DesktopFolderPanelUIModel &next) {
        next.childrenByFolderId.insert(folderId, *children);
        next.loadingFolderIds.removeAll(folderId);
    });
}

// Unlike loadChildrenFolders this sets no loading flag, so the present children stay on show until
// the new list replaces them. A failure is only logged and leaves the old list.
QCoro::Task<void> DesktopFolderPanelState::refreshChildren(QString folderId)
{
    const std::optional<QString> parent = folderId;
    const core::FailureHandler onFailure = [folderId](const QString &message) {
        qCWarning(lcState).noquote() << "Error refreshing children for" << folderId << ":" << message;
    };
    const auto children = co_await guarded(fetchAllFolders(parent), onFailure);
    if (!children)
        co_return;
    update([&](DesktopFolderPanelUIModel &next) { next.childrenByFolderId.insert(folderId, *children); });
}

// Applies a change made elsewhere to the tree: removals first, then one folder's children. A call
// that names no folder at all reloads the top level instead, and leaves the stored child lists as
// they are.
void DesktopFolderPanelState::refreshFolders(const std::optional<QString> &refreshChildrenOfFolderId,
                                             const std::optional<QString> &removedFolderId,
                                             const QStringList &removedFolderIds, bool silent)
{
    if (removedFolderId)
        removeByFolderId(*removedFolderId);
    for (const QString &id : removedFolderIds)
        removeByFolderId(id);
    if (refreshChildrenOfFolderId) {
        const QString folderId = *refreshChildrenOfFolderId;
        const bool open = state().expandedFolderIds.contains(folderId);
        // Silent swaps the children of an open folder in place; otherwise the stored list is
        // dropped, and an open folder shows as loading. A closed folder just loses its list and
        // fetches it at the next expand.
        if (silent && open) {
            run(refreshChildren(folderId), [] {});
        } else {
            update([&](DesktopFolderPanelUIModel &next) { next.childrenByFolderId.remove(folderId); });
            if (open)
                run(loadChildrenFolders(folderId), [] {});
        }
    }
    if (!refreshChildrenOfFolderId && !removedFolderId && removedFolderIds.isEmpty())
        run(loadRootFolders(), [] {});
}

// Reloads the top level, then the children of each expanded folder one after the other. Collapsed
// folders keep the lists they have.
QCoro::Task<void> DesktopFolderPanelState::refreshTree()
{
    const bool loaded = co_await guarded(loadRootFolders());
    if (!loaded)
        co_return;
    // A copy, because the user may expand or collapse folders while the loop waits, which changes
    // the list in the state.
    const QStringList open = state().expandedFolderIds;
    for (const QString &folderId : open) {
        const bool refreshed = co_await guarded(refreshChildren(folderId));
        if (!refreshed)
            co_return;
    }
}

void DesktopFolderPanelState::reloadTree()
{
    run(refreshTree(), [] {});
}

// Takes the folder out of every list it appears in, along with its own child list and expanded
// mark. Lists of deeper folders stay in the hash, but are no longer reached from the root and so
// not drawn.
void DesktopFolderPanelState::removeByFolderId(const QString &folderId)
{
    update([&](DesktopFolderPanelUIModel &next) {
        next.expandedFolderIds.removeAll(folderId);
        next.childrenByFolderId.remove(folderId);
        // An item without a folder id never matches, since an empty optional is unequal to any
        // string.
        const auto matches = [&](const models::KnowledgeDataResponse &item) { return item.folderId == folderId; };
        next.rootFolders.removeIf(matches);
        for (auto it = next.childrenByFolderId.begin(); it != next.childrenByFolderId.end(); ++it)
            it->removeIf(matches);
    });
}

// Walks down from `folderId` through the stored child lists. With B in A and C in B, asking for A
// and C pushes B, finds C among its children and answers true; asking for C and A answers false. A
// level not loaded yet counts as having no children, so a target below it isn't found.
bool DesktopFolderPanelState::isSelfOrDescendant(const QString &folderId, const QString &targetId) const
{
    if (folderId == targetId)
        return true;
    // Ends the walk when damaged data lists a folder inside itself.
    QSet<QString> visited;
    QStringList pending{folderId};
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        if (visited.contains(current))
            continue;
        visited.insert(current);
        const auto children = state().childrenByFolderId.constFind(current);
        if (children == state().childrenByFolderId.constEnd())
            continue;
        for (const auto &child : *children) {
            const QString childId = walkIdOf(child);
            if (childId == targetId)
                return true;
            pending.append(childId);
        }
    }
    return false;
}

// Searches depth first from the root, with `path` holding the branch being tried. With Y in X and
// Z beside X, a search for Z appends X and Y, removes both again and ends as just Z. A folder in
// no loaded level gives an empty path.
FolderBreadcrumb DesktopFolderPanelState::pathTo(const QString &folderId) const
{
    FolderBreadcrumb path;
    QSet<QString> visited;
    const std::function<bool(const QList<models::KnowledgeDataResponse> &)> walk =
        [&](const QList<models::KnowledgeDataResponse> &level) {
            for (const auto &folder : level) {
                const QString id = folderIdOf(folder);
                if (id.isEmpty() || visited.contains(id))
                    continue;
                // Marked before going down, so a folder that contains itself is skipped on the
                // second meeting instead of recursing forever.
                visited.insert(id);
                path.append(FolderBreadcrumbFolder{id, folder.originalFilename, folder, {}, {}, {}});
                if (id == folderId)
                    return true;
                const auto children = state().childrenByFolderId.constFind(id);
                if (children != state().childrenByFolderId.constEnd() && walk(*children))
                    return true;
                // Neither this folder nor anything below it matched, so it leaves the path before
                // its neighbour is tried.
                path.removeLast();
            }
            return false;
        };
    walk(state().rootFolders);
    return path;
}

// The pointer leads into the state's own lists: use it before the next update and don't keep it.
// folderItem returns a copy for longer use.
const models::KnowledgeDataResponse *DesktopFolderPanelState::findFolder(const QString &folderId) const
{
    for (const auto &folder : state().rootFolders) {
        if (folderIdOf(folder) == folderId)
            return &folder;
    }
    for (const auto &level : state().childrenByFolderId) {
        for (const auto &folder : level) {
            if (folderIdOf(folder) == folderId)
                return &folder;
        }
    }
    return nullptr;
}

std::optional<models::KnowledgeDataResponse> DesktopFolderPanelState::folderItem(const QString &folderId) const
{
    const models::KnowledgeDataResponse *folder = findFolder(folderId);
    return folder ? std::optional<models::KnowledgeDataResponse>(*folder) : std::nullopt;
}

void DesktopFolderPanelState::renameFolder(const QString &itemId, const QString &folderId, const QString &newName)
{
    update([&](DesktopFolderPanelUIModel &next) {
        const auto rename = [&](QList<models::KnowledgeDataResponse> &level) {
            for (auto &item : level) {
                // Either id is enough, and an empty one is ignored; otherwise an empty `folderId`
                // would rename every item whose folder id is an empty string.
                if ((!itemId.isEmpty() && item.id == itemId) || (!folderId.isEmpty() && item.folderId == folderId))
                    item.originalFilename = newName;
            }
        };
        // Every list is searched, as the parent isn't known here. The new place in the name order
        // comes from the rebuild after the update.
        rename(next.rootFolders);
        for (auto it = next.childrenByFolderId.begin(); it != next.childrenByFolderId.end(); ++it)
            rename(*it);
    });
}

// The payload's id is the item's own, which is distinct from its folder id, so both are sent. An
// unknown folder gives an empty map.
QVariantMap DesktopFolderPanelState::dragPayload(const QString &folderId) const
{
    const models::KnowledgeDataResponse *folder = findFolder(folderId);
    if (!folder)
        return {};
    KnowledgeDragData payload;
    payload.id = folder->id;
    payload.isFolder = true;
    payload.folderId = folderId;
    payload.name = folder->originalFilename;
    return payload.toMap();
}

// Flattens the tree parent first, each folder followed at once by its open children one level
// deeper. An expanded folder with one child and then a second root give the depths 0, 1, 0.
void DesktopFolderPanelState::rebuildRows()
{
    QList<DesktopFolderTreeEntry> entries;
    const DesktopFolderPanelUIModel &model = state();
    // A folder listed twice, or inside itself in a damaged answer, is drawn once.
    QSet<QString> seen;
    const std::function<void(const QList<models::KnowledgeDataResponse> &, int)> add =
        [&](const QList<models::KnowledgeDataResponse> &level, int depth) {
            for (const auto &folder : shownLevel(level)) {
                const QString id = folderIdOf(folder);
                if (seen.contains(id))
                    continue;
                seen.insert(id);
                DesktopFolderTreeEntry entry;
                entry.folderId = id;
                entry.knowledgeId = folder.id;
                entry.name = folder.originalFilename;
                entry.depth = depth;
                entry.isExpanded = model.expandedFolderIds.contains(id);
                entry.isLoadingChildren = model.loadingFolderIds.contains(id);
                entry.isSelected = id == model.selectedFolderId;
                entry.isShared = folder.isKnowledgeShared;
                entries.append(entry);
                // Children are left out while their folder loads, even if an older list is stored.
                // A folder without a stored list yields an empty one and adds no rows.
                if (entry.isExpanded && !entry.isLoadingChildren)
                    add(model.childrenByFolderId.value(id), depth + 1);
            }
        };
    add(model.rootFolders, 0);
    m_rows.follow(std::move(entries));
}

} // namespace kestrum
