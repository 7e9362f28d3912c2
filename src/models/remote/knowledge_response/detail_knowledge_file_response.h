#pragma once

// The full record of one document, as the document-detail call returns it.
// Its owner and permission records are declared in this module's own scope,
// apart from the compact forms of the list-by-identifiers answer.

#include "core/held_json.h"
#include "core/json_record_fwd.h"

#include <QList>

#include <optional>

namespace kestrum::models {

namespace detail_knowledge_file {

// Missing texts read as the empty text.
struct DocumentOwner {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar; // picture address
    KESTRUM_JSON_RECORD(DocumentOwner)
};

struct DocumentPermission {
    QString id;
    QString permissionType;
    QString entityType;
    QString entityId;
    KESTRUM_JSON_RECORD(DocumentPermission)
};

} // namespace detail_knowledge_file

struct DocumentDetailData {
    QString id;
    QString orgId;
    std::optional<QString> folderId;
    QString name; // stored name
    QString originalFilename; // name shown
    std::optional<QString> description;
    QString mimeType;
    qint64 fileSize = 0;
    QString fileHash;
    QString storageProvider;
    QString storagePath;
    std::optional<QString> extId;
    json::HeldJson metadata; // kept as sent, any JSON value; null when not sent
    QString status; // processing status text
    qint64 version = 1;
    std::optional<QString> parentDocumentId;
    std::optional<QString> syncId;
    QString createdAt; // date text as sent
    QString updatedAt; // date text as sent
    QString extUpdatedAt; // date text as sent
    std::optional<QString> deletedAt; // date text as sent
    QString createdBy;
    QString ownerId;
    std::optional<QString> memo;
    QString sourceType; // "canvas" for a canvas
    std::optional<QString> sampleKey;
    QList<detail_knowledge_file::DocumentPermission> documentPermissions;
    detail_knowledge_file::DocumentOwner owner; // empty texts when not sent
    QString fileUrl; // where the file is fetched for preview, download and attachment
    KESTRUM_JSON_RECORD(DocumentDetailData)
};

// "data" is required.
struct DocumentDetailResponse {
    bool status = false;
    DocumentDetailData data;
    KESTRUM_JSON_RECORD(DocumentDetailResponse)
};

DocumentDetailResponse documentDetailResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
