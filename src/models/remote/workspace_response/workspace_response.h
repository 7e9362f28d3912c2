#pragma once

#include "core/json_record_fwd.h"
#include "models/remote/auth_response/org_invite_response.h"

#include <QList>

namespace kestrum::models {

// The user's own or invited workspaces: {"data": [workspace, ...]}.
struct WorkspaceResponse {
    QList<OrgInviteResponse> data;
    KESTRUM_JSON_RECORD(WorkspaceResponse)
};

WorkspaceResponse workspaceResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
