#include "models/remote/audit_log_response/audit_log_distribution_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ActionDistribution,
    field("action", &Self::action),
    field("count", &Self::count),
    field("percentage", &Self::percentage))

KESTRUM_JSON_FIELDS(ResourceDistribution,
    field("resourceType", &Self::resourceType),
    field("total", &Self::total),
    field("percentage", &Self::percentage),
    field("actions", &Self::actions))

KESTRUM_JSON_FIELDS(AuditLogDistributionResponse,
    field("data", &Self::data),
    field("status", &Self::status))

AuditLogDistributionResponse auditLogDistributionResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AuditLogDistributionResponse>(body);
}

} // namespace kestrum::models
