#include "models/remote/knowledge_request/share_knowledge_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ShareWithMeRequest,
    field("keyword", &Self::keyword, omitUnset),
    field("fileExtension", &Self::fileExtension, omitUnset),
    field("tagsIds", &Self::tagsIds, omitUnset),
    field("startDate", &Self::startDate, omitUnset),
    field("endDate", &Self::endDate, omitUnset),
    field("page", &Self::page),
    field("take", &Self::take),
    field("sort", &Self::sort),
    field("order", &Self::order))

KESTRUM_JSON_FIELDS(ListAccessShareRequest,
    field("knowledgeIds", &Self::knowledgeIds))

KESTRUM_JSON_FIELDS(GetShareKnowledgePermissionsRequest,
    field("knowledgeIds", &Self::knowledgeIds))

KESTRUM_JSON_FIELDS(ListUserShareKnowledgeRequest,
    field("page", &Self::page),
    field("take", &Self::take),
    field("keyword", &Self::keyword, omitEmpty))

} // namespace kestrum::models
