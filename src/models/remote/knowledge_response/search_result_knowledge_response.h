#pragma once

// The hits of a knowledge search: entries with their place in the folder tree
// (a chain of breadcrumbs), the user's permission on them, their original path
// and display order; and the paged search answer.

#include "core/json_date_time.h"
#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/paged_response.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// One folder of the chain that holds a hit.
struct LocationBreadcrumb {
    QString id; // folder identifier
    QString knowledgeId; // knowledge identifier of the folder
    QString name;
    QString path;
    std::optional<QString> parentId;
    KESTRUM_JSON_RECORD(LocationBreadcrumb)
};

struct SearchResultKnowledgeDataResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString folderId READ folderIdText)
    Q_PROPERTY(QString originalFilename MEMBER originalFilename)
    Q_PROPERTY(QString mimeType MEMBER mimeType)
    Q_PROPERTY(bool isFolder READ isFolder)
    Q_PROPERTY(QVariant fileSize READ fileSizeValue)
    Q_PROPERTY(QString sourceType MEMBER sourceType)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(QDateTime updatedAt READ updatedAtValue)
    Q_PROPERTY(kestrum::models::Owner owner MEMBER owner)
    Q_PROPERTY(QVariantList tags READ tagValues)
    Q_PROPERTY(QString permissionType MEMBER permissionType)
    Q_PROPERTY(bool canDelete MEMBER canDelete)
    Q_PROPERTY(bool isKnowledgeShared MEMBER isKnowledgeShared)

public:
    QString id;
    QString orgId;
    QString itemId; // the underlying item
    std::optional<QString> folderId; // for a folder hit the folder itself
    QString originalFilename;
    std::optional<QString> description;
    std::optional<QString> parentId;
    QString mimeType; // "folder" marks a folder hit
    std::optional<qint64> fileSize;
    QString sourceType;
    std::optional<QString> status;
    std::optional<QString> storagePath;
    std::optional<QString> path;
    std::optional<qint64> level;
    std::optional<QString> ownerId;
    std::optional<QString> documentId;
    json::DateTime createdAt; // null when not sent
    json::DateTime updatedAt;
    json::DateTime sourceCreatedAt;
    std::optional<json::DateTime> deletedAt;
    std::optional<QString> deletedBy;
    QString createdBy;
    std::optional<QString> originalPath; // path before a move or deletion
    qint64 displayOrder = 0;
    Owner owner; // required to be complete
    QList<Tag> tags;
    std::optional<Document> document;
    std::optional<Folder> folder;
    bool ragFlag = false; // read, never written
    QList<LocationBreadcrumb> location; // outermost folder first
    QString permissionType; // the user's permission word on the hit
    bool canDelete = false;
    bool isKnowledgeShared = false;
    KESTRUM_JSON_RECORD(SearchResultKnowledgeDataResponse)

    // The hit as a list entry, for the actions written for list entries.
    // Never deletable: the list entry's canDelete is false whatever the hit says.
    KnowledgeDataResponse toKnowledgeDataResponse() const;

    bool isFolder() const { return mimeType == u"folder"; }
    QString folderIdText() const { return folderId.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
    QVariant fileSizeValue() const { return fileSize ? QVariant(*fileSize) : QVariant(); }
    QDateTime updatedAtValue() const { return updatedAt.toQDateTime(); }
    QVariantList tagValues() const;
};

using SearchResultKnowledgeResponse = PagedResponse<SearchResultKnowledgeDataResponse>;
extern template struct PagedResponse<SearchResultKnowledgeDataResponse>;

SearchResultKnowledgeResponse searchResultKnowledgeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
