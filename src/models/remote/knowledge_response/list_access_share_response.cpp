/*
 * Decodes and writes the records of who has access to knowledge items. Two records need more than
 * one field table, because some of their keys are read more leniently than a table entry would:
 * these are left out of the read table, picked up by hand in fromJson, and put back in the written
 * table. A key added to either record has to reach both directions.
 */
#include "models/remote/knowledge_response/list_access_share_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(OrganizationPermission,
    field("id", &Self::id, textForm),
    field("permissionType", &Self::permissionType, textForm),
    field("organizationId", &Self::organizationId, textForm),
    field("organizationName", &Self::organizationName, textForm),
    field("organizationLogo", &Self::organizationLogo, textForm))

namespace {

// Leaves out "members", which PermissionDetail::fromJson reads itself.
const auto &permissionDetailReadFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("id", &PermissionDetail::id, textForm),
        field("permissionType", &PermissionDetail::permissionType, textForm),
        field("entityType", &PermissionDetail::entityType, textForm),
        field("entityId", &PermissionDetail::entityId, textForm),
        field("entityName", &PermissionDetail::entityName, textForm),
        field("entityEmail", &PermissionDetail::entityEmail, textForm),
        field("entityAvatar", &PermissionDetail::entityAvatar, textForm),
        field("grantedAt", &PermissionDetail::grantedAt, textForm),
        field("expiresAt", &PermissionDetail::expiresAt, textForm),
    };
    return table;
}

const auto &permissionDetailWrittenFields()
{
    // Builds on the read table, so a key added there is written too; "members" comes last.
    static const auto table =
        std::tuple_cat(permissionDetailReadFields(), std::tuple{json::field("members", &PermissionDetail::members)});
    return table;
}

// Head and tail are split at the place where "permission" belongs in the written order, so that
// both tables can share them.
const auto &knowledgePermissionHead()
{
    using namespace json;
    static const auto table = std::tuple{
        field("knowledgeId", &KnowledgePermissionData::knowledgeId, textForm),
        field("knowledgeType", &KnowledgePermissionData::knowledgeType, textForm),
        field("name", &KnowledgePermissionData::name, textForm),
    };
    return table;
}

const auto &knowledgePermissionTail()
{
    using namespace json;
    // An element of "permissions" that is no object is dropped, whereas the strict "members" list
    // of a permission fails on one.
    static const auto table = std::tuple{
        field("organizationPermission", &KnowledgePermissionData::organizationPermission),
        field("permissions", &KnowledgePermissionData::permissions, skipping),
    };
    return table;
}

// "permission" is read apart: only JSON true counts.
const auto &knowledgePermissionReadFields()
{
    static const auto table = std::tuple_cat(knowledgePermissionHead(), knowledgePermissionTail());
    return table;
}

const auto &knowledgePermissionWrittenFields()
{
    // Puts "permission" back between name and organizationPermission.
    static const auto table =
        std::tuple_cat(knowledgePermissionHead(),
                       std::tuple{json::field("permission", &KnowledgePermissionData::permission)},
                       knowledgePermissionTail());
    return table;
}

} // namespace

PermissionDetail PermissionDetail::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    PermissionDetail out = json::decodeFields<PermissionDetail>(object, at, permissionDetailReadFields());
    // Members are read only from an array; each must then be an object.
    const std::optional<json::Value> members = json::find(object, "members");
    // With "members" absent, null or an object such as {}, the list stays empty and the decode
    // goes on; the extended path places a bad element's error under "members".
    if (members && members->is_array())
        out.members = json::Kind<QList<list_access_share::GroupMember>>::read(*members, json::Path(at, "members"));
    return out;
}

json::Json PermissionDetail::toJson() const
{
    return json::encodeFields(*this, permissionDetailWrittenFields());
}

KnowledgePermissionData KnowledgePermissionData::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    KnowledgePermissionData out =
        json::decodeFields<KnowledgePermissionData>(object, at, knowledgePermissionReadFields());
    const std::optional<json::Value> permission = json::find(object, "permission");
    // The value 1 or the text "true" counts as no permission, and so does a missing key; none of
    // them fails the decode.
    out.permission = permission && permission->is_boolean() && permission->boolean();
    return out;
}

json::Json KnowledgePermissionData::toJson() const
{
    return json::encodeFields(*this, knowledgePermissionWrittenFields());
}

// No skipping here, unlike the shared-with popover's list of the same records: one element that is
// no object fails the whole answer.
KESTRUM_JSON_FIELDS(ListAccessShareResponse,
    field("data", &Self::data, required))

ListAccessShareResponse listAccessShareResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListAccessShareResponse>(body);
}

} // namespace kestrum::models
