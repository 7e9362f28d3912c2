#pragma once

#include "core/notifier.h"
#include "pages/knowledge/file_list_screen_ui_model.h"
#include "models/remote/knowledge_response/list_knowledge_upload_response.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QObject>
#include <qqmlintegration.h>

#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

namespace upload {
class UploadService;
}

// What an upload run tells its caller, file by file (each by its local
// path): finished, failed with a text, the part sent (0.0 to 0.99), and the
// service's id of the run.
struct KnowledgeUploadCallbacks {
    std::function<void(const QString &path)> onFileDone;
    std::function<void(const QString &path, const QString &error)> onFileFailed;
    std::function<void(const QString &path, double fraction)> onProgress;
    std::function<void(const QString &batchId)> onBatchId;
};

// The files of a folder upload bound for one folder (none: the top level).
struct KnowledgeUploadGroup {
    std::optional<QString> folderId;
    QStringList files;
    bool operator==(const KnowledgeUploadGroup &) const = default;
};

// One load of a knowledge list page. Without `parentId` the top level, with
// it that folder; `forFilter` puts the answer in the search or filter results
// instead. `silent` loads without the loader.
class KnowledgeFilterProvider;
struct KnowledgeFilter;
struct KnowledgeListLoad {
    int page = 1;
    int take = 30;
    std::optional<QString> keyword;
    std::optional<QString> type;
    std::optional<QString> fileTypeGroup;
    std::optional<QString> parentId;
    std::optional<QString> tagsIds;
    std::optional<QString> statuses;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> sort;
    std::optional<QString> order;
    bool forFilter = false;
    bool isLoadingMore = false;
    bool silent = false;
    // Set by the state: the load covers the first this many pages of the
    // list at its page size, in one request (a silent reload).
    int coveredPages = 1;

    // Page `page` of `take` items of the folder `parentId` (none: the top
    // level) narrowed by `filter`: its source and file type, its tags and
    // statuses each joined by `separator` into one text, the days of its
    // period counted back from `now`; in the order given.
    static KnowledgeListLoad filtered(const KnowledgeFilter &filter, QStringView separator, const QDateTime &now,
                                      int page, int take, std::optional<QString> parentId,
                                      std::optional<QString> sort, std::optional<QString> order);
};

// The knowledge state of both layouts: the lists of the knowledge browser
// with their filters, paging and sorting, the local edits after operations,
// and the folder, delete, AI-processing and detail operations. Two
// instances live for the run (fileList and folderDetail); both belong to the
// workspace: a switch or a sign-out empties them, and an answer on its way
// then changes nothing.
//
// Each list (top level, open folder, search results) keeps its own lane:
// when loads of one list overlap, only the newest one's answer is applied.
// A list keeps the page size of its first page for every further page and
// refresh, and a silent reload of the first page while more pages are loaded
// reloads all the loaded pages in one request, so the list neither shrinks
// nor repeats items.
class KnowledgeProvider : public core::Notifier<FileListScreenUIModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the container")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY stateChanged)
public:
    static constexpr int kHandheldPageSize = 30;
    static constexpr int kDesktopPageSize = 50;
    static inline const QString kFileList = QStringLiteral("fileList");
    static inline const QString kFolderDetail = QStringLiteral("folderDetail");

    KnowledgeProvider(core::Container &container, const QString &familyKey);

    // The browser's state, and the second instance a workspace switch also
    // resets.
    static KnowledgeProvider &fileList(core::Container &container);
    static KnowledgeProvider &folderDetail(core::Container &container);

    bool isLoading() const { return state().isLoading; }
    bool isLoadingMore() const { return state().isLoadingMore; }
    QString errorText() const { return state().error.value_or(QString()); }
    bool hasActiveFilters() const { return state().hasActiveFilters(); }

    // Back to the default record; answers on their way are dropped.
    Q_INVOKABLE void reset() { core::ScopedState::reset(); }

    // --- Loading, paging and filters

    // Loads one page. Never throws; a failure leaves the lists as they are
    // and sets `error`.
    QCoro::Task<void> fetchKnowledgeList(KnowledgeListLoad load);
    // The next page of the top level (false) or of the open folder (true),
    // with the current filters and sort; nothing while a page loads or when
    // none is left.
    QCoro::Task<void> loadMore(bool inFolder);
    // Loads page 1 with the panel's filters (into the results when a search
    // text is set).
    QCoro::Task<void> applyFilters(std::optional<QString> folderId);
    // Empties every filter and loads page 1 again.
    QCoro::Task<void> clearAllFilters(std::optional<QString> folderId = std::nullopt);
    // Page 1 of the top level or of a folder with the current filters.
    QCoro::Task<void> refreshCurrentView(std::optional<QString> parentId = std::nullopt, bool forceDefaultSort = false);
    QCoro::Task<void> refresh() { return refreshCurrentView(); }
    // Page 1 of the top level or of a folder in another order, with the
    // current filters; the order is kept for further pages.
    QCoro::Task<void> resort(std::optional<QString> parentId, QString sort, QString order);
    QCoro::Task<void> fetchWithDefaultSort(std::optional<QString> folderId = std::nullopt)
    {
        return refreshCurrentView(std::move(folderId), true);
    }

    void setSearchQuery(const std::optional<QString> &text);
    void setSelectedSource(const std::optional<QString> &source);
    void setSelectedType(const std::optional<QString> &type);
    void setSelectedUpdated(const std::optional<QString> &period);
    void setSelectedTags(const QStringList &tagIds);
    void setSelectedRagStatuses(const QStringList &statuses);
    void clearFileDataFilter();
    void clearFolderData();

    // --- Local edits after operations elsewhere (no request)

    void removeFileFromList(const QString &id, bool inFolder);
    void removeFilesFromList(const QStringList &ids, bool inFolder);
    void removeFileFromAllLists(const QString &id);
    void updateFileInList(const QString &id, bool inFolder, const std::optional<QString> &newName = std::nullopt,
                          const std::optional<QList<models::Tag>> &newTags = std::nullopt,
                          std::optional<bool> isShared = std::nullopt);
    void updateFolderInList(const QString &id, const QString &newName);
    void updateTagsForFiles(const QStringList &ids, const QList<models::Tag> &tags, bool inFolder);
    // The items show "in_queue" at once after an AI build was asked for.
    void updateFilesStatus(const QStringList &ids, bool inFolder);

    // --- Operations (none throws)

    QCoro::Task<std::optional<models::CreateFolderResponse>> createFolderKnowledge(
        QString name, std::optional<QString> parentFolderId = std::nullopt, std::optional<bool> inheritParent = std::nullopt);
    QCoro::Task<std::optional<models::CreateFolderResponse>> renameFolderKnowledge(QString id, QString newName);
    QCoro::Task<std::optional<models::FolderBatchResponse>> createFolderBatch(QStringList paths, std::optional<bool> inheritParent,
                                                                            std::optional<QString> parentFolderId,
                                                                            QString rootFolderName);
    // Moves to the trash. A full trash leaves `deleteFile` in error with the
    // code "error.trash_full".
    QCoro::Task<std::optional<models::DeleteFileResponse>> deleteFileKnowledge(QStringList documentIds,
                                                                             QStringList folderIds);
    QCoro::Task<bool> triggerRagBulk(QStringList knowledgeIds);
    // Retries, then reloads the folder (or the top level) newest first, even
    // when the retry failed.
    QCoro::Task<void> retryChunking(QStringList documentIds, std::optional<QString> folderId);
    QCoro::Task<void> retryChunkingSilent(QStringList documentIds);
    // A failure keeps the previously loaded document.
    QCoro::Task<void> fetchDocumentDetail(QString documentId);
    QCoro::Task<void> trackActionKnowledge(QString documentId);
    QCoro::Task<bool> addKnowledgeSample();

    // --- Uploads and their rows

    // Uploads files into one folder (none: the top level); every file gets
    // one callback of its result. Nothing when the run itself failed
    // (`uploadError` says why). Callbacks of a run stop once the run is
    // cancelled or the rows are reset: a late answer changes no row.
    QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> uploadMultipleKnowledge(
        QStringList fileNames, QStringList files, std::optional<QString> folderId, KnowledgeUploadCallbacks callbacks);
    QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> uploadMultipleKnowledgeV3(
        QStringList fileNames, QStringList files, std::optional<QString> folderId, KnowledgeUploadCallbacks callbacks);
    // Each group into its folder, in the given order, as one run.
    QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> uploadFolderGroupsV3(
        QList<KnowledgeUploadGroup> groups, KnowledgeUploadCallbacks callbacks);
    // The rows of a fresh batch (replacing the rows shown), or appended ones.
    void initializeUploadItems(const QStringList &files, const QStringList &fileNames);
    void appendUploadItems(const QStringList &files, const QStringList &fileNames);
    void updateFileProgress(const QString &path, double fraction);
    void markFileComplete(const QString &path);
    void markFileFailed(const QString &path, const QString &message);
    // A file refused before its upload (its kind, an empty file): counts as failed.
    void markFileRejected(const QString &path, const QString &message);
    Q_INVOKABLE void removeUploadItemById(int id);
    // Stops every running transfer of the live runs, whether or not the
    // service has named its document yet, and drops the rows still in progress.
    // Completes once the service has answered the aborts: false when one failed.
    QCoro::Task<bool> cancelAndDeletePendingUploads();
    Q_INVOKABLE void resetUploadState();
    // The service the runs go through (made on first use).
    upload::UploadService &uploadService();

    // --- Sharing (knowledge_provider_sharing.cpp). None throws; each keeps
    // its own running flag and failure text in the state. Searches, access
    // lists and permission lists each keep a lane: only the newest answer of
    // one kind is applied.

    // Users and groups to share with: page 1 of `take`.
    QCoro::Task<void> searchShareKnowledge(QString text, int take);
    void clearSearchShare();
    QCoro::Task<void> fetchShareInformation(QString id);
    // True when the access list of the items (ids joined with ",") loaded.
    QCoro::Task<bool> fetchListAccessShare(QString ids);
    QCoro::Task<bool> fetchListUserShareKnowledge(QString ids);
    // The general access of one item; "sendEmail" false, no share list.
    QCoro::Task<std::optional<models::KnowledgeShareResponse>> shareKnowledge(QString accessLevel, QString knowledgeId,
                                                                             QString permissionType);
    QCoro::Task<std::optional<models::SharePermissionsListUserResponse>> sharePermissionsListUser(
        QStringList ids, QList<SharePermissionItem> targets);
    // A failed call answers with status false.
    QCoro::Task<models::ChangePermissionResponse> changePermissionDocument(QString documentId, QString entityId,
                                                                           QString entityType, QString permissionType);
    // Removes one target from all the items in one request.
    QCoro::Task<std::optional<models::DeleteUserShareResponse>> deleteUserShareKnowledge(QString entityType,
                                                                                         QStringList ids,
                                                                                         QString entityId);

    // Applies a list answer as if it came for `load` (the loads' own last
    // step; the benchmark feeds pages through it). The items are moved into
    // the list: an answer handed over whole is not copied.
    void applyListAnswer(const KnowledgeListLoad &load, QList<models::KnowledgeDataResponse> items);

protected:
    void onReset() override;

private:
    QList<FileUploadItem> uploadRowsFor(const QStringList &files, const QStringList &fileNames, int firstId) const;
    // The callbacks of one run: each does nothing once the run is no longer live.
    KnowledgeUploadCallbacks runCallbacks(int run, const KnowledgeUploadCallbacks &callbacks);
    QCoro::Task<std::optional<models::ListKnowledgeUploadResponse>> runUpload(int run, QList<KnowledgeUploadGroup> groups,
                                                                             KnowledgeUploadCallbacks callbacks,
                                                                             bool namesFromPaths, QStringList fileNames);

    std::shared_ptr<upload::UploadService> m_uploadService;
    QSet<int> m_liveRuns; // runs whose callbacks still reach the rows
    int m_nextRun = 1;
private:
    enum class ListKind { root, folder, filter };
    static ListKind kindOf(const KnowledgeListLoad &load);
    core::Lane &laneOf(ListKind kind);
    // The lists' loads as the chosen filters give them.
    KnowledgeListLoad filteredLoad(std::optional<QString> parentId, int take) const;
    int pageSizeOf(bool inFolder) const;
    void logEvent(const QString &name, qint64 fileCount = -1);
    template <class Change>
    void editList(bool inFolder, Change change);
    // The file list's filter fields follow the shared filter.
    void followFilter();

    core::Container &m_container;
    KnowledgeFilterProvider *m_filters = nullptr; // the file list's shared filter; none for other lists
    api::KnowledgeApi m_api;
    core::Lane m_rootLane;
    core::Lane m_folderLane;
    core::Lane m_filterLane;
    core::Lane m_detailLane;
    core::Lane m_shareSearchLane;
    core::Lane m_accessShareLane;
    core::Lane m_sharePermissionsLane;
};

} // namespace kestrum
