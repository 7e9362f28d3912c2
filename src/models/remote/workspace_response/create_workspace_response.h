#pragma once

#include "core/json_record_fwd.h"
#include "models/remote/auth_response/org_invite_response.h"

#include <optional>

namespace kestrum::models {

// The workspace returned when one is created, edited or joined. No "status".
struct CreateWorkspaceResponse {
    std::optional<OrgInviteResponse> data;
    KESTRUM_JSON_RECORD(CreateWorkspaceResponse)
};

CreateWorkspaceResponse createWorkspaceResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
