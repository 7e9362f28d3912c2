#pragma once

// The roles of the workspace. A role's `name` uses the same words as a
// member's "userRole" ("owner", "admin", "member").

#include "core/json_record_fwd.h"
#include "models/remote/paged_response.h"

#include <QList>

#include <optional>

namespace kestrum::models {

struct RoleListResponse {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> description;
    KESTRUM_JSON_RECORD(RoleListResponse)
};

using ListRolesResponse = DataListResponse<RoleListResponse>;
extern template struct DataListResponse<RoleListResponse>;

ListRolesResponse listRolesResponseFromJson(const json::BodyText &body);
// The same answer, handing back only its roles.
QList<RoleListResponse> roleResponseListFromJson(const json::BodyText &body);

} // namespace kestrum::models
