#pragma once

// The workspace trash: the paged list of knowledge entries moved to the
// trash, and the answers of restoring entries and deleting them for good.
// Every key is optional: a missing key never fails a decode, a value of
// another kind always does. The count and permission records are declared in
// this module's own scope, apart from the like-named records of a knowledge
// entry and of the folder list.

#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/paged_response.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// A user: the entry's owner, who deleted it, or who created its document or folder.
struct TrashOwner {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> avatar; // picture address
    KESTRUM_JSON_RECORD(TrashOwner)
};

struct PermissionInfo {
    std::optional<bool> isOwner;
    std::optional<QString> highestPermission;
    std::optional<bool> canRestore;
    std::optional<bool> canDeleteForever;
    KESTRUM_JSON_RECORD(PermissionInfo)
};

struct DocumentCount {
    std::optional<qint64> documentPermissions; // grants on the document
    KESTRUM_JSON_RECORD(DocumentCount)
};

namespace trash {

struct FolderCount {
    std::optional<qint64> folderPermissions; // grants on the folder
    KESTRUM_JSON_RECORD(FolderCount)
};

// One grant on a document.
struct DocumentPermission {
    std::optional<QString> id;
    std::optional<QString> permissionType; // "owner" allows restore and delete
    std::optional<QString> entityType;
    std::optional<QString> entityId;
    KESTRUM_JSON_RECORD(DocumentPermission)
};

// One grant on a folder.
struct FolderPermission {
    std::optional<QString> id;
    std::optional<QString> permissionType;
    std::optional<QString> entityType;
    std::optional<QString> entityId;
    KESTRUM_JSON_RECORD(FolderPermission)
};

} // namespace trash

struct TrashDocument {
    std::optional<QString> id;
    std::optional<QString> deletedAt; // date text as sent
    std::optional<QString> createdBy;
    std::optional<DocumentCount> count; // "_count"
    QList<trash::DocumentPermission> documentPermissions;
    std::optional<QString> memo;
    std::optional<TrashOwner> createdByUser;
    KESTRUM_JSON_RECORD(TrashDocument)
};

struct TrashFolder {
    std::optional<QString> id;
    std::optional<QString> deletedAt; // date text as sent
    std::optional<QString> createdBy;
    std::optional<trash::FolderCount> count; // "_count"
    QList<trash::FolderPermission> folderPermissions;
    std::optional<TrashOwner> createdByUser;
    KESTRUM_JSON_RECORD(TrashFolder)
};

// One trash entry. Screens identify it by id, which restore and delete carry.
struct TrashItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString originalFilename READ originalFilenameText)
    Q_PROPERTY(QString mimeType READ mimeTypeText)
    Q_PROPERTY(QString sourceType READ sourceTypeText)
    Q_PROPERTY(QVariant fileSize READ fileSizeValue)
    Q_PROPERTY(QString deletedAt READ deletedAtText)
    Q_PROPERTY(QString deletedByName READ deletedByName)
    Q_PROPERTY(QString deletedByAvatar READ deletedByAvatar)
    Q_PROPERTY(bool isKnowledgeShared READ knowledgeShared)
    Q_PROPERTY(bool isFolder READ isFolder)
    Q_PROPERTY(bool hasOwnerPermission READ hasOwnerPermission)
    Q_PROPERTY(QVariantList tags READ tagValues)

public:
    std::optional<QString> id;
    std::optional<QString> orgId;
    std::optional<QString> itemId;
    std::optional<QString> originalFilename;
    std::optional<QString> description;
    std::optional<QString> parentId;
    std::optional<qint64> fileSize;
    std::optional<QString> mimeType; // "folder" marks a folder entry
    std::optional<QString> sourceType;
    std::optional<QString> storagePath;
    std::optional<QString> status;
    std::optional<QString> path;
    std::optional<qint64> level;
    std::optional<QString> ownerId;
    std::optional<QString> documentId;
    std::optional<QString> folderId;
    std::optional<QString> userId;
    std::optional<QString> createdAt; // date texts as sent
    std::optional<QString> updatedAt;
    std::optional<QString> createdBy;
    std::optional<QString> deletedAt;
    std::optional<QString> deletedBy;
    std::optional<QString> originalPath;
    std::optional<QString> sourceCreatedAt;
    std::optional<qint64> displayOrder;
    std::optional<TrashOwner> owner;
    std::optional<TrashOwner> deletedByUser;
    std::optional<PermissionInfo> permissionInfo;
    std::optional<TrashDocument> document;
    std::optional<TrashFolder> folder;
    QList<Tag> tags;
    std::optional<bool> isKnowledgeShared;
    KESTRUM_JSON_RECORD(TrashItem)

    bool isFolder() const { return mimeType == u"folder"; }
    // The document's or the folder's grants hold an "owner" permission: the
    // user may restore the entry or delete it for good.
    bool hasOwnerPermission() const;
    // Who deleted the entry; the owner when the deleting user is not named.
    QString deletedByName() const;
    QString deletedByAvatar() const;

    QString idText() const { return id.value_or(QString()); }
    QString originalFilenameText() const { return originalFilename.value_or(QString()); }
    QString mimeTypeText() const { return mimeType.value_or(QString()); }
    QString sourceTypeText() const { return sourceType.value_or(QString()); }
    QVariant fileSizeValue() const { return fileSize ? QVariant(*fileSize) : QVariant(); }
    QString deletedAtText() const { return deletedAt.value_or(QString()); }
    bool knowledgeShared() const { return isKnowledgeShared.value_or(false); }
    QVariantList tagValues() const;
};

using TrashListResponse = PagedResponse<TrashItem>;
extern template struct PagedResponse<TrashItem>;

// How many knowledge entries, documents and folders a call restored.
struct RestoredCounts {
    std::optional<qint64> knowledgeItems;
    std::optional<qint64> documents;
    std::optional<qint64> folders;
    KESTRUM_JSON_RECORD(RestoredCounts)
};

// How many knowledge entries, documents and folders a call deleted.
struct DeletedCounts : RestoredCounts {
    KESTRUM_JSON_RECORD(DeletedCounts)
};

struct RestoreData {
    std::optional<bool> success;
    std::optional<RestoredCounts> restored;
    KESTRUM_JSON_RECORD(RestoreData)
};

struct DeleteData {
    std::optional<bool> success;
    std::optional<DeletedCounts> deleted;
    QStringList failedAIServiceDeletes;
    KESTRUM_JSON_RECORD(DeleteData)
};

struct TrashRestoreResponse {
    std::optional<RestoreData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(TrashRestoreResponse)

    // Restored exactly when the answer has data whose success is true.
    bool succeeded() const { return data && data->success == true; }
};

struct TrashDeleteResponse {
    std::optional<DeleteData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(TrashDeleteResponse)

    // Deleted exactly when the answer has data whose success is true.
    bool succeeded() const { return data && data->success == true; }
};

TrashListResponse trashListResponseFromJson(const json::BodyText &body);
TrashRestoreResponse trashRestoreResponseFromJson(const json::BodyText &body);
TrashDeleteResponse trashDeleteResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
