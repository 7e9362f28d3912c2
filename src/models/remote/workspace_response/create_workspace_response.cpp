/*
 * Decodes the answer to a workspace change into one optional workspace, read by the fields of
 * OrgInviteResponse.
 */
#include "models/remote/workspace_response/create_workspace_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CreateWorkspaceResponse,
    field("data", &Self::data))

CreateWorkspaceResponse createWorkspaceResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CreateWorkspaceResponse>(body);
}

} // namespace kestrum::models
