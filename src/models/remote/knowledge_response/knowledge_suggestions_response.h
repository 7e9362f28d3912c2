#pragma once

// Knowledge suggestions: documents and folders, both read from the object
// under "data" (absent or null: both empty).

#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QList>

namespace kestrum::models {

struct KnowledgeSuggestionsResponse {
    QList<KnowledgeDataResponse> documents;
    QList<KnowledgeDataResponse> folders;
    KESTRUM_JSON_RECORD(KnowledgeSuggestionsResponse)
};

KnowledgeSuggestionsResponse knowledgeSuggestionsResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
