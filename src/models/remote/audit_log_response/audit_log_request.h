#pragma once

#include "core/json_record_fwd.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// The query of one page of the audit log. Optional keys are sent only when
// set; "page" (from 1) and "take" always.
struct AuditLogRequest {
    std::optional<QString> resourceType; // a resource text; never the screens' own "all"
    std::optional<QString> startDate; // UTC, ISO 8601 with milliseconds and "Z"
    std::optional<QString> endDate;
    std::optional<QString> keyword; // left out when empty
    qint64 page = 1;
    qint64 take = 10;
    KESTRUM_JSON_RECORD(AuditLogRequest)
};

} // namespace kestrum::models
