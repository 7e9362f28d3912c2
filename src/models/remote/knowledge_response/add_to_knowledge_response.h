#pragma once

// The knowledge item created when a document exported by an agent answer is
// added to the knowledge base.

#include "core/json_date_time.h"
#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

// Dates are read leniently: absent, null or a text that is no date-time gives
// none (a value that is not a text still fails the decode).
struct AddToKnowledgeData {
    QString id; // the new knowledge item
    QString orgId;
    QString itemId;
    QString originalFilename;
    std::optional<QString> description;
    std::optional<QString> parentId;
    qint64 fileSize = 0;
    QString mimeType;
    QString sourceType;
    QString storagePath;
    QString status;
    std::optional<QString> path;
    qint64 level = 0;
    QString ownerId;
    QString documentId;
    std::optional<QString> folderId;
    QString userId;
    std::optional<json::DateTime> createdAt;
    std::optional<json::DateTime> updatedAt;
    QString createdBy;
    std::optional<json::DateTime> deletedAt;
    std::optional<QString> deletedBy;
    std::optional<QString> originalPath;
    std::optional<json::DateTime> sourceCreatedAt;
    std::optional<qint64> displayOrder;
    bool ragFlag = false; // the item goes to AI processing
    KESTRUM_JSON_RECORD(AddToKnowledgeData)
};

struct AddToKnowledgeResponse {
    AddToKnowledgeData data; // decoded from {} when not sent
    bool status = false;
    KESTRUM_JSON_RECORD(AddToKnowledgeResponse)

    // The service confirmed the addition and named the new item. An answer
    // with a false status, or without an item, is not an addition.
    bool succeeded() const { return status && !data.id.isEmpty(); }
};

AddToKnowledgeResponse addToKnowledgeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
