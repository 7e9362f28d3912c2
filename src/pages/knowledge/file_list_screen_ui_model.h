#pragma once

// The knowledge state of both layouts (KnowledgeProvider): the root list,
// the list of the folder being viewed, the search or filter results, the
// filter and sort choices, the paging of each list, the operation states,
// the sharing data of one item, the rows of a running upload and one
// document's detail.

#include "app/assets/file_type_knowledge.h"
#include "core/json_fwd.h"
#include "models/remote/knowledge_request/add_member_share_request.h"
#include "models/remote/knowledge_response/detail_information_share_response.h"
#include "models/remote/knowledge_response/detail_knowledge_file_response.h"
#include "models/remote/knowledge_response/list_access_share_response.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/knowledge_response/list_knowledge_user_share_response.h"
#include "pages/knowledge/knowledge_enums.h"
#include "pages/knowledge/knowledge_error_mapper.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum {

enum class LoadStatus { idle, loading, success, error };

// The state of one operation: loading (no message), then success (no
// message) or error with the text to show and the service's error code, by
// which screens choose what to do ("error.trash_full", ...).
struct OpState {
    LoadStatus status = LoadStatus::idle;
    std::optional<QString> message;
    std::optional<QString> code;

    static OpState loading() { return {LoadStatus::loading, std::nullopt, std::nullopt}; }
    static OpState success() { return {LoadStatus::success, std::nullopt, std::nullopt}; }
    static OpState failed(const KnowledgeError &error)
    {
        return {LoadStatus::error, error.text, error.code.isEmpty() ? std::nullopt : std::optional(error.code)};
    }
    // The service refused because the trash is full.
    bool isTrashFull() const { return status == LoadStatus::error && code && code->contains(KnowledgeError::kTrashFull); }
    bool operator==(const OpState &) const = default;
};

// One row of the running upload batch.
struct FileUploadItem {
    int id = 0; // position in the batch, from 0
    QString filePath; // the local file; upload events find their row by it
    QString fileName; // display name given at registration
    FileTypeKnowledge fileType = FileTypeKnowledge::unknown;
    qint64 fileSize = 0; // bytes, read at registration
    double progress = 0.0; // 0.0 to 1.0
    UploadStatus status = UploadStatus::progress;
    std::optional<QString> errorMessage;
    std::optional<QString> docId; // the document the service stored
    std::optional<QString> knowledgeId; // the knowledge item the service made

    // "id", "fileName", "fileType", "fileSize", "progress", "status",
    // "errorMessage", "docId", "knowledgeId" (the file itself is not written).
    json::Json toJson() const;
    bool operator==(const FileUploadItem &) const = default;
};

// How one list of the state last changed, for the rows that follow it: a
// revision that grows at every change, and the list's length before the
// change when the change only appended items (-1 for any other change).
struct ListChange {
    int revision = 0;
    int appendedFrom = -1;
    bool operator==(const ListChange &) const = default;
};

struct FileListScreenUIModel {
    static inline const QString kDefaultSort = QStringLiteral("sourceCreatedAt");
    static inline const QString kDefaultOrder = QStringLiteral("desc");

    QList<models::KnowledgeDataResponse> fileData; // the top level, pages loaded so far
    QList<models::KnowledgeDataResponse> fileDataInFolder; // the open folder, pages loaded so far
    QList<models::KnowledgeDataResponse> fileDataFilter; // the latest search or filter results
    QList<models::list_knowledge_user_share::GroupData> searchGroups;
    QList<models::MemberData> searchMembers;
    bool isSearchingShare = false;
    std::optional<QString> searchShareError;
    QList<models::KnowledgePermissionData> accessShareData;
    bool isLoadingAccessShare = false;
    std::optional<QString> accessShareError;
    QList<models::KnowledgePermissionData> shareKnowledgePermissionsData;
    bool isLoadingShareKnowledgePermissions = false;
    std::optional<QString> shareKnowledgePermissionsError;
    std::optional<models::KnowledgeShareData> knowledgeShareData;
    bool isSharingKnowledge = false;
    std::optional<QString> shareKnowledgeError;
    std::optional<models::ShareInformationData> shareInformation;
    bool isLoadingShareInformation = false;
    std::optional<QString> shareInformationError;
    std::optional<QString> selectedSource; // a KnowledgeSource wire value
    std::optional<QString> selectedType; // a FilterFileType wire value
    std::optional<QString> selectedUpdated; // an UpdatePeriod key
    QStringList selectedTags; // tag identifiers
    QStringList selectedRagStatuses; // RagStatusOption wire values
    bool hasAppliedFilters = false;
    std::optional<QString> searchQuery;
    bool isLoading = false; // a first page of a list loads (the full loader)
    bool isLoadingMore = false; // a further page loads
    bool isUploading = false;
    OpState createFolder;
    OpState deleteFolder; // reserved: no operation changes it
    OpState deleteFile;
    OpState rename;
    bool isDeletingUserShare = false;
    bool isUpdatingRoleUserShare = false;
    bool hasMoreData = true;
    int currentPage = 1;
    bool hasMoreDataInFolder = true;
    int currentPageInFolder = 1;
    std::optional<QString> currentFolderId; // the folder whose list loaded last
    QString sort = kDefaultSort;
    QString order = kDefaultOrder;
    std::optional<QString> error;
    std::optional<QString> uploadError;
    std::optional<QString> userSharesError; // reserved
    std::optional<QString> userSearchSharesError; // reserved
    std::optional<QString> deleteUserShareError;
    std::optional<QString> updateRoleUserShareError;
    QList<FileUploadItem> uploadItems;
    int completedCount = 0;
    int failedCount = 0;
    int totalFiles = 0;
    std::optional<QDateTime> uploadStartTime;
    std::optional<models::DocumentDetailData> documentDetail;
    bool isLoadingDocumentDetail = false;
    std::optional<QString> documentDetailError;
    // The page size each list was first loaded with; its further pages and
    // its refreshes use the same, so no item is fetched twice or skipped.
    // None until the list's first page loaded.
    std::optional<int> pageSize;
    std::optional<int> pageSizeInFolder;
    ListChange fileDataChange;
    ListChange fileDataInFolderChange;
    ListChange fileDataFilterChange;

    static FileListScreenUIModel getDefault() { return {}; }
    bool operator==(const FileListScreenUIModel &) const = default;

    // A filter of the panel is set (the search text does not count).
    bool hasActiveFilters() const
    {
        return selectedSource || selectedType || selectedUpdated || !selectedTags.isEmpty()
            || !selectedRagStatuses.isEmpty();
    }
};

} // namespace kestrum
