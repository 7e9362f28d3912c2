#pragma once

// The outcome of an upload batch, one entry per file in the batch's order.
// Built by the knowledge state from the upload results, never by the service.

#include "core/json_record_fwd.h"

#include <QList>

#include <optional>

namespace kestrum::models {

// Status and file name always; the other keys only when set.
struct KnowledgeUploadDataResponse {
    QString status; // "allowed" for a stored file, "rejected" for one that was not stored
    QString filename;
    std::optional<QString> docId; // allowed: the new document
    std::optional<bool> ragFlag; // allowed: the document goes to AI processing
    std::optional<QString> knowledgeId; // allowed: the new knowledge item
    std::optional<QString> reason; // rejected: why ("cancelled", ...)
    KESTRUM_JSON_RECORD(KnowledgeUploadDataResponse)
};

struct ListKnowledgeUploadResponse {
    QList<KnowledgeUploadDataResponse> data;
    KESTRUM_JSON_RECORD(ListKnowledgeUploadResponse)
};

} // namespace kestrum::models
