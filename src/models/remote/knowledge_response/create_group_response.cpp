/*
 * Decodes the answers of four group calls from two record shapes: create, update and member change
 * share one response type through aliases, while delete has its own.
 */
#include "models/remote/knowledge_response/create_group_response.h"

#include "core/json_record.h"

namespace kestrum::models::group_knowledge {

KESTRUM_JSON_FIELDS(CreatedGroupData,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("name", &Self::name),
    field("description", &Self::description),
    field("metadata", &Self::metadata),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("createdBy", &Self::createdBy))

KESTRUM_JSON_FIELDS(CreateGroupResponse,
    field("data", &Self::data, required),
    field("status", &Self::status))

KESTRUM_JSON_FIELDS(DeleteGroupData,
    field("success", &Self::success))

KESTRUM_JSON_FIELDS(DeleteGroupResponse,
    field("data", &Self::data, required),
    field("status", &Self::status))

CreateGroupResponse createGroupResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CreateGroupResponse>(body);
}

// The type is an alias of CreateGroupResponse, so a change to that field table also changes how
// updates and member changes are read.
UpdateGroupResponse updateGroupResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UpdateGroupResponse>(body);
}

UpdateMembersGroupResponse updateMembersGroupResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<UpdateMembersGroupResponse>(body);
}

// Does not judge the outcome: an answer with success false decodes normally, and the caller has to
// check it.
DeleteGroupResponse deleteGroupResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<DeleteGroupResponse>(body);
}

} // namespace kestrum::models::group_knowledge
