#include "models/remote/knowledge_request/add_knowledge_sample_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(AddKnowledgeSampleRequest,
    field("sample_key", &Self::sampleKey))

} // namespace kestrum::models
