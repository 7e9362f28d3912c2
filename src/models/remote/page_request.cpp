/*
 * Ties both paging members to their query keys and marks each one required.
 */
#include "models/remote/page_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(PageRequest,
    field("page", &Self::page, required),
    field("take", &Self::take, required))

} // namespace kestrum::models
