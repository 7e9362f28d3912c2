#include "models/remote/knowledge_request/knowledge_suggestions_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(KnowledgeSuggestionsRequest,
    field("folderLimit", &Self::folderLimit),
    field("documentLimit", &Self::documentLimit),
    field("keyword", &Self::keyword, omitEmpty))

} // namespace kestrum::models
