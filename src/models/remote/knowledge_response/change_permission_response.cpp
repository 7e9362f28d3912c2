/*
 * Decodes the answer of a permission change; the outer data object is required, while the inner
 * flag, also keyed data, may be missing.
 */
#include "models/remote/knowledge_response/change_permission_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// The default of true keeps succeeded() from turning false just because the flag was left out.
KESTRUM_JSON_FIELDS(ChangePermissionData,
    field("data", &Self::data, orDefault(true)),
    field("permission", &Self::permission),
    field("shareToken", &Self::shareToken, omitUnset),
    field("shareUrl", &Self::shareUrl, omitUnset))

KESTRUM_JSON_FIELDS(ChangePermissionResponse,
    field("status", &Self::status),
    field("data", &Self::data, required))

ChangePermissionResponse changePermissionResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ChangePermissionResponse>(body);
}

} // namespace kestrum::models
