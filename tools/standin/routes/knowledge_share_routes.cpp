/*
 * Answers the HTTP calls that share knowledge items by editing and reading the permission list
 * kept on each item. The handlers that name an item find it with sharedEntry and weigh the
 * caller's rights with accessOf and canEdit. Changes then go through grant or revoke, reads
 * through accessJson or JSON built on the spot. Both grant and revoke end in refreshShared, which
 * keeps the flag isKnowledgeShared in step with the list. The shared-with-me listing filters on
 * that flag, so code that alters a permission list by another path must refresh it too.
 */
#include "routes/access.h"
#include "routes/drive_data.h"
#include "routes/paging.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <algorithm>

namespace kestrum::standin {

namespace {

// An entry named by the share calls: a knowledge id, else a document or a
// folder id.
Json *sharedEntry(Server &server, const account::Caller &caller, const std::string &id)
{
    // The order decides when an id fits more than one kind: the knowledge id wins, then the
    // document, then the folder. Callers test the result for null before they use it, and grant
    // and revoke change the item through this pointer.
    if (Json *item = drive::byKnowledgeId(server, caller, id))
        return item;
    if (Json *item = drive::documentById(server, caller, id))
        return item;
    return drive::folderById(server, caller, id);
}

// Used by both access list routes, which take several ids in the one query value knowledgeIds.
std::vector<std::string> idsOfQuery(const Request &request)
{
    return drive::splitList(request.queryValue(QStringLiteral("knowledgeIds")));
}

// Recomputes the flag from the whole list, so it goes back to false once the last foreign entry is
// gone. Call it after any change to the entries.
void refreshShared(Json &item)
{
    const std::string owner = item.value("ownerId", "");
    bool shared = false;
    // An entry counts as sharing unless it is the user entry of the owner; its permission type
    // plays no part. With ownerId "a", the list [user a] gives false and [user a, organization w]
    // gives true. An empty list gives false.
    for (const Json &entry : drive::permissionsOf(item))
        shared = shared || !(entry.value("entityType", "") == "user" && entry.value("entityId", "") == owner);
    item["isKnowledgeShared"] = shared;
}

// Gives `entity` the permission on `item`, replacing the one it had.
void grant(Server &server, Json &item, const std::string &entityType, const std::string &entityId,
           const std::string &permissionType)
{
    // Taken by reference, because the entries are edited in place and nothing is written back
    // afterwards.
    Json &entries = drive::permissionsOf(item);
    for (Json &entry : entries) {
        if (entry.value("entityType", "") == entityType && entry.value("entityId", "") == entityId) {
            // An owner entry keeps its type whatever is asked for, so sharing an item with its
            // owner as "viewer" doesn't demote them.
            if (entry.value("permissionType", "") != "owner")
                entry["permissionType"] = permissionType;
            refreshShared(item);
            return;
        }
    }
    // Reached only when no entry names this entity, which keeps grant from adding a second entry
    // for the same type and id.
    entries.push_back(drive::permission(server, permissionType, entityType, entityId));
    refreshShared(item);
}

// Takes out every entry of the entity except those of type "owner". If nothing matches, the list
// stays as it was and no error is raised.
void revoke(Json &item, const std::string &entityType, const std::string &entityId)
{
    Json &entries = drive::permissionsOf(item);
    for (auto it = entries.begin(); it != entries.end();) {
        const bool named = it->value("entityType", "") == entityType && it->value("entityId", "") == entityId;
        // erase returns the iterator after the removed entry, so the loop steps forward only in
        // the other branch. Stepping in both would skip the neighbour of an erased entry.
        if (named && it->value("permissionType", "") != "owner")
            it = entries.erase(it);
        else
            ++it;
    }
    refreshShared(item);
}

// Turns the member ids of a group into id, name, email and avatar. A group without memberIds gives
// an empty array; the ids present must be strings, since get throws on another type.
Json groupMembersJson(Server &server, const Json &group)
{
    Json members = Json::array();
    for (const Json &id : group.value("memberIds", Json::array())) {
        const Json owner = drive::ownerJson(server, id.get<std::string>());
        members.push_back(Json{{"id", owner["id"]}, {"name", owner["name"]}, {"email", owner["email"]}, {"avatar", owner["avatar"]}});
    }
    return members;
}

// Who has access to one entry, as the access lists show it.
Json accessJson(Server &server, const account::Caller &caller, Json &item)
{
    Json permissions = Json::array();
    // Stays null until an organization entry is met, and that null is what later leaves
    // organizationPermission out of the result.
    Json organization;
    for (const Json &entry : drive::permissionsOf(item)) {
        const std::string type = entry.value("entityType", "");
        const std::string id = entry.value("entityId", "");
        // The grant date shown is the creation date of the item, so all entries of one item carry
        // the same grantedAt.
        Json detail{{"id", entry.value("id", "")},
                    {"permissionType", entry.value("permissionType", "")},
                    {"entityType", type},
                    {"entityId", id},
                    {"grantedAt", item.value("createdAt", "")},
                    {"expiresAt", nullptr}};
        if (type == "user") {
            const Json owner = drive::ownerJson(server, id);
            detail["entityName"] = owner["name"];
            detail["entityEmail"] = owner["email"];
            detail["entityAvatar"] = owner["avatar"];
        } else if (type == "group") {
            // The entry holds only the group id, so name and members are looked up here. If no
            // group has that id, entityName and members are absent from the detail.
            for (const Json &group : drive::groups(server)) {
                if (group.value("id", "") == id) {
                    detail["entityName"] = group.value("name", "");
                    detail["members"] = groupMembersJson(server, group);
                }
            }
            detail["entityEmail"] = "";
        } else {
            // Takes whatever type is neither user nor group and describes it with the caller's own
            // workspace. The same entry is listed in permissions and repeated as
            // organizationPermission.
            detail["entityName"] = caller.workspace->value("name", "");
            detail["entityEmail"] = "";
            organization = Json{{"id", entry.value("id", "")},
                                {"permissionType", entry.value("permissionType", "")},
                                {"organizationId", id},
                                {"organizationName", caller.workspace->value("name", "")},
                                {"organizationLogo", caller.workspace->value("logo", "")}};
        }
        permissions.push_back(std::move(detail));
    }
    // The field permission is a boolean about the caller, telling whether they may edit the item;
    // permissions is the list of who has access.
    Json out{{"knowledgeId", item.value("id", "")},
             {"knowledgeType", drive::isFolder(item) ? "folder" : "document"},
             {"name", item.value("originalFilename", "")},
             {"permission", drive::canEdit(drive::accessOf(server, item, caller))},
             {"permissions", permissions}};
    if (!organization.is_null())
        out["organizationPermission"] = organization;
    return out;
}

// The entries of an item that name the caller, their groups or the
// workspace, best first.
Json callerEntries(Server &server, const account::Caller &caller, Json &item)
{
    // Three ways to match: the caller's own user id, a group they belong to, or their workspace.
    // The result keeps the order of the item's list, and the shared-with-me route ranks it
    // afterwards.
    const std::string user = caller.userId();
    const std::string workspace = drive::workspaceOf(caller);
    const std::set<std::string> memberOf = drive::groupsOf(server, workspace, user);
    Json out = Json::array();
    for (const Json &entry : drive::permissionsOf(item)) {
        const std::string type = entry.value("entityType", "");
        const std::string id = entry.value("entityId", "");
        if ((type == "user" && id == user) || (type == "group" && memberOf.count(id))
            || (type == "organization" && id == workspace))
            out.push_back(entry);
    }
    return out;
}

} // namespace

// Sharing of knowledge: general access, share information, the access lists,
// picking users and groups, sharing with them, changing and removing their
// permission, and the items shared with the caller.
static void registerKnowledgeShareRoutes(Server &server)
{
    // General access: the whole workspace at a permission, or only the people
    // invited.
    serve(server, "POST", QStringLiteral("/v1/knowledge/share"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        Json *item = sharedEntry(server, caller, body.value("knowledgeId", ""));
        // An item the caller can't reach gets the same 404 as one that doesn't exist, so the
        // answer doesn't reveal it. The 403 below is for callers who can see the item but not edit
        // it.
        if (!item || drive::accessOf(server, *item, caller).empty())
            return Response::error(404, QStringLiteral("error.knowledge_not_found"));
        if (!drive::canEdit(drive::accessOf(server, *item, caller)))
            return Response::error(403, QStringLiteral("error.permission_denied"));
        const std::string level = body.value("accessLevel", "");
        // Repeating "organization" with another permissionType rewrites the workspace entry
        // instead of adding one. "restricted" removes just that entry, so users and groups invited
        // by name keep their access.
        if (level == "organization")
            grant(server, *item, "organization", drive::workspaceOf(caller), body.value("permissionType", "viewer"));
        else if (level == "restricted")
            revoke(*item, "organization", drive::workspaceOf(caller));
        else
            return Response::error(400, QStringLiteral("accessLevel must be organization or restricted"));
        return Response::json({{"data", {{"success", true}}}, {"status", true}}, 201);
    });

    serve(server, "GET", QStringLiteral("/v1/knowledge/share/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        // The path value may hold a list, of which only the first id is used. An empty list
        // becomes a null item and ends in the 404, so front is not called on an empty vector.
        const std::vector<std::string> ids = drive::splitList(request.param(QStringLiteral("id")));
        Json *item = ids.empty() ? nullptr : sharedEntry(server, caller, ids.front());
        if (!item || drive::accessOf(server, *item, caller).empty())
            return Response::error(404, QStringLiteral("error.knowledge_not_found"));
        Json sharedWith = Json::array();
        // These defaults stand when the list has no organization entry. Otherwise the entry sets
        // the level to "organization" and supplies its permission type.
        std::string level = "restricted";
        std::string levelPermission = "viewer";
        for (const Json &entry : drive::permissionsOf(*item)) {
            if (entry.value("entityType", "") == "organization") {
                level = "organization";
                levelPermission = entry.value("permissionType", "viewer");
            }
            sharedWith.push_back(Json{{"entityType", entry.value("entityType", "")},
                                      {"entityId", entry.value("entityId", "")},
                                      {"permissionType", entry.value("permissionType", "")},
                                      {"grantedAt", item->value("createdAt", "")}});
        }
        // The token is derived from the id on each call and not stored, so an item keeps the same
        // one. For the id "k7" it is "share-k7", and the path handed to url is "/share/share-k7".
        const std::string token = "share-" + item->value("id", "");
        return Response::json({{"status", true},
                               {"data",
                                {{"shareToken", token},
                                 {"shareUrl", server.url(QStringLiteral("/share/") + QString::fromStdString(token)).toString().toStdString()},
                                 {"accessLevel", level},
                                 {"permissionType", levelPermission},
                                 {"isActive", true},
                                 {"sharedAt", item->value("createdAt", "")},
                                 {"expiresAt", nullptr},
                                 {"owner", item->value("owner", Json())},
                                 {"sharedWith", sharedWith}}}});
    });

    // What others shared with the caller, newest share first.
    serve(server, "GET", QStringLiteral("/v1/knowledge/shared-with-me"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString keyword = request.queryValue(QStringLiteral("keyword")).trimmed();
        // Expected without the dot, which is added in the comparison: "pdf" accepts "Plan.PDF" but
        // not "notpdf". A folder never passes an extension filter, even if its name ends in
        // ".pdf".
        const QString extension = request.queryValue(QStringLiteral("fileExtension")).trimmed();
        std::vector<Json *> rows;
        for (Json *item : drive::visible(server, caller)) {
            // Own items are left out even when shared with others. The flag maintained by
            // refreshShared is read here, and an item without it counts as not shared.
            const bool mine = item->value("ownerId", "") == caller.userId();
            if (mine || !item->value("isKnowledgeShared", false))
                continue;
            const QString name = QString::fromStdString(item->value("originalFilename", ""));
            if (!keyword.isEmpty() && !name.contains(keyword, Qt::CaseInsensitive))
                continue;
            // The file extension filter: "folder" for folders, else the
            // name's extension.
            if (!extension.isEmpty()
                && (extension == u"folder" ? !drive::isFolder(*item)
                                           : drive::isFolder(*item) || !name.endsWith(u'.' + extension, Qt::CaseInsensitive)))
                continue;
            rows.push_back(item);
        }
        // Only the exact value "asc" turns the order round; anything else, or no value, puts the
        // latest createdAt first.
        const bool ascending = request.queryValue(QStringLiteral("order")) == u"asc";
        // Dates are compared as text, so createdAt needs a format that sorts by time. Equal dates
        // fall back to the id, ascending in both directions, which gives a fixed order and keeps
        // rows from moving between pages.
        std::stable_sort(rows.begin(), rows.end(), [ascending](const Json *a, const Json *b) {
            const std::string left = a->value("createdAt", "");
            const std::string right = b->value("createdAt", "");
            if (left != right)
                return ascending ? left < right : left > right;
            return a->value("id", "") < b->value("id", "");
        });
        // Both numbers are raised to at least 1, since page 0 would make the start index below
        // negative.
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 30));
        Json data = Json::array();
        // With 45 rows and take 30, page 2 runs from 30 to min(45, 60) and gives 15 entries. Page
        // 3 starts at 60, past the end, and gives an empty array.
        for (qint64 i = (page - 1) * take; i < std::min<qint64>(qint64(rows.size()), page * take); ++i) {
            Json entry = drive::present(server, *rows[size_t(i)], caller);
            // Read from the stored item, not from the presented copy, and limited to entries that
            // reach the caller.
            Json mineOnly = callerEntries(server, caller, *rows[size_t(i)]);
            std::stable_sort(mineOnly.begin(), mineOnly.end(), [](const Json &a, const Json &b) {
                const auto rank = [](const Json &e) {
                    const std::string p = e.value("permissionType", "");
                    // Owner ranks before editor, and every other type shares the last place. The
                    // stable sort keeps entries of equal rank in list order.
                    return p == "owner" ? 0 : p == "editor" ? 1 : 2;
                };
                return rank(a) < rank(b);
            });
            entry[drive::isFolder(entry) ? "folder" : "document"][drive::isFolder(entry) ? "folderPermissions" : "documentPermissions"] = mineOnly;
            entry["sharedAt"] = entry.value("createdAt", "");
            data.push_back(std::move(entry));
        }
        // The meta data gets the count of all rows that passed the filters, not the size of this
        // page.
        return Response::json({{"data", data}, {"meta", paging::meta(page, take, qint64(rows.size()))}});
    });

    // Users and groups of the workspace to share with.
    serve(server, "GET", QStringLiteral("/v2/documents/share/search"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const QString keyword = request.queryValue(QStringLiteral("keyword")).trimmed();
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 30));
        // An empty keyword matches everything, so a search without one lists all groups of the
        // workspace and all its members but the caller.
        const auto matches = [&keyword](const std::string &text) {
            return keyword.isEmpty() || QString::fromStdString(text).contains(keyword, Qt::CaseInsensitive);
        };
        Json entities = Json::array();
        for (const Json &group : drive::groups(server)) {
            // The group list is asked for without naming a workspace, hence the check of orgId
            // against the caller's.
            if (group.value("orgId", "") == drive::workspaceOf(caller) && matches(group.value("name", "")))
                entities.push_back(Json{{"type", "group"},
                                        {"id", group.value("id", "")},
                                        {"name", group.value("name", "")},
                                        {"avatar", nullptr},
                                        {"memberCount", qint64(group.value("memberIds", Json::array()).size())},
                                        {"isShared", false}});
        }
        for (const Json &member : caller.workspace->value("members", Json::array())) {
            const std::string id = member.value("userId", "");
            const Json owner = drive::ownerJson(server, id);
            // The caller is left out, and a hit in either name or email is enough. isShared is a
            // constant false here, as the handler looks at no item.
            if (id != caller.userId() && (matches(owner["name"].get<std::string>()) || matches(owner["email"].get<std::string>())))
                entities.push_back(Json{{"type", "user"},
                                        {"id", id},
                                        {"name", owner["name"]},
                                        {"avatar", owner["avatar"]},
                                        {"email", owner["email"]},
                                        {"isShared", false}});
        }
        // Cuts from the end, and users were added after groups, so users go first. With 3 matching
        // groups, 5 matching users and take 4, the answer holds the 3 groups and 1 user.
        while (qint64(entities.size()) > take)
            entities.erase(entities.end() - 1);
        return Response::json({{"data", {{"entities", entities}}}, {"status", true}});
    });

    // Ids that are unknown or out of the caller's reach are skipped without an error, so the
    // answer can be shorter than the query and positions need not line up. Read access is enough
    // to see the list.
    serve(server, "GET", QStringLiteral("/v2/documents/share/knowledge/permissions"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json data = Json::array();
        for (const std::string &id : idsOfQuery(request)) {
            if (Json *item = sharedEntry(server, caller, id); item && !drive::accessOf(server, *item, caller).empty())
                data.push_back(accessJson(server, caller, *item));
        }
        return Response::json({{"data", data}});
    });

    // Picks and describes the items just as the v2 route does, but wraps the array one level
    // deeper, as data.data, and adds a status.
    serve(server, "GET", QStringLiteral("/v1/documents/share/knowledge/permissions"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json data = Json::array();
        for (const std::string &id : idsOfQuery(request)) {
            if (Json *item = sharedEntry(server, caller, id); item && !drive::accessOf(server, *item, caller).empty())
                data.push_back(accessJson(server, caller, *item));
        }
        return Response::json({{"data", {{"data", data}}}, {"status", true}});
    });

    // Removes one user, group or the workspace from the sharing of items.
    serve(server, "DELETE", QStringLiteral("/v1/documents/share/knowledge/permissions"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        for (const Json &id : body.value("knowledgeIds", Json::array())) {
            // The type check comes first because get would throw on an id that isn't a string.
            // Such an id is treated like an unknown one and ends the request with 404.
            Json *item = id.is_string() ? sharedEntry(server, caller, id.get<std::string>()) : nullptr;
            if (!item)
                return Response::error(404, QStringLiteral("error.knowledge_not_found"));
            // Anyone may drop their own access; others' only with edit rights.
            // Nobody removes the owner.
            for (const Json &target : body.value("targets", Json::array())) {
                // Self means the caller's own user entry. Removing a group they belong to, or the
                // workspace, still needs edit rights.
                const bool self = target.value("entityType", "") == "user" && target.value("entityId", "") == caller.userId();
                // Access is worked out again for each target, because a revoke earlier in this
                // loop can have changed it.
                if (!self && !drive::canEdit(drive::accessOf(server, *item, caller)))
                    return Response::error(403, QStringLiteral("error.permission_denied"));
                // revoke would pass over an owner entry silently; this check makes the request
                // fail with 403 instead.
                for (const Json &entry : drive::permissionsOf(*item)) {
                    if (entry.value("entityType", "") == target.value("entityType", "")
                        && entry.value("entityId", "") == target.value("entityId", "")
                        && entry.value("permissionType", "") == "owner")
                        return Response::error(403, QStringLiteral("error.permission_denied"));
                }
                revoke(*item, target.value("entityType", ""), target.value("entityId", ""));
            }
        }
        return Response::json({{"data", {{"message", "success"}}}, {"status", true}});
    });

    // Shares items with picked users and groups.
    serve(server, "POST", QStringLiteral("/v3/documents/share/permissions"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        Json results = Json::array();
        for (const Json &id : body.value("dataSourceIds", Json::array())) {
            Json *item = id.is_string() ? sharedEntry(server, caller, id.get<std::string>()) : nullptr;
            // One refused item doesn't stop the others: each id gets its own true or false.
            // Testing item first keeps the null pointer from being dereferenced.
            const bool allowed = item && drive::canEdit(drive::accessOf(server, *item, caller));
            if (allowed) {
                for (const Json &target : body.value("targets", Json::array()))
                    grant(server, *item, target.value("entityType", ""), target.value("entityId", ""),
                          target.value("permissionType", "viewer"));
            }
            // The id is echoed as it was sent, even if it isn't a string, so the client can pair
            // results with its request. False covers both an unknown item and missing edit rights,
            // and the overall status stays 201.
            results.push_back(Json{{"knowledgeId", id}, {"permission", allowed}});
        }
        return Response::json({{"status", true}, {"data", {{"success", true}, {"permissions", results}}}}, 201);
    });

    // Sets the permission of one entity on one item, with the same split between 404 and 403 as
    // the general access route.
    serve(server, "PUT", QStringLiteral("/v1/documents/share/:id/permissions"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        Json *item = sharedEntry(server, caller, request.param(QStringLiteral("id")).toStdString());
        if (!item || drive::accessOf(server, *item, caller).empty())
            return Response::error(404, QStringLiteral("error.document_not_found"));
        if (!drive::canEdit(drive::accessOf(server, *item, caller)))
            return Response::error(403, QStringLiteral("error.permission_denied"));
        // As grant adds an entry when it finds none, this call also works for an entity that had
        // no access yet. Without a permissionType the entity becomes a viewer.
        grant(server, *item, body.value("entityType", ""), body.value("entityId", ""), body.value("permissionType", "viewer"));
        return Response::json({{"status", true}, {"data", {{"data", true}, {"permission", true}}}});
    });
}

// The function is static and can't be named from other source files, so this line is what passes
// it on, under the name knowledge_share.
KESTRUM_STANDIN_ROUTES(knowledge_share, registerKnowledgeShareRoutes)

} // namespace kestrum::standin
