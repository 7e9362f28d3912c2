#pragma once

// One entry of a workspace's knowledge base as the knowledge list returns it:
// a file (a document) or a folder, with its owner, tags and permissions; and
// the paged knowledge list.

#include "core/json_date_time.h"
#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"
#include "models/remote/paged_response.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// The owner of a knowledge entry. An entry without a complete owner fails
// the decode of the whole answer.
struct Owner {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString avatar READ avatarText)

public:
    QString id; // required
    QString name; // required
    QString email; // required
    std::optional<QString> avatar; // picture address
    KESTRUM_JSON_RECORD(Owner)

    QString avatarText() const { return avatar.value_or(QString()); }
};

// A tag on a knowledge entry.
struct Tag {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString colorCode MEMBER colorCode)

public:
    QString id;
    QString name;
    QString colorCode; // as the service sends it
    KESTRUM_JSON_RECORD(Tag)

    // The tag as the tag dialogs take it: no item count, no creation date.
    TagData toTagData() const;
};

// The permission and count records of a knowledge entry, apart from the
// like-named records of the folder list and the trash.
namespace list_knowledge {

struct FolderCount {
    qint64 folderPermissions = 0; // permission entries of the folder
    qint64 children = 0; // entries inside the folder
    KESTRUM_JSON_RECORD(FolderCount)
};

struct FolderPermission {
    QString id;
    QString permissionType; // "viewer", "editor", "owner"
    QString entityType; // "user", "group", "organization"
    QString entityId;
    KESTRUM_JSON_RECORD(FolderPermission)
};

// Every key is required.
struct DocumentPermission {
    QString id;
    QString permissionType;
    QString entityType;
    QString entityId;
    KESTRUM_JSON_RECORD(DocumentPermission)
};

} // namespace list_knowledge

// The folder details of a folder entry.
struct Folder {
    QString id;
    list_knowledge::FolderCount count; // "_count"; zero counts when not sent
    QList<list_knowledge::FolderPermission> folderPermissions;
    KESTRUM_JSON_RECORD(Folder)
};

// The document details of a file entry.
struct Document {
    std::optional<QString> description;
    QList<list_knowledge::DocumentPermission> documentPermissions;
    std::optional<QString> memo; // a note on the processing status
    KESTRUM_JSON_RECORD(Document)
};

struct KnowledgeDataResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString folderId READ folderIdText)
    Q_PROPERTY(QString originalFilename MEMBER originalFilename)
    Q_PROPERTY(QString description READ descriptionText)
    Q_PROPERTY(QString mimeType MEMBER mimeType)
    Q_PROPERTY(bool isFolder READ isFolder)
    Q_PROPERTY(QVariant fileSize READ fileSizeValue)
    Q_PROPERTY(QString sourceType MEMBER sourceType)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString documentId MEMBER documentId)
    Q_PROPERTY(QDateTime createdAt READ createdAtValue)
    Q_PROPERTY(QDateTime updatedAt READ updatedAtValue)
    Q_PROPERTY(QDateTime sourceCreatedAt READ sourceCreatedAtValue)
    Q_PROPERTY(kestrum::models::Owner owner MEMBER owner)
    Q_PROPERTY(QVariantList tags READ tagValues)
    Q_PROPERTY(bool isKnowledgeShared MEMBER isKnowledgeShared)
    Q_PROPERTY(bool canDelete MEMBER canDelete)
    Q_PROPERTY(bool ragFlag MEMBER ragFlag)
    Q_PROPERTY(bool needsReview READ needsReview)

public:
    QString id;
    QString orgId;
    std::optional<QString> folderId; // the holding folder; for a folder entry the folder itself
    QString originalFilename; // the name shown
    std::optional<QString> description;
    QString mimeType; // "folder" marks a folder entry
    std::optional<qint64> fileSize; // bytes
    QString sourceType; // "upload", "canvas", "folder", ...
    QString status; // processing status text ("active", "in_queue", ...)
    QString storagePath;
    std::optional<QString> path;
    std::optional<qint64> level;
    std::optional<QString> ownerId;
    json::DateTime createdAt; // null when not sent
    json::DateTime updatedAt; // null when not sent
    json::DateTime sourceCreatedAt; // null when not sent
    std::optional<json::DateTime> deletedAt;
    QString createdBy;
    QString documentId;
    std::optional<Document> document;
    Owner owner; // required to be complete
    QList<Tag> tags;
    bool isKnowledgeShared = false;
    std::optional<Folder> folder;
    bool canDelete = false;
    bool ragFlag = false; // read together with status for the AI-processing state
    std::optional<QString> reviewStatus; // "needs_review" for a possible duplicate
    KESTRUM_JSON_RECORD(KnowledgeDataResponse)

    bool isFolder() const { return mimeType == u"folder"; }
    bool needsReview() const { return reviewStatus == u"needs_review"; }

    QString folderIdText() const { return folderId.value_or(QString()); }
    QString descriptionText() const { return description.value_or(QString()); }
    QVariant fileSizeValue() const { return fileSize ? QVariant(*fileSize) : QVariant(); }
    QDateTime createdAtValue() const { return createdAt.toQDateTime(); }
    QDateTime updatedAtValue() const { return updatedAt.toQDateTime(); }
    QDateTime sourceCreatedAtValue() const { return sourceCreatedAt.toQDateTime(); }
    QVariantList tagValues() const;
};

} // namespace kestrum::models

// Every member moves by its bytes (Qt's texts and lists, optionals of them,
// plain values): a folder's list of thousands grows by reallocating its
// block, where moving each entry of some 800 bytes into new memory cost as
// much as decoding the page.
Q_DECLARE_TYPEINFO(kestrum::models::KnowledgeDataResponse, Q_RELOCATABLE_TYPE);

namespace kestrum::models {

using ListKnowledgeResponse = PagedResponse<KnowledgeDataResponse>;
extern template struct PagedResponse<KnowledgeDataResponse>;

ListKnowledgeResponse listKnowledgeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
