#include "models/remote/knowledge_request/search_result_knowledge_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SearchResultKnowledgeRequest,
    field("keyword", &Self::keyword, omitEmpty),
    field("type", &Self::type, omitUnset),
    field("sourceType", &Self::sourceType, omitUnset),
    field("fileExtension", &Self::fileExtension, omitUnset),
    field("tagsIds", &Self::tagsIds, omitUnset),
    field("startDate", &Self::startDate, omitUnset),
    field("endDate", &Self::endDate, omitUnset),
    field("page", &Self::page),
    field("take", &Self::take),
    field("sort", &Self::sort, omitUnset),
    field("order", &Self::order, omitUnset))

} // namespace kestrum::models
