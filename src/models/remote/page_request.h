#pragma once

#include "core/json_record_fwd.h"

namespace kestrum::models {

// The paging part of a list request, sent as the query parameters "page"
// (from 1) and "take"; callers add their own keys to the object.
struct PageRequest {
    qint64 page = 1;
    qint64 take = 0;
    KESTRUM_JSON_RECORD(PageRequest)
};

} // namespace kestrum::models
