#include "models/remote/knowledge_request/retry_rag_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(RetryRagRequest,
    field("documentIds", &Self::documentIds))

} // namespace kestrum::models
