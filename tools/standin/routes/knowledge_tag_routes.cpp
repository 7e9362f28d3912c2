/*
 * Serves the HTTP routes for a workspace's knowledge tags and member groups, with tags, groups and
 * drive items held as Json arrays that the handlers read and change in place. A request is first
 * narrowed to the caller's workspace, by a filter on orgId or by tagOf and groupOf, then its body
 * is checked, then the arrays are changed and a reply is built by one of the Json helpers. Items
 * carry their own copies of a tag's name and colour, so a change or deletion of a tag has to be
 * carried over to the items as well. Lookups hand out pointers into the arrays, which hold only
 * until an entry is added to or erased from that array.
 */
#include "routes/access.h"
#include "routes/drive_data.h"
#include "routes/paging.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <algorithm>

namespace kestrum::standin {

namespace {

// An empty keyword matches every text, so a list request without a search term returns all rows.
// Otherwise it is a substring test that ignores case: "red" finds "Infrared".
bool containsText(const std::string &text, const QString &keyword)
{
    return keyword.isEmpty() || QString::fromStdString(text).contains(keyword, Qt::CaseInsensitive);
}

// Finds a tag by id within the caller's workspace. An id that exists in another workspace gives
// nullptr, just like an unknown one, so the handlers answer 404 for both. The pointer refers to
// the stored tag itself: writing through it changes the data, and it must not be used after the
// tag array grows or shrinks.
Json *tagOf(Server &server, const account::Caller &caller, const std::string &id)
{
    for (Json &tag : drive::tags(server)) {
        if (tag.value("id", "") == id && tag.value("orgId", "") == drive::workspaceOf(caller))
            return &tag;
    }
    return nullptr;
}

// Works for groups as tagOf does for tags, with the same limits on how long the pointer may be
// kept.
Json *groupOf(Server &server, const account::Caller &caller, const std::string &id)
{
    for (Json &group : drive::groups(server)) {
        if (group.value("id", "") == id && group.value("orgId", "") == drive::workspaceOf(caller))
            return &group;
    }
    return nullptr;
}

// Counts by walking the tag copies inside the items, as no counter is stored that could drift. If
// two of five items carry the tag, the result is 2. Each call reads through all items, so a tag
// list costs one full pass per row.
qint64 itemsTagged(Server &server, const std::string &tagId)
{
    qint64 count = 0;
    for (const Json &item : drive::items(server)) {
        // An item without a "tags" key falls back to an empty array, and one whose "tags" is null
        // has nothing to iterate, so both add nothing.
        for (const Json &tag : item.value("tags", Json::array()))
            count += tag.value("id", "") == tagId ? 1 : 0;
    }
    return count;
}

// The full form of a tag, used in the replies to a change and a deletion. The count is worked out
// at the moment of the call, so it matters whether the items are altered before or after it. A tag
// that was never changed has no updatedAt of its own and shows its createdAt there.
Json storedTagJson(Server &server, const Json &tag)
{
    return Json{{"id", tag.value("id", "")},
                {"orgId", tag.value("orgId", "")},
                {"name", tag.value("name", "")},
                {"colorCode", tag.value("colorCode", "")},
                {"countItems", itemsTagged(server, tag.value("id", ""))},
                {"createdAt", tag.value("createdAt", "2025-09-01T00:00:00.000Z")},
                {"updatedAt", tag.value("updatedAt", tag.value("createdAt", "2025-09-01T00:00:00.000Z"))},
                {"deletedAt", nullptr}};
}

// A missing name reads as empty, and one made of blanks becomes empty by trimming, so the callers
// need a single empty() check for both. "  Red " is stored as "Red".
std::string trimmedName(const Json &body)
{
    return QString::fromStdString(body.value("name", "")).trimmed().toStdString();
}

// Tag names are unique per workspace without regard to case: with "Red" stored, "RED" is taken.
// The id in except is left out of the comparison, so a tag can keep its own name while its colour
// changes, or go from "red" to "Red".
bool tagNameTaken(Server &server, const account::Caller &caller, const std::string &name, const std::string &except)
{
    for (const Json &tag : drive::tags(server)) {
        if (tag.value("orgId", "") == drive::workspaceOf(caller) && tag.value("id", "") != except
            && QString::fromStdString(tag.value("name", "")).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The plain record of a group, without its members. Replies to creating and changing a group use
// it as it is, and groupListJson builds on it.
Json groupRecordJson(const Json &group)
{
    return Json{{"id", group.value("id", "")},
                {"orgId", group.value("orgId", "")},
                {"name", group.value("name", "")},
                {"description", group.value("description", "")},
                {"metadata", nullptr},
                {"createdAt", group.value("createdAt", "2025-09-01T00:00:00.000Z")},
                {"updatedAt", group.value("updatedAt", "2025-09-01T00:00:00.000Z")},
                {"createdBy", group.value("createdBy", "")}};
}

// Extends the plain record with one membership object per stored member id. Memberships are not
// stored as objects, so their id is put together from both sides: group "g1" and user "u7" give
// "g1:u7". The role is the same for every member, and addedBy repeats the group's creator.
Json groupListJson(Server &server, const Json &group)
{
    Json out = groupRecordJson(group);
    Json members = Json::array();
    for (const Json &id : group.value("memberIds", Json::array())) {
        // The user is a const Json, where operator[] cannot add a missing key, so ownerJson has to
        // supply id, name and avatar for every id passed in.
        const Json user = drive::ownerJson(server, id.get<std::string>());
        members.push_back(Json{{"id", group.value("id", "") + ":" + id.get<std::string>()},
                               {"groupId", group.value("id", "")},
                               {"userId", id},
                               {"role", "member"},
                               {"addedBy", group.value("createdBy", "")},
                               {"user", {{"id", user["id"]}, {"name", user["name"]}, {"avatar", user["avatar"]}}}});
    }
    out["members"] = members;
    out["createdByUser"] = nullptr;
    return out;
}

// Reads a list of ids from a request body. A missing key gives an empty list, which lets callers
// treat the field as optional. An entry that is not a string throws BadRequest, so code that later
// calls get<std::string>() on stored ids can count on strings.
std::vector<std::string> textsOf(const Json &body, const char *key)
{
    std::vector<std::string> out;
    for (const Json &value : body.value(key, Json::array())) {
        if (!value.is_string())
            throw BadRequest(std::string(key) + " must hold texts");
        out.push_back(value.get<std::string>());
    }
    return out;
}

} // namespace

// Knowledge tags (list, create, change, delete, put on items) and member
// groups (list, create, change, delete, their members).
static void registerKnowledgeTagRoutes(Server &server)
{
    // Filters first and pages afterwards, so the total passed to the meta block is the number of
    // matching tags and not the size of one page.
    serve(server, "GET", QStringLiteral("/v1/knowledge/tags"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString keyword = request.queryValue(QStringLiteral("keyword")).trimmed();
        Json rows = Json::array();
        for (const Json &tag : drive::tags(server)) {
            if (tag.value("orgId", "") == drive::workspaceOf(caller) && containsText(tag.value("name", ""), keyword))
                rows.push_back(Json{{"id", tag.value("id", "")},
                                    {"name", tag.value("name", "")},
                                    {"colorCode", tag.value("colorCode", "")},
                                    {"countItems", itemsTagged(server, tag.value("id", ""))},
                                    {"createdAt", tag.value("createdAt", "2025-09-01T00:00:00.000Z")}});
        }
        // The lower bound of 1 turns a page or take of 0 or below into 1, so slice and meta never
        // see a zero or negative value.
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 30));
        return Response::json({{"data", paging::slice(rows, page, take)}, {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });

    // A new tag starts with a fixed colour, since the body's colorCode is not read here; a later
    // PUT can set another. No updatedAt is stored until then.
    serve(server, "POST", QStringLiteral("/v1/knowledge/tags"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string name = trimmedName(request.json());
        if (name.empty())
            return Response::error(400, QStringLiteral("name should not be empty"));
        if (tagNameTaken(server, caller, name, {}))
            return Response::error(400, QStringLiteral("error.tag_exist"));
        drive::tags(server).push_back(Json{{"id", account::newId(server, "tag")},
                                           {"orgId", drive::workspaceOf(caller)},
                                           {"name", name},
                                           {"colorCode", "#717680"},
                                           {"createdAt", account::nowText()}});
        return Response::json({{"data", {{"success", true}}}, {"status", true}}, 201);
    });

    // The name is required even when just the colour is to change. All checks come before the
    // first write, so a refused request leaves the tag and the items as they were.
    serve(server, "PUT", QStringLiteral("/v1/knowledge/tags/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        Json *tag = tagOf(server, caller, id);
        if (!tag)
            return Response::error(404, QStringLiteral("error.tag_not_found"));
        const std::string name = trimmedName(body);
        if (name.empty())
            return Response::error(400, QStringLiteral("name should not be empty"));
        if (tagNameTaken(server, caller, name, id))
            return Response::error(400, QStringLiteral("error.tag_exist"));
        (*tag)["name"] = name;
        // A colorCode that is missing or not a string keeps the present colour.
        if (body.value("colorCode", Json()).is_string())
            (*tag)["colorCode"] = body["colorCode"];
        (*tag)["updatedAt"] = account::nowText();
        // Items hold copies of the tag, so each copy with this id is replaced by one with the new
        // name and colour. Without this step the items would go on showing the old name. An item
        // without tags gets a null "tags" from operator[], and iterating null does nothing.
        for (Json &item : drive::items(server)) {
            for (Json &own : item["tags"]) {
                if (own.value("id", "") == id)
                    own = Json{{"id", id}, {"name", name}, {"colorCode", (*tag)["colorCode"]}};
            }
        }
        return Response::json({{"data", storedTagJson(server, *tag)}, {"status", true}});
    });

    // Takes the tag off all items and then out of the tag array. The reply is the tag as it was,
    // with deletedAt filled in.
    serve(server, "DELETE", QStringLiteral("/v1/knowledge/tags/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        const Json *tag = tagOf(server, caller, id);
        if (!tag)
            return Response::error(404, QStringLiteral("error.tag_not_found"));
        // This copy has to be made first. It counts the items while they still carry the tag, so a
        // tag on three items reports countItems 3, and the pointer no longer refers to this tag
        // once the array is erased from.
        Json deleted = storedTagJson(server, *tag);
        deleted["deletedAt"] = account::nowText();
        for (Json &item : drive::items(server)) {
            Json &own = item["tags"];
            // operator[] yields null for an item that had no tags, and erase throws on null, so
            // such items are passed over.
            if (!own.is_array())
                continue;
            own.erase(std::remove_if(own.begin(), own.end(), [&](const Json &t) { return t.value("id", "") == id; }),
                      own.end());
        }
        Json &all = drive::tags(server);
        // The entry is matched by its address, so exactly the tag that was found goes, whatever
        // the other entries contain.
        all.erase(std::remove_if(all.begin(), all.end(), [&](const Json &t) { return &t == tag; }), all.end());
        return Response::json({{"data", deleted}, {"status", true}});
    });

    // Puts tags on items and takes others off, all at once.
    serve(server, "POST", QStringLiteral("/v1/knowledge/tags/bulk"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const std::vector<std::string> itemIds = textsOf(body, "knowledgeIds");
        const std::vector<std::string> adding = textsOf(body, "addTagsIds");
        const std::vector<std::string> removing = textsOf(body, "removeTagsIds");
        if (itemIds.empty())
            return Response::error(400, QStringLiteral("knowledgeIds should not be empty"));
        // Ids to add are checked before any item is touched, which is also why the lookup in the
        // item loop below can be dereferenced without a null check. Ids to remove are not looked
        // up; an unknown one simply matches nothing.
        for (const std::string &tagId : adding) {
            if (!tagOf(server, caller, tagId))
                return Response::error(404, QStringLiteral("error.tag_not_found"));
        }
        // Every item needs edit access of its own, and an item that cannot be found gets the same
        // 403 as one the caller may not edit.
        for (const std::string &itemId : itemIds) {
            Json *item = drive::byKnowledgeId(server, caller, itemId);
            if (!item || !drive::canEdit(drive::accessOf(server, *item, caller)))
                return Response::error(403, QStringLiteral("error.permission_denied"));
            Json &own = (*item)["tags"];
            if (!own.is_array())
                own = Json::array();
            // Removal runs before adding, so a tag named in both lists ends up on the item, as a
            // fresh copy at the end of its list.
            own.erase(std::remove_if(own.begin(), own.end(),
                                     [&](const Json &t) {
                                         return std::find(removing.begin(), removing.end(), t.value("id", "")) != removing.end();
                                     }),
                      own.end());
            // The presence test is repeated for each id, so an id listed twice, or one already on
            // the item, does not produce a second copy.
            for (const std::string &tagId : adding) {
                const bool has = std::any_of(own.begin(), own.end(), [&](const Json &t) { return t.value("id", "") == tagId; });
                const Json *tag = tagOf(server, caller, tagId);
                if (!has)
                    own.push_back(Json{{"id", tagId}, {"name", (*tag)["name"]}, {"colorCode", (*tag)["colorCode"]}});
            }
        }
        return Response::json({{"data", {{"success", true}}}, {"status", true}}, 201);
    });

    // Lists groups in the same way as tags, but with their members included and with 10 rows to a
    // page unless the request asks for another number.
    serve(server, "GET", QStringLiteral("/v1/permissions/groups"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString keyword = request.queryValue(QStringLiteral("keyword")).trimmed();
        Json rows = Json::array();
        for (const Json &group : drive::groups(server)) {
            if (group.value("orgId", "") == drive::workspaceOf(caller) && containsText(group.value("name", ""), keyword))
                rows.push_back(groupListJson(server, group));
        }
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 10));
        return Response::json({{"data", paging::slice(rows, page, take)}, {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });

    // Group names are not compared with existing ones, so two groups may share a name. The member
    // ids are read while the record is being built, so a bad id throws before anything is stored.
    serve(server, "POST", QStringLiteral("/v1/permissions/groups"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        const std::string name = trimmedName(body);
        if (name.empty())
            return Response::error(400, QStringLiteral("name should not be empty"));
        const std::string stamp = account::nowText();
        Json group{{"id", account::newId(server, "grp")},
                   {"orgId", drive::workspaceOf(caller)},
                   {"name", name},
                   {"description", body.value("description", "")},
                   {"createdBy", caller.userId()},
                   {"createdAt", stamp},
                   {"updatedAt", stamp},
                   {"memberIds", textsOf(body, "memberIds")}};
        drive::groups(server).push_back(group);
        return Response::json({{"data", groupRecordJson(group)}, {"status", true}}, 201);
    });

    // As with tags, a name must be sent with every change. The description is replaced only by a
    // string; a missing or null one keeps the stored text. Members are changed through their own
    // route.
    serve(server, "PUT", QStringLiteral("/v1/permissions/groups/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        Json *group = groupOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!group)
            return Response::error(404, QStringLiteral("error.group_not_found"));
        const std::string name = trimmedName(body);
        if (name.empty())
            return Response::error(400, QStringLiteral("name should not be empty"));
        (*group)["name"] = name;
        if (body.value("description", Json()).is_string())
            (*group)["description"] = body["description"];
        (*group)["updatedAt"] = account::nowText();
        return Response::json({{"data", groupRecordJson(*group)}, {"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/permissions/groups/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json *group = groupOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!group)
            return Response::error(404, QStringLiteral("error.group_not_found"));
        Json &all = drive::groups(server);
        // Comparing addresses removes just the group found above. The pointer must not be read
        // after this line, which is why the reply carries no group data.
        all.erase(std::remove_if(all.begin(), all.end(), [&](const Json &g) { return &g == group; }), all.end());
        return Response::json({{"data", {{"success", true}}}, {"status", true}});
    });

    // Resolves the stored ids to users on each request, so names and emails are those ownerJson
    // returns now.
    serve(server, "GET", QStringLiteral("/v1/permissions/groups/:id/members"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json *group = groupOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!group)
            return Response::error(404, QStringLiteral("error.group_not_found"));
        const QString search = request.queryValue(QStringLiteral("search")).trimmed();
        Json rows = Json::array();
        for (const Json &id : group->value("memberIds", Json::array())) {
            const Json user = drive::ownerJson(server, id.get<std::string>());
            // One match is enough: a member stays in the list if either the name or the email
            // contains the search text.
            if (!containsText(user["name"].get<std::string>(), search) && !containsText(user["email"].get<std::string>(), search))
                continue;
            // Member ids are stored without a time of their own, so joinDate shows when the group
            // was created. An avatar that is not a string is sent as empty text, so clients get a
            // string in this field.
            rows.push_back(Json{{"id", user["id"]},
                                {"name", user["name"]},
                                {"email", user["email"]},
                                {"avatar", user["avatar"].is_string() ? user["avatar"] : Json("")},
                                {"role", "member"},
                                {"joinDate", group->value("createdAt", "2025-09-01T00:00:00.000Z")}});
        }
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 30));
        return Response::json({{"data", paging::slice(rows, page, take)}, {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });

    // Changes the member list by difference, so ids named in neither list stay. With members a, b,
    // removing a and adding a, c, c gives b, a, c: a is taken out and appended again, and the
    // second c is found to be there already.
    serve(server, "PUT", QStringLiteral("/v1/permissions/groups/:id/members"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        Json *group = groupOf(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!group)
            return Response::error(404, QStringLiteral("error.group_not_found"));
        // The calls below need an array, so a group whose memberIds is missing or null starts from
        // an empty one.
        Json &members = (*group)["memberIds"];
        if (!members.is_array())
            members = Json::array();
        for (const std::string &id : textsOf(body, "removeMemberIds"))
            members.erase(std::remove(members.begin(), members.end(), Json(id)), members.end());
        for (const std::string &id : textsOf(body, "addMemberIds")) {
            if (std::find(members.begin(), members.end(), Json(id)) == members.end())
                members.push_back(id);
        }
        (*group)["updatedAt"] = account::nowText();
        return Response::json({{"data", groupRecordJson(*group)}, {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(knowledge_tags, registerKnowledgeTagRoutes)

} // namespace kestrum::standin
