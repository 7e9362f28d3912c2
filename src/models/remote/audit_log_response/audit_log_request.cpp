#include "models/remote/audit_log_response/audit_log_request.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(AuditLogRequest,
    field("resourceType", &Self::resourceType, omitUnset),
    field("startDate", &Self::startDate, omitUnset),
    field("endDate", &Self::endDate, omitUnset),
    field("keyword", &Self::keyword, omitEmpty),
    field("page", &Self::page),
    field("take", &Self::take))

} // namespace kestrum::models
