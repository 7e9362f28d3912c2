/*
 * Runs the choice of a target folder and the move into it. begin starts a numbered opening and
 * loads the top level; enter and toCrumb change the crumbs and then load the level these lead to;
 * move sends the items to the last crumb's folder, and end puts the default state back. The crumbs
 * alone decide the target, so they must change before anything is loaded. Tasks that wait for the
 * service compare the opening number afterwards, as the person may have closed the page or opened
 * it again.
 */
#include "pages/knowledge/knowledge_move_state.h"

#include "core/container.h"
#include "pages/home/global_loading.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/selection_mode.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// The entered folder's contents, apart from the browser's lists.
const QString kContents = QStringLiteral("movePageContents");

// Order counts, and only these four fields do: a change in another field of a folder leaves two
// models equal.
bool sameFolders(const QList<models::FolderData> &a, const QList<models::FolderData> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).id != b.at(i).id || a.at(i).name != b.at(i).name || a.at(i).canMove != b.at(i).canMove
            || a.at(i).isShared != b.at(i).isShared)
            return false;
    }
    return true;
}

} // namespace

// Written by hand because the folders are compared through sameFolders. A field added to the model
// has to be added here too, or a change in it goes unnoticed by this comparison.
bool KnowledgeMoveModel::operator==(const KnowledgeMoveModel &other) const
{
    return open == other.open && opening == other.opening && sourceFolderId == other.sourceFolderId
        && knowledgeId == other.knowledgeId && documentIds == other.documentIds && folderIds == other.folderIds
        && itemIds == other.itemIds && crumbs == other.crumbs && levelLoading == other.levelLoading
        && moving == other.moving && closing == other.closing && savingFolder == other.savingFolder
        && folderCreated == other.folderCreated && sameFolders(folders, other.folders);
}

// Without a container passed in, container() may be null, which is why the methods that load check
// it first.
KnowledgeMoveState::KnowledgeMoveState(Look look, QObject *parent)
    : core::Notifier<KnowledgeMoveModel>(core::Scope::Workspace, KnowledgeMoveModel::getDefault(), parent)
    , m_look(look)
{
}

KnowledgeMoveState::KnowledgeMoveState(Look look, core::Container &container, QObject *parent)
    : core::Notifier<KnowledgeMoveModel>(container, core::Scope::Workspace, KnowledgeMoveModel::getDefault(), parent)
    , m_look(look)
{
}

FolderListNotifier &KnowledgeMoveState::levelList() const
{
    // Dereferences the container, as contents does, so callers check it beforehand.
    return m_look.folderList(*container());
}

KnowledgeProvider &KnowledgeMoveState::contents() const
{
    return container()->family<KnowledgeProvider>(kContents);
}

// With the crumbs A and B this is B's id; with none it is empty, which means the top level.
std::optional<QString> KnowledgeMoveState::target() const
{
    return state().crumbs.isEmpty() ? std::nullopt : std::optional(state().crumbs.constLast().id);
}

std::optional<QString> KnowledgeMoveState::reference() const
{
    return state().knowledgeId.isEmpty() ? std::nullopt : std::optional(state().knowledgeId);
}

// The number returned is the one the later outcome carries, so the caller can tell which opening a
// finished move belongs to. Without a container the opening is still counted, but no level loads.
int KnowledgeMoveState::begin(QStringList documentIds, QStringList folderIds, QStringList itemIds,
                              const QString &knowledgeId, const std::optional<QString> &sourceFolderId)
{
    KnowledgeMoveModel next;
    next.open = true;
    next.opening = ++m_lastOpening;
    next.documentIds = std::move(documentIds);
    next.folderIds = std::move(folderIds);
    next.itemIds = std::move(itemIds);
    next.knowledgeId = knowledgeId;
    next.sourceFolderId = sourceFolderId;
    // The state is replaced as a whole, so crumbs, folders and flags of an earlier opening do not
    // carry over.
    setState(std::move(next));
    if (container())
        run(loadLevel(std::nullopt), [] {});
    return m_lastOpening;
}

void KnowledgeMoveState::end()
{
    // Taking the lanes makes answers still on their way outdated. A running move uses no lane, so
    // it goes on and reports its end with stillOpen false. m_lastOpening is kept, so numbers do
    // not repeat.
    m_levelLane.take();
    m_contentsLane.take();
    setState(KnowledgeMoveModel::getDefault());
}

QCoro::Task<void> KnowledgeMoveState::loadLevel(std::optional<QString> parent)
{
    if (!state().open || !container())
        co_return;
    const int opening = state().opening;
    update([](KnowledgeMoveModel &next) { next.levelLoading = true; });
    FolderListNotifier &folders = levelList();
    // One lane for every level: the answer of a level the person has left
    // behind is dropped, the newest level's answer is shown.
    const bool loaded = co_await guarded(m_levelLane, folders.fetchFolderList(reference(), parent, m_look.take));
    // An overtaken load leaves levelLoading to the newer one. The opening is compared as well,
    // since the page may have been closed and opened again during the wait.
    if (!loaded || !state().open || state().opening != opening)
        co_return;
    const QList<models::FolderData> level = folders.state().folders;
    update([&](KnowledgeMoveModel &next) {
        next.folders = level;
        next.levelLoading = false;
    });
}

void KnowledgeMoveState::loadContents()
{
    const std::optional<QString> level = target();
    if (!m_look.listsContents || !level)
        return;
    KnowledgeProvider &shown = contents();
    // Emptied first, so the contents of the folder just left do not stand under the new crumb
    // while the page loads.
    shown.clearFolderData();
    KnowledgeListLoad page;
    page.take = m_look.take;
    page.parentId = level;
    run(m_contentsLane, shown.fetchKnowledgeList(page), [] {});
}

void KnowledgeMoveState::enter(const QString &folderId, const QString &name)
{
    if (!state().open || state().moving || folderId.isEmpty() || !container())
        return;
    // Appended before the two loads, since both take their folder from the last crumb.
    update([&](KnowledgeMoveModel &next) { next.crumbs.append({folderId, name}); });
    reloadLevel();
    loadContents();
}

void KnowledgeMoveState::toCrumb(int index)
{
    if (!state().open || state().moving || index >= state().crumbs.size() || !container())
        return;
    // With three crumbs, index 0 keeps the first alone, -1 goes to the top level, and 3 was
    // already turned away above.
    update([&](KnowledgeMoveModel &next) {
        if (index < 0)
            next.crumbs.clear();
        else
            next.crumbs.resize(index + 1);
    });
    reloadLevel();
    loadContents();
}

void KnowledgeMoveState::reloadLevel()
{
    if (container())
        run(loadLevel(target()), [] {});
}

void KnowledgeMoveState::loadMore()
{
    if (!state().open || !container())
        return;
    const int opening = state().opening;
    FolderListNotifier &folders = levelList();
    // Shares the lane with loadLevel: a step into another folder drops a further page of the level
    // left behind.
    run(m_levelLane, folders.fetchMoreFolders(reference(), target(), m_look.take), [this, opening, &folders] {
        if (state().opening != opening)
            return;
        // Takes the whole list the notifier now holds, not just the page that came.
        const QList<models::FolderData> level = folders.state().folders;
        update([&](KnowledgeMoveModel &next) { next.folders = level; });
    });
    if (m_look.listsContents && target())
        run(m_contentsLane, contents().loadMore(true), [] {});
}

void KnowledgeMoveState::move()
{
    if (!container() || !state().open || state().moving || state().closing)
        return;
    update([](KnowledgeMoveModel &next) { next.moving = true; });
    // The task gets its own copy of the state, so the items and the target stay those of this
    // moment even if the page closes meanwhile.
    run(moveTask(state()), [] {});
}

QCoro::Task<void> KnowledgeMoveState::moveTask(KnowledgeMoveModel moving)
{
    core::Container &c = *container();
    // The app's loading cover stays on while the move runs, however it ends.
    const GlobalLoading cover(&c.get<HomeProvider>());
    // At the top level the request names no target: the items go there.
    const std::optional<QString> into =
        moving.crumbs.isEmpty() ? std::nullopt : std::optional(moving.crumbs.constLast().id);
    const auto answer =
        co_await guarded(c.get<KnowledgeItemActions>().move(moving.documentIds, moving.folderIds, into));
    // The outer optional is empty when guarded let no answer through, the inner one when the move
    // itself gave no result.
    if (!answer || !*answer)
        co_return;
    KnowledgeMoveOutcome outcome;
    outcome.opening = moving.opening;
    outcome.documentIds = moving.documentIds;
    outcome.folderIds = moving.folderIds;
    outcome.itemIds = moving.itemIds;
    outcome.target = into;
    outcome.targetName = moving.crumbs.isEmpty() ? QString() : moving.crumbs.constLast().name;
    // Both checks are needed: if opening 3 was closed and opening 4 is on screen, `open` is true
    // but the number differs, and the flag of opening 4 must not be touched.
    outcome.stillOpen = state().open && state().opening == moving.opening;
    outcome.result = **answer;
    if (outcome.stillOpen)
        update([](KnowledgeMoveModel &next) { next.moving = false; });
    if (outcome.result.succeeded && m_look.endsSelection)
        c.get<SelectionModeNotifier>().exitSelectionMode();
    // Sent last, so listeners find the moving flag and the selection already settled.
    Q_EMIT moveEnded(outcome);
}

void KnowledgeMoveState::createFolder(const QString &name, std::optional<bool> inheritParent)
{
    if (!container() || !state().open || state().savingFolder)
        return;
    update([](KnowledgeMoveModel &next) { next.savingFolder = true; });
    run(createTask(name, inheritParent), [] {});
}

QCoro::Task<void> KnowledgeMoveState::createTask(QString name, std::optional<bool> inheritParent)
{
    const auto created = co_await guarded(contents().createFolderKnowledge(name, target(), inheritParent));
    if (!created)
        co_return;
    // No item in the answer, or one whose status is false, counts as a folder not created.
    if (!*created || !(*created)->status) {
        update([](KnowledgeMoveModel &next) { next.savingFolder = false; });
        Q_EMIT folderSaveEnded(false);
        co_return;
    }
    // Set before the level is listed again, so leaveTask knows of the folder whatever becomes of
    // that listing.
    update([](KnowledgeMoveModel &next) { next.folderCreated = true; });
    // The new folder is listed at the level shown.
    const bool listed = co_await guarded(loadLevel(target()));
    if (!listed)
        co_return;
    update([](KnowledgeMoveModel &next) { next.savingFolder = false; });
    // Comes after the level's reload has ended, and not as soon as the service made the folder.
    Q_EMIT folderSaveEnded(true);
}

void KnowledgeMoveState::leave(bool endSelection)
{
    if (!container() || state().closing)
        return;
    // Stops a second leave and also a move. This task does not clear it; begin and end do, by
    // replacing the state.
    update([](KnowledgeMoveModel &next) { next.closing = true; });
    run(leaveTask(endSelection), [] {});
}

QCoro::Task<void> KnowledgeMoveState::leaveTask(bool endSelection)
{
    core::Container &c = *container();
    // A folder made here shows in the browser's own folder when it is there.
    if (state().folderCreated) {
        const std::optional<QString> shown = c.get<FolderNavigationNotifier>().state().currentFolderId();
        // The folder was created through the provider of contents, which is not the browser's own,
        // so the browser's list has to be asked for again.
        const auto reloaded = co_await guarded(KnowledgeProvider::fileList(c).refreshCurrentView(shown));
        if (!reloaded)
            co_return;
    }
    if (endSelection)
        c.get<SelectionModeNotifier>().exitSelectionMode();
    Q_EMIT left();
}

} // namespace kestrum
