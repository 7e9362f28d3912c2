#pragma once

// Adding a canvas to the knowledge base: the request body and the answer.

#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// "title" and "storagePath" always; "conversationId" and "folderId" when set.
struct CanvasAddToKnowledgeV2Request {
    QString title;
    QString storagePath; // returned with the upload address
    std::optional<QString> conversationId;
    std::optional<QString> folderId; // the knowledge folder to place the document in
    KESTRUM_JSON_RECORD(CanvasAddToKnowledgeV2Request)
};

struct CanvasAddToKnowledgeData {
    std::optional<QString> documentId;
    std::optional<QString> knowledgeId;
    KESTRUM_JSON_RECORD(CanvasAddToKnowledgeData)
};

struct CanvasAddToKnowledgeResponse {
    bool status = false;
    std::optional<CanvasAddToKnowledgeData> data;
    KESTRUM_JSON_RECORD(CanvasAddToKnowledgeResponse)
};

CanvasAddToKnowledgeResponse canvasAddToKnowledgeResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
