/*
 * Sorts the mixed entities of a share search into a group list and a member list, and merges them
 * back when writing. Reading looks at each entity's type first and then hands the entity to the
 * matching record, whose own key table knows nothing of "type". Writing puts the type back between
 * the two halves of that table. A round trip therefore keeps the records of both kinds but not
 * their interleaving.
 */
#include "models/remote/knowledge_response/list_knowledge_user_share_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

using ShareGroup = list_knowledge_user_share::GroupData;

// The keys written before "type". The table is split here only for the writer; the reader joins
// both halves again.
const auto &groupHead()
{
    static const auto table = std::tuple{json::field("id", &ShareGroup::id), json::field("name", &ShareGroup::name),
                                         json::field("avatar", &ShareGroup::avatar)};
    return table;
}

const auto &groupTail()
{
    static const auto table = std::tuple{json::field("memberCount", &ShareGroup::memberCount),
                                         json::field("isShared", &ShareGroup::isShared)};
    return table;
}

const auto &memberHead()
{
    static const auto table = std::tuple{json::field("id", &MemberData::id), json::field("name", &MemberData::name),
                                         json::field("avatar", &MemberData::avatar),
                                         json::field("email", &MemberData::email)};
    return table;
}

const auto &memberTail()
{
    static const auto table = std::tuple{json::field("isShared", &MemberData::isShared)};
    return table;
}

// The head keys, then "type", then the tail keys.
template <class R, class Head, class Tail>
json::Json writeTyped(const R &record, const Head &head, const char *type, const Tail &tail)
{
    // Assignment by key keeps a single entry per name, so a tail key that equals a head key or
    // "type" would replace the earlier value. Keep the two halves disjoint.
    json::Json out = json::encodeFields(record, head);
    out["type"] = type;
    const json::Json rest = json::encodeFields(record, tail);
    for (const auto &item : rest.items())
        out[item.key()] = item.value();
    return out;
}

} // namespace

namespace list_knowledge_user_share {

GroupData GroupData::fromJson(const json::Value &object, const json::Path &at)
{
    // Joined once, on the first call; the halves are function-local statics too, so they exist by
    // then. "type" is not among the keys, so the caller must have picked this record already.
    static const auto table = std::tuple_cat(groupHead(), groupTail());
    return json::decodeFields<GroupData>(object, at, table);
}

json::Json GroupData::toJson() const
{
    // A group with 3 members gets "type": "group" after "avatar" and before "memberCount": 3.
    return writeTyped(*this, groupHead(), "group", groupTail());
}

} // namespace list_knowledge_user_share

MemberData MemberData::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    static const auto table = std::tuple_cat(memberHead(), memberTail());
    return json::decodeFields<MemberData>(object, at, table);
}

json::Json MemberData::toJson() const
{
    return writeTyped(*this, memberHead(), "user", memberTail());
}

// This form keeps the two lists under separate keys. The search answer below does not go through
// it: it fills and reads the lists directly.
KESTRUM_JSON_FIELDS(ShareSearchData,
    field("groups", &Self::groups),
    field("members", &Self::members))

ListUserShareKnowledgeResponse ListUserShareKnowledgeResponse::fromJson(const json::Value &viewed,
                                                                        const json::Path &at)
{
    const json::Value &object = viewed;
    // The lookups below need an object, so this relies on failKind not returning.
    if (!object.is_object())
        json::failKind(at, "object", object);
    ListUserShareKnowledgeResponse out;

    // Read before "data", because the early returns below hand back what has been read so far: an
    // answer with a status and no data keeps its status and has empty lists.
    const std::optional<json::Value> status = json::find(object, "status");
    if (status && !status->is_null())
        out.status = json::Kind<bool>::read(*status, json::Path(at, "status"));

    const std::optional<json::Value> data = json::find(object, "data");
    if (!data || data->is_null())
        return out;
    // The path grows with each level, so an error names the exact place of the bad value.
    const json::Path dataAt(at, "data");
    if (!data->is_object())
        json::failKind(dataAt, "object", *data);
    const std::optional<json::Value> entities = json::find(*data, "entities");
    if (!entities || entities->is_null())
        return out;
    const json::Path entitiesAt(dataAt, "entities");
    if (!entities->is_array())
        json::failKind(entitiesAt, "array", *entities);

    // Counts every element, also those left out: with a group, an unknown type and a user, the
    // user is still reported at index 2.
    qsizetype index = 0;
    for (const json::Value entity : *entities) {
        const json::Path entityAt(entitiesAt, index++);
        if (!entity.is_object())
            json::failKind(entityAt, "object", entity);
        // Stays in force when "type" is absent or null; a type that is present must be text.
        QString type = QStringLiteral("user");
        const std::optional<json::Value> typeValue = json::find(entity, "type");
        if (typeValue && !typeValue->is_null())
            type = json::Kind<QString>::read(*typeValue, json::Path(entityAt, "type"));
        if (type == u"group")
            out.data.groups.append(ShareGroup::fromJson(entity, entityAt));
        else if (type == u"user")
            out.data.members.append(MemberData::fromJson(entity, entityAt));
    }
    return out;
}

json::Json ListUserShareKnowledgeResponse::toJson() const
{
    // Groups go first, then members, each list in its own order: a user A followed by a group B in
    // the answer is written as B, A.
    json::Json entities = json::Json::array();
    for (const ShareGroup &group : data.groups)
        entities.push_back(group.toJson());
    for (const MemberData &member : data.members)
        entities.push_back(member.toJson());
    json::Json out = json::Json::object();
    out["data"] = json::Json{{"entities", std::move(entities)}};
    // The key is written even when no status is held, then as null, which reads back as none.
    out["status"] = status ? json::Json(*status) : json::Json(nullptr);
    return out;
}

ListUserShareKnowledgeResponse listUserShareKnowledgeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListUserShareKnowledgeResponse>(body);
}

} // namespace kestrum::models
