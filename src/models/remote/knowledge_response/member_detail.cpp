/*
 * Ties a group member's fields to their JSON keys and decodes a page of such members from a
 * response body.
 */
#include "models/remote/knowledge_response/member_detail.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {
// Matches the header's extern template; without this one instantiation, users of the page type
// would not link.
template struct PagedResponse<group_knowledge::MemberDetail>;
}

namespace kestrum::models::group_knowledge {

KESTRUM_JSON_FIELDS(MemberDetail,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email),
    field("avatar", &Self::avatar),
    field("role", &Self::role),
    field("joinDate", &Self::joinDate))

ListMemberResponse listMemberResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListMemberResponse>(body);
}

} // namespace kestrum::models::group_knowledge
