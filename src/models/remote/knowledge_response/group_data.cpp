/*
 * Decodes the paged list of member groups and builds the same records from workspace-member data.
 * The field tables drive the decoding, while forMember and fromGroupResponse fill records by hand
 * from optional values, turning absent ones into empty text.
 */
#include "models/remote/knowledge_response/group_data.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {
// Pairs with the extern template declaration in the header: users of the header rely on this one
// instantiation, and the link would fail without it.
template struct PagedResponse<group_knowledge::GroupData>;
}

namespace kestrum::models::group_knowledge {

KESTRUM_JSON_FIELDS(UserInfo,
    field("id", &Self::id),
    field("name", &Self::name),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(GroupMember,
    field("id", &Self::id),
    field("groupId", &Self::groupId),
    field("userId", &Self::userId),
    field("role", &Self::role),
    field("addedBy", &Self::addedBy),
    field("user", &Self::user))

KESTRUM_JSON_FIELDS(GroupData,
    field("id", &Self::id),
    field("orgId", &Self::orgId),
    field("name", &Self::name),
    field("description", &Self::description),
    field("metadata", &Self::metadata),
    field("createdAt", &Self::createdAt),
    field("updatedAt", &Self::updatedAt),
    field("createdBy", &Self::createdBy),
    field("members", &Self::members),
    field("createdByUser", &Self::createdByUser))

GroupMember GroupMember::forMember(const QString &groupId, const MembersResponse &member)
{
    // Taken once because it goes both into userId and into the nested user, which must name the
    // same person; empty when the member has no identifier.
    const QString userId = member.id.value_or(QString());
    return {.id = QString(),
            .groupId = groupId,
            .userId = userId,
            .role = QStringLiteral("member"),
            .addedBy = std::nullopt,
            .user = UserInfo{.id = userId, .name = member.name.value_or(QString()), .avatar = member.avatar}};
}

GroupData GroupData::fromGroupResponse(const GroupResponse &group)
{
    // Members not named here keep their defaults, so the result has no members and memberCount()
    // is 0 until the full group is loaded.
    return {.id = group.id.value_or(QString()),
            .name = group.name.value_or(QString()),
            .description = group.description.value_or(QString())};
}

ListGroupResponse listGroupResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListGroupResponse>(body);
}

} // namespace kestrum::models::group_knowledge
