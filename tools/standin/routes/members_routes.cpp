/*
 * Serves the routes for a workspace's members, their roles and the invitations to it. Members and
 * invitations are two arrays inside the caller's workspace; a listing turns both into rows of one
 * shape, so clients can show them in a single table. Handlers that change either array first pass
 * refuseUnlessManager, then check the body, then write through pointers or iterators into the
 * workspace. An invitation holds a role id while a member holds a role name, so role ids are
 * looked up wherever the two meet.
 */
#include "routes/access.h"
#include "account_data.h"
#include "paging.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {

// Group memberships are kept as an object keyed by workspace id and then by user id. Both keys are
// tested with contains before they are used, because operator[] on a const Json must not be given
// a missing key. A user without groups gets an empty array. Each entry is wrapped as {"group":
// ...}, the shape of the groupMemberships field.
Json groupsOf(Server &server, const Json &workspace, const std::string &userId)
{
    Json memberships = Json::array();
    const Json &groups = server.data()[QStringLiteral("organization")]["groups"];
    const std::string workspaceId = workspace.value("id", "");
    if (groups.contains(workspaceId) && groups[workspaceId].contains(userId)) {
        for (const Json &group : groups[workspaceId][userId])
            memberships.push_back(Json{{"group", group}});
    }
    return memberships;
}

// Joins two records: the person's details come from the user account, while role, usingAi and
// membership status come from the entry in this workspace. The same person can therefore have
// different roles in different workspaces. "status" is that of the account, "membershipStatus"
// that of the membership.
Json memberJson(Server &server, const Json &workspace, const Json &member, const std::string &callerRole)
{
    const Json *user = account::userById(server, member.value("userId", ""));
    const Json none;
    const Json &u = user ? *user : none;
    const std::string role = member.value("role", "member");
    // canUpdateOrg follows from the role of the caller and not of the member in the row, so it has
    // the same value in every row of one reply. The member's own role appears twice, inside roles
    // and as userRole, and both come from the same variable.
    return Json{{"id", member.value("userId", Json())},
                {"name", u.value("name", Json())},
                {"email", u.value("email", Json())},
                {"avatar", u.value("avatar", Json())},
                {"language", u.value("language", Json())},
                {"status", u.value("status", Json())},
                {"groupMemberships", groupsOf(server, workspace, member.value("userId", ""))},
                {"emailVerifiedAt", u.value("emailVerifiedAt", Json())},
                {"lastLoginAt", u.value("lastLoginAt", Json())},
                {"roles", Json::array({Json{{"usingAi", member.value("usingAi", false)}, {"role", {{"name", role}}}}})},
                {"otps", Json::array()},
                {"userRole", role},
                {"canUpdateOrg", callerRole == "owner" || callerRole == "admin"},
                {"isTemporary", u.value("isTemporary", false)},
                {"organizations", Json::array({Json{{"status", member.value("status", "active")}}})},
                {"membershipStatus", member.value("status", "active")}};
}

// Gives an invitation the same keys as a member row, with "pending" as its status throughout. The
// invited address may or may not belong to an account, and most fields depend on that. A role id
// that no longer resolves is shown as "member".
Json inviteeJson(Server &server, const Json &invitation, const std::string &callerRole)
{
    const Json *user = account::userByEmail(server, invitation.value("email", ""));
    const Json *role = account::roleById(server, invitation.value("roleId", ""));
    const std::string roleName = role ? role->value("name", "member") : "member";
    // The row takes the account's id if there is one and the invitation's id otherwise, so it
    // always describes someone selectable. For invitation "i5" to the holder of account "u9" the
    // row id is "u9"; without an account it is "i5", name and avatar are null and isTemporary is
    // true. The invitation's id stays available under otps in both cases.
    return Json{{"id", user ? user->value("id", Json()) : invitation.value("id", Json())},
                {"name", user ? user->value("name", Json()) : Json()},
                {"email", invitation.value("email", Json())},
                {"avatar", user ? user->value("avatar", Json()) : Json()},
                {"language", nullptr},
                {"status", "pending"},
                {"groupMemberships", Json::array()},
                {"emailVerifiedAt", nullptr},
                {"lastLoginAt", nullptr},
                {"roles", Json::array({Json{{"usingAi", invitation.value("usingAi", false)}, {"role", {{"name", roleName}}}}})},
                {"otps",
                 Json::array({Json{{"id", invitation.value("id", Json())},
                                   {"verifiedAt", invitation.value("verifiedAt", Json())},
                                   {"usingAi", invitation.value("usingAi", false)}}})},
                {"userRole", roleName},
                {"canUpdateOrg", callerRole == "owner" || callerRole == "admin"},
                {"isTemporary", user == nullptr},
                {"organizations", Json::array({Json{{"status", "pending"}}})},
                {"membershipStatus", "pending"}};
}

// Returns the finished 403 reply for a caller who is not a manager, and nullopt when the handler
// may go on. Callers must return the reply they get; calling this without testing the result would
// protect nothing.
std::optional<Response> refuseUnlessManager(const account::Caller &caller)
{
    if (!caller.isManager())
        return Response::error(403, QStringLiteral("Only owners and admins can manage members"));
    return std::nullopt;
}

} // namespace

// The members of a workspace, its roles and its invitations.
static void registerMembersRoutes(Server &server)
{
    // Builds the rows, filters them by search, and cuts out the page last, so the total in meta
    // counts all rows found.
    serve(server, "GET", QStringLiteral("/v1/organization/list-member"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const qint64 page = std::max<qint64>(1, paging::number(request, QStringLiteral("page"), 1));
        const qint64 take = std::max<qint64>(1, paging::number(request, QStringLiteral("take"), 10));
        const QString search = request.queryValue(QStringLiteral("search")).trimmed().toLower();
        const QString joined = request.queryValue(QStringLiteral("isJoined"));
        Json rows = Json::array();
        // isJoined has three states: "true" lists members only, "false" invitations only, and a
        // missing or different value lists both, members first.
        if (joined != u"false") {
            for (const Json &member : (*caller.workspace)["members"])
                rows.push_back(memberJson(server, *caller.workspace, member, caller.role()));
        }
        if (joined != u"true") {
            for (const Json &invitation : (*caller.workspace)["invitations"])
                rows.push_back(inviteeJson(server, invitation, caller.role()));
        }
        Json found = Json::array();
        for (const Json &row : rows) {
            // The name is null for an invited person without an account, and get<std::string>()
            // throws on null. Such a row is treated as having an empty name and can still be found
            // by its email.
            const QString name = QString::fromStdString(row["name"].is_string() ? row["name"].get<std::string>() : "");
            const QString email = QString::fromStdString(row.value("email", ""));
            if (search.isEmpty() || name.toLower().contains(search) || email.toLower().contains(search))
                found.push_back(row);
        }
        return Response::json(Json{{"data", paging::slice(found, page, take)},
                                   {"meta", paging::meta(page, take, qint64(found.size()))}});
    });

    // Owners are counted under "Admin", and every other role, even a missing one, under "Member",
    // so the last two numbers add up to the first. One owner, one admin and three members give 5,
    // 2 and 3. Open invitations are not counted.
    serve(server, "GET", QStringLiteral("/v1/organization/count-member"), Access::Member,
          [](const Request &, const account::Caller &caller) {
        qint64 admins = 0;
        qint64 members = 0;
        const Json &all = (*caller.workspace)["members"];
        for (const Json &member : all) {
            const std::string role = member.value("role", "");
            if (role == "admin" || role == "owner")
                ++admins;
            else
                ++members;
        }
        return Response::json(Json{{"data",
                                    Json::array({Json{{"roleName", "All Members"}, {"count", all.size()}},
                                                 Json{{"roleName", "Admin"}, {"count", admins}},
                                                 Json{{"roleName", "Member"}, {"count", members}}})}});
    });

    // Hands out the stored roles unchanged and needs no caller, so its handler takes the request
    // alone.
    serve(server, "GET", QStringLiteral("/v1/organization/list-role"), Access::Member,
          [&server](const Request &) {
        return Response::json(Json{{"data", server.data()[QStringLiteral("organization")]["roles"]}});
    });

    // The request names a role by id, but the member entry stores the role's name, which is what
    // the permission checks and listings compare with.
    serve(server, "PUT", QStringLiteral("/v1/organization/role"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        if (auto refused = refuseUnlessManager(caller))
            return *refused;
        const Json body = request.json();
        const Json *role = account::roleById(server, body.value("roleId", ""));
        Json *member = account::membershipOf(*caller.workspace, body.value("userId", ""));
        if (!role || !member)
            return Response::error(404, QStringLiteral("Member or role not found"));
        // Ownership can be neither given nor taken here. Testing both the new role and the present
        // one keeps this route from leaving a workspace with two owners or with none.
        if (role->value("name", "") == "owner" || member->value("role", "") == "owner")
            return Response::error(400, QStringLiteral("Use the change of owner to hand over the workspace"));
        (*member)["role"] = role->value("name", "member");
        return Response::json(Json{{"status", true}});
    });

    serve(server, "PUT", QStringLiteral("/v1/organization/using-ai"), Access::Member,
          [](const Request &request, const account::Caller &caller) {
        if (auto refused = refuseUnlessManager(caller))
            return *refused;
        const Json body = request.json();
        Json *member = account::membershipOf(*caller.workspace, body.value("userId", ""));
        if (!member)
            return Response::error(404, QStringLiteral("Member not found"));
        // Only a real boolean is stored. Other handlers read the field with value("usingAi",
        // false), which throws if it meets a string such as "true". contains comes first because
        // body is const and must not be indexed with a missing key.
        if (!body.contains("usingAi") || !body["usingAi"].is_boolean())
            return Response::error(400, QStringLiteral("usingAi must be a boolean value"));
        (*member)["usingAi"] = body["usingAi"];
        return Response::json(Json{{"status", true}});
    });

    // Removes several members in one request. Ids that match no member are skipped without an
    // error, and just the membership goes; the user account is not touched.
    serve(server, "DELETE", QStringLiteral("/v2/organization/remove-member"), Access::Member,
          [](const Request &request, const account::Caller &caller) {
        if (auto refused = refuseUnlessManager(caller))
            return *refused;
        const Json ids = request.json().value("userIds", Json::array());
        Json &members = (*caller.workspace)["members"];
        for (const Json &id : ids) {
            for (auto it = members.begin(); it != members.end(); ++it) {
                if (it->value("userId", "") == id.get<std::string>()) {
                    if (it->value("role", "") == "owner")
                        return Response::error(400, QStringLiteral("The owner cannot be removed"));
                    // Erasing makes the iterator invalid, so the loop must stop here. The next id
                    // starts a new search from the beginning.
                    members.erase(it);
                    break;
                }
            }
        }
        return Response::json(Json{{"status", true}});
    });

    // Tells a client, before it sends an invitation, whether an address can be invited; nothing is
    // stored. Someone who is already a member or already invited is refused with a distinct
    // message. Otherwise the reply holds the matching account, or null if the address has none.
    serve(server, "POST", QStringLiteral("/v1/organization/verify-email"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string email = request.json().value("email", "");
        const Json *user = account::userByEmail(server, email);
        if (user && account::membershipOf(*caller.workspace, user->value("id", "")))
            return Response::error(400, QStringLiteral("user_already_in_org"));
        const QString wanted = QString::fromStdString(email).trimmed().toLower();
        for (const Json &invitation : (*caller.workspace)["invitations"]) {
            if (QString::fromStdString(invitation.value("email", "")).toLower() == wanted)
                return Response::error(400, QStringLiteral("you_already_invited"));
        }
        return Response::json(Json{{"data", {{"user", user ? account::userJson(server, *user) : Json()}}}});
    });

    serve(server, "POST", QStringLiteral("/v1/otp/send-invite"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        if (auto refused = refuseUnlessManager(caller))
            return *refused;
        const Json invites = request.json().value("invites", Json::array());
        // value returns whatever the key holds, so the type is tested too: a null or a text in
        // place of the list is refused like an empty list.
        if (!invites.is_array() || invites.empty())
            return Response::error(400, QStringLiteral("invites must not be empty"));
        Json &invitations = (*caller.workspace)["invitations"];
        for (const Json &invite : invites) {
            // The role is checked before its invitation is added, so each stored entry starts out
            // with a role id that resolves. The id is translated into a role name later, when the
            // person joins.
            if (!account::roleById(server, invite.value("roleId", "")))
                return Response::error(400, QStringLiteral("Unknown role"));
            invitations.push_back(Json{{"id", account::newId(server, "otp")},
                                       {"email", invite.value("email", "")},
                                       {"roleId", invite.value("roleId", "")},
                                       {"usingAi", invite.value("usingAi", false)},
                                       {"createdAt", account::nowText()},
                                       {"verifiedAt", nullptr}});
        }
        return Response::json(Json{{"status", true}}, 201);
    });

    // Withdraws the first invitation whose address matches, ignoring case. An address invited
    // twice therefore needs two calls.
    serve(server, "POST", QStringLiteral("/v1/otp/cancel-invite"), Access::Member,
          [](const Request &request, const account::Caller &caller) {
        if (auto refused = refuseUnlessManager(caller))
            return *refused;
        const QString email = QString::fromStdString(request.json().value("email", "")).toLower();
        Json &invitations = (*caller.workspace)["invitations"];
        for (auto it = invitations.begin(); it != invitations.end(); ++it) {
            if (QString::fromStdString(it->value("email", "")).toLower() == email) {
                invitations.erase(it);
                // Returning at once also avoids using the iterator after erase.
                return Response::json(Json{{"data", {{"success", true}}}, {"status", true}});
            }
        }
        // Finding no invitation is not reported as an error: status stays true, and a client has
        // to look at data.success to tell the cases apart.
        return Response::json(Json{{"data", {{"success", false}}}, {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(members, registerMembersRoutes)

} // namespace kestrum::standin
