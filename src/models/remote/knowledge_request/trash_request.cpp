/*
 * Binds the members of the two trash requests to their JSON keys, one field table for each
 * request.
 */
#include "models/remote/knowledge_request/trash_request.h"

#include "core/json_record.h"

namespace kestrum::models {

// An unset filter leaves its key out, while take and page go out even at their defaults, 0 and 1.
KESTRUM_JSON_FIELDS(TrashListRequest,
    field("take", &Self::take),
    field("page", &Self::page),
    field("keyword", &Self::keyword, omitUnset),
    field("fileTypeGroup", &Self::fileTypeGroup, omitUnset),
    field("startDate", &Self::startDate, omitUnset),
    field("endDate", &Self::endDate, omitUnset),
    field("sourceType", &Self::sourceType, omitUnset),
    field("tagIds", &Self::tagIds, omitUnset))

KESTRUM_JSON_FIELDS(TrashActionRequest,
    field("knowledgeIds", &Self::knowledgeIds),
    field("isDeleteAll", &Self::isDeleteAll, omitUnset))

} // namespace kestrum::models
