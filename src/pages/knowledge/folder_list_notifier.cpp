/*
 * Loads the folders of one level page by page and moves documents and folders, keeping the
 * progress and errors of both in one observable state. fetchFolderList starts a level and replaces
 * the list; fetchMoreFolders then appends the pages after it. Both run in the same lane, so
 * entering a level also discards a page still on its way for the previous one. A move goes outside
 * that lane and leaves the folder list as it was, so the caller has to load the level again to see
 * its effect.
 */
#include "pages/knowledge/folder_list_notifier.h"

#include "core/container.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "services/analytics/analytics_service.h"

#include <algorithm>

namespace kestrum {

using knowledge_outcome::outcomeOf;

namespace {

models::ListFolderKnowledgeRequest levelRequest(int page, int take, std::optional<QString> parentFolderId,
                                                std::optional<QString> knowledgeId)
{
    models::ListFolderKnowledgeRequest request;
    request.page = page;
    request.take = take;
    request.parentFolderId = std::move(parentFolderId);
    request.knowledgeId = std::move(knowledgeId);
    return request;
}

} // namespace

FolderListNotifier::FolderListNotifier(core::Container &container, const QString &)
    : core::Notifier<FolderListState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

// The three accessors differ only in the key, which gives each place its own notifier: paging in
// the move modal does not disturb the list of the move page.
FolderListNotifier &FolderListNotifier::shared(core::Container &container)
{
    return container.family<FolderListNotifier>(kShared);
}

FolderListNotifier &FolderListNotifier::moveModal(core::Container &container)
{
    return container.family<FolderListNotifier>(kMoveModal);
}

FolderListNotifier &FolderListNotifier::movePage(core::Container &container)
{
    return container.family<FolderListNotifier>(kMovePage);
}

// Continues the level that fetchFolderList loaded. The caller must pass the same ids and the same
// take, because the page number only counts correctly in pages of one size.
QCoro::Task<void> FolderListNotifier::fetchMoreFolders(std::optional<QString> knowledgeId,
                                                       std::optional<QString> parentFolderId, int take)
{
    if (state().isLoading || state().isLoadingMore || !state().hasMoreData)
        co_return;
    const int page = state().currentPage + 1;
    // Set before the first suspension, so a second scroll event arriving during the request is
    // turned away by the check above.
    update([](FolderListState &next) { next.isLoadingMore = true; });
    const auto answer = co_await guarded(
        m_listLane, outcomeOf(m_api.getListFolderKnowledge(
                        levelRequest(page, take, std::move(parentFolderId), std::move(knowledgeId)))));
    if (!answer)
        co_return;
    // The page number has not advanced and hasMoreData is still true, so the next call asks for
    // the same page again. No error text is stored.
    if (answer->failure) {
        update([](FolderListState &next) { next.isLoadingMore = false; });
        co_return;
    }
    const models::ListFolderKnowledgeResponse &list = *answer->value;
    update([&](FolderListState &next) {
        for (const models::FolderData &folder : list.data) {
            // Folders added or removed between two requests can shift the pages, so one already
            // held may arrive again; it is skipped by id.
            const bool known = std::any_of(next.folders.cbegin(), next.folders.cend(),
                                           [&](const models::FolderData &held) { return held.id == folder.id; });
            if (!known)
                next.folders.append(folder);
        }
        // Counts what the service sent, not what was appended: with take 20, twenty folders of
        // which three were known still mean more. A last page that is exactly full costs one
        // further request, which comes back empty and ends the paging.
        next.hasMoreData = list.data.size() >= take;
        next.currentPage = page;
        next.isLoadingMore = false;
    });
}

QCoro::Task<void> FolderListNotifier::fetchFolderList(std::optional<QString> knowledgeId,
                                                      std::optional<QString> parentFolderId, int take)
{
    // The previous folders stay in the state while the new level loads. Clearing isLoadingMore
    // matters because a further page dropped by this load returns without resetting it.
    update([](FolderListState &next) {
        next.isLoading = true;
        next.isLoadingMore = false;
        next.error.reset();
    });
    // The level entered last is the one shown: a level asked for earlier
    // that answers late is dropped.
    const auto answer = co_await guarded(
        m_listLane,
        outcomeOf(m_api.getListFolderKnowledge(levelRequest(1, take, std::move(parentFolderId), std::move(knowledgeId)))));
    if (!answer)
        co_return;
    // The folders and page number of the earlier level are kept; only the flags and the error text
    // change.
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](FolderListState &next) {
            next.isLoading = false;
            next.isLoadingMore = false;
            next.error = text;
        });
        co_return;
    }
    const models::ListFolderKnowledgeResponse &list = *answer->value;
    update([&](FolderListState &next) {
        next.folders = list.data;
        next.hasMoreData = list.data.size() >= take;
        next.currentPage = 1;
        // An answer without a total counts as 0, so 0 does not prove that the level is empty.
        // Further pages leave this figure alone.
        next.totalFolders = list.meta ? list.meta->total.value_or(0) : 0;
        next.isLoading = false;
        next.isLoadingMore = false;
    });
}

QCoro::Task<std::optional<models::CreateFolderResponse>> FolderListNotifier::moveFileKnowledge(
    QStringList documentIds, QStringList folderIds, std::optional<QString> targetFolderId)
{
    update([](FolderListState &next) {
        next.isMovingFile = true;
        next.moveFileError.reset();
    });
    // Read before the list is moved into the request, after which its size can no longer be relied
    // on.
    const qint64 fileCount = documentIds.size();
    models::MoveFileKnowledgeRequest request;
    request.documentIds = std::move(documentIds);
    request.folderIds = std::move(folderIds);
    // An empty target is treated like none, and the field is left unset in the request.
    if (targetFolderId && !targetFolderId->isEmpty())
        request.targetFolderId = std::move(targetFolderId);
    const auto answer = co_await guarded(outcomeOf(m_api.moveFileKnowledge(std::move(request))));
    if (!answer)
        co_return std::nullopt;
    if (answer->failure) {
        const QString text = mapKnowledgeError(answer->failure);
        update([&](FolderListState &next) {
            next.isMovingFile = false;
            next.moveFileError = text;
        });
        // The caller gets no value here and also when no answer arrived; moveFileError is set only
        // for a failure.
        co_return std::nullopt;
    }
    update([](FolderListState &next) { next.isMovingFile = false; });
    AnalyticsParams params;
    // Counts the documents alone: moving two documents and one folder logs 2, and moving only
    // folders logs 0.
    params.append({QStringLiteral("file_count"), fileCount});
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("knowledge_file_moved"), params);
    co_return answer->value;
}

} // namespace kestrum
