#pragma once

// Documents asked for by identifier (the sources and citations of answers),
// and the preview metadata of a web link. Every key of the compact document
// records is optional; its owner and permission records are declared in this
// module's own scope, apart from those of the document detail.

#include "core/json_record_fwd.h"

#include <QList>

#include <optional>

namespace kestrum::models {

namespace document_list {

struct DocumentOwner {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> avatar;
    KESTRUM_JSON_RECORD(DocumentOwner)
};

struct DocumentPermission {
    std::optional<QString> id;
    std::optional<QString> permissionType;
    std::optional<QString> entityType;
    std::optional<QString> entityId;
    KESTRUM_JSON_RECORD(DocumentPermission)
};

} // namespace document_list

struct DocumentMetadata {
    std::optional<QString> source;
    std::optional<QString> originalDocKey;
    KESTRUM_JSON_RECORD(DocumentMetadata)
};

// A compact document. One built with no values stands for a document that
// was not found.
struct DocumentData {
    std::optional<QString> id;
    std::optional<QString> orgId;
    std::optional<QString> folderId;
    std::optional<QString> name;
    std::optional<QString> originalFilename;
    std::optional<QString> description;
    std::optional<QString> mimeType;
    std::optional<qint64> fileSize;
    std::optional<QString> fileHash;
    std::optional<QString> storageProvider;
    std::optional<QString> storagePath;
    std::optional<QString> s3StoragePath;
    std::optional<DocumentMetadata> metadata;
    std::optional<QString> accessStatus; // none, "allowed", "active" or "accessible": accessible
    std::optional<qint64> version;
    std::optional<QString> parentDocumentId;
    std::optional<QString> createdAt; // date text as sent
    std::optional<QString> updatedAt;
    std::optional<QString> createdBy;
    std::optional<QString> ownerId;
    std::optional<QString> deletedAt;
    QList<document_list::DocumentPermission> documentPermissions;
    std::optional<document_list::DocumentOwner> owner;
    KESTRUM_JSON_RECORD(DocumentData)
};

struct DocumentResponse {
    QList<DocumentData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(DocumentResponse)
};

struct LinkPreviewResponse {
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> image; // picture address; not shown
    KESTRUM_JSON_RECORD(LinkPreviewResponse)
};

DocumentResponse documentResponseFromJson(const json::BodyText &body);
LinkPreviewResponse linkPreviewResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
