/*
 * Decodes a workspace list from a JSON body, with the "data" key filling the record's one field.
 */
#include "models/remote/workspace_response/workspace_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(WorkspaceResponse,
    field("data", &Self::data))

WorkspaceResponse workspaceResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<WorkspaceResponse>(body);
}

} // namespace kestrum::models
