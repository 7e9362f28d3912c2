#include "models/remote/knowledge_request/create_group_request.h"

#include "core/json_record.h"

namespace kestrum::models::group_knowledge {

KESTRUM_JSON_FIELDS(ListGroupRequest,
    field("page", &Self::page, required),
    field("take", &Self::take, required),
    field("keyword", &Self::keyword, omitEmpty))

KESTRUM_JSON_FIELDS(ListGroupMemberRequest,
    field("page", &Self::page, required),
    field("take", &Self::take, required),
    field("search", &Self::search, omitEmpty))

KESTRUM_JSON_FIELDS(CreateGroupRequest,
    field("name", &Self::name, required),
    field("description", &Self::description, omitEmpty),
    field("memberIds", &Self::memberIds))

KESTRUM_JSON_FIELDS(UpdateGroupRequest,
    field("name", &Self::name, required),
    field("description", &Self::description, omitUnset))

KESTRUM_JSON_FIELDS(UpdateMembersGroupRequest,
    field("addMemberIds", &Self::addMemberIds),
    field("removeMemberIds", &Self::removeMemberIds))

} // namespace kestrum::models::group_knowledge
