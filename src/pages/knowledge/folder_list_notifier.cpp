#include "pages/knowledge/folder_list_notifier.h"

#include "core/container.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "services/analytics/analytics_service.h"

namespace kestrum {

using knowledge_outcome::outcomeOf;

FolderListNotifier::FolderListNotifier(core::Container &container, const QString &)
    : core::Notifier<FolderListState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

FolderListNotifier &FolderListNotifier::shared(core::Container &container)
{
    return container.family<FolderListNotifier>(kShared);
}

FolderListNotifier &FolderListNotifier::moveModal(core::Container &container)
{
    return container.family<FolderListNotifier>(kMoveModal);
}

QCoro::Task<void> FolderListNotifier::fetchFolderList(std::optional<QString> knowledgeId,
                                                      std::optional<QString> parentFolderId, int take)
{
    update([](FolderListState &next) {
        next.isLoading = true;
        next.isLoadingMore = false;
        next.error.reset();
    });
    models::ListFolderKnowledgeRequest request;
    request.page = 1;
    request.take = take;
    request.parentFolderId = std::move(parentFolderId);
    request.knowledgeId = std::move(knowledgeId);
    // The level entered last is the one shown: a level asked for earlier
    // that answers late is dropped.
    const auto answer = co_await guarded(m_listLane, outcomeOf(m_api.getListFolderKnowledge(std::move(request))));
    if (!answer)
        co_return;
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
    const qint64 fileCount = documentIds.size();
    models::MoveFileKnowledgeRequest request;
    request.documentIds = std::move(documentIds);
    request.folderIds = std::move(folderIds);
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
        co_return std::nullopt;
    }
    update([](FolderListState &next) { next.isMovingFile = false; });
    AnalyticsParams params;
    params.append({QStringLiteral("file_count"), fileCount});
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("knowledge_file_moved"), params);
    co_return answer->value;
}

} // namespace kestrum
