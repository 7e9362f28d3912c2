/*
 * Decodes the roles answer and holds the one instantiation of its envelope. The header declares
 * that instantiation extern, and paged_response_fields.h supplies the member definitions it needs.
 */
#include "models/remote/role_response/list_roles_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(RoleListResponse,
    field("id", &Self::id),
    field("name", &Self::name),
    field("description", &Self::description))

template struct DataListResponse<RoleListResponse>;

ListRolesResponse listRolesResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListRolesResponse>(body);
}

// An answer without "data" and one with no roles both come back as an empty list.
QList<RoleListResponse> roleResponseListFromJson(const json::BodyText &body)
{
    return listRolesResponseFromJson(body).data;
}

} // namespace kestrum::models
