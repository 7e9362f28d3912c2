/*
 * Ties the paging members to the JSON keys of the same names; none is marked required.
 */
#include "models/remote/meta_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(MetaResponse,
    field("page", &Self::page),
    field("take", &Self::take),
    field("total", &Self::total),
    field("prev", &Self::prev),
    field("next", &Self::next))

} // namespace kestrum::models
