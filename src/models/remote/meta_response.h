#pragma once

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

// The paging record under "meta" of a paged list answer. `page` and `take` are
// the page number (from 1) and page size of the answer, `total` the number of
// items of the whole list, `prev` and `next` the neighbouring page numbers
// (absent, or 0, where there is none).
struct MetaResponse {
    std::optional<qint64> page;
    std::optional<qint64> take;
    std::optional<qint64> total;
    std::optional<qint64> prev;
    std::optional<qint64> next;
    KESTRUM_JSON_RECORD(MetaResponse)
};

} // namespace kestrum::models
