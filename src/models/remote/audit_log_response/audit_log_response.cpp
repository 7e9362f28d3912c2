#include "models/remote/audit_log_response/audit_log_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(AuditUser,
    field("id", &Self::id),
    field("name", &Self::name),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(AuditOrganization,
    field("id", &Self::id),
    field("name", &Self::name),
    field("logo", &Self::logo))

KESTRUM_JSON_FIELDS(AuditLogItem,
    field("id", &Self::id),
    field("userId", &Self::userId),
    field("action", &Self::action),
    field("resourceType", &Self::resourceType),
    field("createdAt", &Self::createdAt),
    field("memo", &Self::memo),
    field("user", &Self::user),
    field("organization", &Self::organization))

template struct PagedResponse<AuditLogItem>;

AuditLogResponse auditLogResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<AuditLogResponse>(body);
}

} // namespace kestrum::models
