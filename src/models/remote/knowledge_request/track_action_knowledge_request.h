#pragma once

// Records that the user opened a document: actionType "view", entityType
// "document" and the document's identifier.

#include "core/json_record_fwd.h"

namespace kestrum::models {

struct TrackActionKnowledgeRequest {
    QString entityId;
    QString actionType;
    QString entityType;
    KESTRUM_JSON_RECORD(TrackActionKnowledgeRequest)

    static TrackActionKnowledgeRequest viewDocument(const QString &documentId)
    {
        return {.entityId = documentId, .actionType = QStringLiteral("view"), .entityType = QStringLiteral("document")};
    }
};

} // namespace kestrum::models
