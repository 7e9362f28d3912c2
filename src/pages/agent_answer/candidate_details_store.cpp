/*
 * Gathers and keeps what filename candidates may lack: the owner, the folder path and the file
 * address. enrich fetches document details one after another, collects their folders, and then
 * walks the folder tree until those folders have names. detailFor and breadcrumb read the result
 * from the shared state without asking the service. After a wait, a coroutine first checks whether
 * a reset or the end of the store overtook it, and only then touches members.
 */
#include "pages/agent_answer/candidate_details_store.h"

#include "core/cancelled.h"

#include <QCoroSignal>

namespace kestrum::agentview {

namespace {

// A document's detail, or none when the service could not give it (a
// cancellation still ends the wait as one).
QCoro::Task<std::optional<models::DocumentDetailResponse>> detailOrNone(api::KnowledgeApi &api, QString docId)
{
    try {
        co_return co_await api.getDocumentDetail(std::move(docId));
    } catch (const core::Cancelled &) {
        throw;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

// Until the folder-tree load that runs in `store` has ended.
QCoro::Task<void> treeLoadEnded(CandidateDetailsStore *store)
{
    // Ends with the next folderTreeLoaded, so it is for use while a load is running; otherwise
    // nothing may come to wake it.
    co_await qCoro(store, &CandidateDetailsStore::folderTreeLoaded);
}

} // namespace

CandidateDetailsStore::CandidateDetailsStore(core::Container &container)
    : core::Notifier<CandidateDetailsModel>(core::Scope::Workspace)
    , m_api(container)
{
}

CandidateDetailsStore::~CandidateDetailsStore() = default;

void CandidateDetailsStore::onReset()
{
    // An enrichment cut off by the reset returns without taking its id out of this set; left in,
    // the id would keep that document from being asked for again.
    m_detailInFlight.clear();
    m_treeLoading = false;
    m_api.cancelAll();
}

void CandidateDetailsStore::enrich(QList<models::FilenameCandidate> candidates)
{
    run(enrichDetails(std::move(candidates)), [] {}, [](const QString &) {});
}

void CandidateDetailsStore::learnDocument(const QString &docId, const models::DocumentDetailData &detail)
{
    update([&](CandidateDetailsModel &model) {
        // A full cache is emptied as a whole when a new document arrives; one already known is
        // updated in place. The three maps go together because an entry in owners, stored even
        // with an empty name, marks a document as looked up.
        if (!model.owners.contains(docId) && model.owners.size() >= kMaxDocuments) {
            model.owners.clear();
            model.docFolderId.clear();
            model.docFileUrl.clear();
        }
        if (detail.folderId && !detail.folderId->isEmpty())
            model.docFolderId[docId] = *detail.folderId;
        if (!detail.fileUrl.isEmpty())
            model.docFileUrl[docId] = detail.fileUrl;
        model.owners[docId] = {detail.owner.name, detail.owner.avatar.value_or(QString())};
    });
}

QCoro::Task<void> CandidateDetailsStore::enrichDetails(QList<models::FilenameCandidate> candidates)
{
    QSet<QString> needed;
    for (const models::FilenameCandidate &candidate : candidates) {
        const QString docId = candidate.docId;
        if (docId.isEmpty())
            continue;
        if (const auto folder = state().docFolderId.constFind(docId); folder != state().docFolderId.cend())
            needed.insert(*folder);
        // A document that another card is fetching is left to that card's run, which also sees to
        // its folder.
        if (state().owners.contains(docId) || m_detailInFlight.contains(docId))
            continue;
        m_detailInFlight.insert(docId);
        const auto answer = co_await guarded(detailOrNone(m_api, docId));
        if (!answer)
            co_return; // stale after a reset, or the store is gone
        m_detailInFlight.remove(docId);
        // A failed detail stores nothing: the next card asks again.
        if (!*answer)
            continue;
        learnDocument(docId, (*answer)->data);
        if ((*answer)->data.folderId && !(*answer)->data.folderId->isEmpty())
            needed.insert(*(*answer)->data.folderId);
    }
    if (!needed.isEmpty())
        co_await ensureFolderTree(std::move(needed));
}

bool CandidateDetailsStore::allNamed(const QSet<QString> &needed) const
{
    for (const QString &id : needed) {
        if (!state().folderName.contains(id))
            return false;
    }
    return true;
}

QCoro::Task<void> CandidateDetailsStore::ensureFolderTree(QSet<QString> needed)
{
    if (allNamed(needed))
        co_return;
    if (m_treeLoading) {
        // One load at a time for every card: wait for the running one.
        const bool ended = co_await guarded(core::acrossResets, treeLoadEnded(this));
        // The finished load stopped at its own card's folders, so the ones needed here may still
        // lack names and then get a load of their own.
        if (!ended || allNamed(needed))
            co_return;
    }
    m_treeLoading = true;
    // Gone: nothing; a reset meanwhile (false) left the flag to the loads
    // after it, and this one still wakes those waiting for it.
    const auto loaded = co_await guarded(core::acrossResets, guarded(loadFolderTree(needed)));
    if (!loaded)
        co_return;
    if (*loaded)
        m_treeLoading = false;
    // Comes after the flag is cleared: a waiter that goes on from here may set the flag for its
    // own load, and clearing it later would undo that.
    Q_EMIT folderTreeLoaded();
}

QCoro::Task<void> CandidateDetailsStore::loadFolderTree(QSet<QString> needed)
{
    if (state().folderName.size() >= kMaxFolders) {
        update([](CandidateDetailsModel &model) {
            // The queried parents go with the names: were the top level still marked, the walk
            // would skip it and find no folder again.
            model.folderName.clear();
            model.folderParent.clear();
            model.queriedParents.clear();
        });
    }
    // The walk goes breadth first from the empty id, the top level, which is asked for without a
    // parent.
    QStringList queue{QString()};
    int requests = 0;
    while (!queue.isEmpty() && requests < kRequestBudget) {
        if (allNamed(needed))
            co_return;
        const QString parent = queue.takeFirst();
        if (state().queriedParents.contains(parent))
            continue;
        update([&](CandidateDetailsModel &model) { model.queriedParents.insert(parent); });
        for (int page = 1; page <= kMaxPages && requests < kRequestBudget; ++page) {
            ++requests;
            models::ListFolderKnowledgeRequest request;
            request.page = page;
            request.take = kPageSize;
            if (!parent.isEmpty())
                request.parentFolderId = parent;
            const auto answer = co_await guarded(m_api.getListFolderKnowledge(request), [](const QString &) {});
            if (!answer)
                co_return; // a failed listing ends the load quietly
            update([&](CandidateDetailsModel &model) {
                for (const models::FolderData &folder : answer->data) {
                    if (model.folderName.contains(folder.id))
                        continue;
                    model.folderName[folder.id] = folder.name;
                    model.folderParent[folder.id] = parent;
                    queue << folder.id;
                }
            });
            // If a page held 50 folders and the total were 100, page 2 would end the loop, as 2 *
            // 50 reaches 100, and save an empty third request. A short page ends it too.
            const qint64 total = answer->meta && answer->meta->total ? *answer->meta->total : qint64(answer->data.size());
            if (answer->data.size() < kPageSize || qint64(page) * kPageSize >= total)
                break;
        }
    }
}

QStringList CandidateDetailsStore::breadcrumb(const QString &folderId) const
{
    QStringList path;
    QSet<QString> seen;
    QString id = folderId;
    // For C inside B inside A the path grows as [C], [B, C], [A, B, C] and ends at the empty
    // parent. The seen set stops the walk if parents form a ring.
    while (!id.isEmpty() && state().folderName.contains(id) && !seen.contains(id)) {
        seen.insert(id);
        const QString name = state().folderName.value(id);
        if (!name.isEmpty())
            path.prepend(name);
        id = state().folderParent.value(id);
    }
    return path;
}

std::optional<QString> CandidateDetailsStore::folderOf(const QString &docId) const
{
    const QString folder = state().docFolderId.value(docId);
    return folder.isEmpty() ? std::nullopt : std::optional(folder);
}

CandidateDetail CandidateDetailsStore::detailFor(const models::FilenameCandidate &candidate) const
{
    const CandidateDetailsModel::Owner owner = state().owners.value(candidate.docId);
    CandidateDetail detail;
    // The candidate's own owner name and avatar win even when empty, as value_or looks at presence
    // alone; its folder path must also have entries to win over the breadcrumb.
    detail.ownerName = candidate.ownerName.value_or(owner.name);
    detail.ownerAvatar = candidate.ownerAvatar.value_or(owner.avatar);
    if (candidate.folderPath && !candidate.folderPath->isEmpty())
        detail.folderPath = *candidate.folderPath;
    else
        detail.folderPath = breadcrumb(state().docFolderId.value(candidate.docId));
    return detail;
}

QCoro::Task<QString> CandidateDetailsStore::fileUrlFor(QString docId)
{
    // An empty address is not stored, so a document without one is asked for again on each call.
    if (const QString known = state().docFileUrl.value(docId); !known.isEmpty())
        co_return known;
    const auto answer = co_await guarded(m_api.getDocumentDetail(docId), [](const QString &) {});
    if (!answer)
        co_return QString();
    learnDocument(docId, answer->data);
    co_return answer->data.fileUrl;
}

} // namespace kestrum::agentview
