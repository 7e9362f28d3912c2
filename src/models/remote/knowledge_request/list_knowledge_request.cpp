#include "models/remote/knowledge_request/list_knowledge_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ListKnowledgeRequest,
    field("type", &Self::type, omitUnset),
    field("keyword", &Self::keyword, omitUnset),
    field("sourceType", &Self::sourceType, omitUnset),
    field("fileTypeGroup", &Self::fileTypeGroup, omitUnset),
    field("parentFolderId", &Self::parentFolderId, omitUnset),
    field("tagsIds", &Self::tagsIds, omitUnset),
    field("startDate", &Self::startDate, omitUnset),
    field("endDate", &Self::endDate, omitUnset),
    field("page", &Self::page),
    field("take", &Self::take),
    field("sort", &Self::sort, omitUnset),
    field("order", &Self::order, omitUnset),
    field("statuses", &Self::statuses, omitUnset))

} // namespace kestrum::models
