#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrum {

struct FolderListState {
    QList<models::FolderData> folders; // the level last loaded
    bool isLoading = false;
    bool isLoadingMore = false; // the folder list has no further pages
    bool hasMoreData = true; // the level came back as a full page
    int currentPage = 1;
    std::optional<QString> error;
    bool isMovingFile = false;
    std::optional<QString> moveFileError;
    qint64 totalFolders = 0; // as the last answer reported

    static FolderListState getDefault() { return {}; }
};

// One level of folders (a parent's children, or the top level), the folder
// count gate for new folders, and moving documents and folders into a
// folder. Two independent instances live for the run: `shared()` (folder
// pickers, trees, the handheld move screen, drag and drop) and `moveModal()`
// (the desktop move dialog), so that browsing in the dialog disturbs nothing
// else. Workspace state. No operation throws.
class FolderListNotifier : public core::Notifier<FolderListState> {
    Q_OBJECT
public:
    static constexpr int kFolderLimit = 200;
    static constexpr int kDefaultTake = 30;
    static constexpr int kDesktopTake = 100;
    static inline const QString kShared = QStringLiteral("folderList");
    static inline const QString kMoveModal = QStringLiteral("moveModalFolderList");
    static inline const QString kMovePage = QStringLiteral("movePageFolderList");

    FolderListNotifier(core::Container &container, const QString &familyKey);
    static FolderListNotifier &shared(core::Container &container);
    static FolderListNotifier &moveModal(core::Container &container);
    // The handheld move page's own list: walking its levels leaves the
    // browser's lists as they are.
    static FolderListNotifier &movePage(core::Container &container);

    // Without a parent the top level. `knowledgeId` names the (first) item
    // being moved when the list serves a move.
    QCoro::Task<void> fetchFolderList(std::optional<QString> knowledgeId = std::nullopt,
                                      std::optional<QString> parentFolderId = std::nullopt, int take = kDefaultTake);
    // The next page of the level last loaded, appended; nothing while one
    // loads or when the level came back short. Asking for another level
    // drops a page still on its way.
    QCoro::Task<void> fetchMoreFolders(std::optional<QString> knowledgeId, std::optional<QString> parentFolderId,
                                       int take = kDefaultTake);
    // Below 200 reported folders.
    bool canCreateFolder() const { return state().totalFolders < kFolderLimit; }
    // An absent or empty target is the top level. The answer whatever its
    // status; none after a failure (its text in `moveFileError`).
    QCoro::Task<std::optional<models::CreateFolderResponse>> moveFileKnowledge(QStringList documentIds, QStringList folderIds,
                                                                              std::optional<QString> targetFolderId);

private:
    core::Container &m_container;
    api::KnowledgeApi m_api;
    core::Lane m_listLane;
};

} // namespace kestrum
