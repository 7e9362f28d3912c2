/*
 * Finds callers, users, workspaces and roles in the server's JSON documents and shapes them for
 * answers. The lookups return pointers and references straight into those documents, so a write
 * through them changes the stored data, and adding to the same array can leave them dangling.
 * requireMember builds on requireUser and then resolves workspace and membership, stopping at the
 * first check that fails. Answers are copied field by field, which keeps stored keys such as
 * "accessToken" and the member list itself out of them.
 */
#include "account_data.h"

#include "standin/server.h"

#include <QDateTime>

namespace kestrum::standin::account {

namespace {
// The match is case-sensitive: "Bearer abc" gives "abc", while "bearer abc" gives an empty string,
// which requireUser treats as not signed in.
std::string bearerOf(const Request &request)
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return {};
    return header.mid(7).trimmed().toStdString();
}

// `membership` may be a member or an invitation, since only its "usingAi" is read, false when
// absent. A field the stored workspace lacks comes out as null, so the answer has the same keys
// for every workspace.
Json userOrgJson(const Json &workspace, const Json &membership)
{
    return Json{{"id", workspace.value("id", Json())},
                {"logo", workspace.value("logo", Json())},
                {"name", workspace.value("name", Json())},
                {"description", workspace.value("description", Json())},
                {"domain", workspace.value("domain", Json())},
                {"slug", workspace.value("slug", Json())},
                {"status", workspace.value("status", Json())},
                {"createdAt", workspace.value("createdAt", Json())},
                {"updatedAt", workspace.value("updatedAt", Json())},
                {"deletedAt", workspace.value("deletedAt", Json())},
                {"createdBy", workspace.value("createdBy", Json())},
                {"userRoles", Json::array({Json{{"usingAi", membership.value("usingAi", false)}}})}};
}
} // namespace

Json &users(Server &server)
{
    Json &document = server.data()[QStringLiteral("sign_in")];
    // The array is made on first use, so callers can loop over it or append to it without a check
    // of their own.
    if (!document.contains("users"))
        document["users"] = Json::array();
    return document["users"];
}

Json &workspaces(Server &server)
{
    Json &document = server.data()[QStringLiteral("organization")];
    if (!document.contains("workspaces"))
        document["workspaces"] = Json::array();
    return document["workspaces"];
}

Json *userById(Server &server, const std::string &id)
{
    for (Json &user : users(server)) {
        if (user.value("id", "") == id)
            return &user;
    }
    return nullptr;
}

Json *userByEmail(Server &server, const std::string &email)
{
    // Both sides are lowered for the comparison only; the stored address keeps its case.
    const QString wanted = QString::fromStdString(email).toLower();
    for (Json &user : users(server)) {
        if (QString::fromStdString(user.value("email", "")).toLower() == wanted)
            return &user;
    }
    return nullptr;
}

Json *workspaceById(Server &server, const QString &id)
{
    const std::string wanted = id.toStdString();
    for (Json &workspace : workspaces(server)) {
        if (workspace.value("id", "") == wanted)
            return &workspace;
    }
    return nullptr;
}

Json *membershipOf(Json &workspace, const std::string &userId)
{
    // Indexing a non-const Json by an absent key would insert a null there, so this test keeps a
    // mere lookup from changing the workspace.
    if (!workspace.contains("members"))
        return nullptr;
    for (Json &member : workspace["members"]) {
        if (member.value("userId", "") == userId)
            return &member;
    }
    return nullptr;
}

Json *roleById(Server &server, const std::string &roleId)
{
    // Without stored roles the index yields a null, the loop runs zero times and the result is
    // nullptr.
    for (Json &role : server.data()[QStringLiteral("organization")]["roles"]) {
        if (role.value("id", "") == roleId)
            return &role;
    }
    return nullptr;
}

Json *roleByName(Server &server, const std::string &name)
{
    for (Json &role : server.data()[QStringLiteral("organization")]["roles"]) {
        if (role.value("name", "") == name)
            return &role;
    }
    return nullptr;
}

Caller requireUser(Server &server, const Request &request)
{
    Caller caller;
    const std::string token = bearerOf(request);
    // A user without an "accessToken" reads as "" below, so an empty token must not reach the
    // comparison: it would match that user.
    if (!token.empty()) {
        for (Json &user : users(server)) {
            if (user.value("accessToken", "") == token) {
                caller.user = &user;
                return caller;
            }
        }
    }
    caller.error = Response::error(401, QStringLiteral("Unauthorized"));
    return caller;
}

// The checks run in a fixed order: 401 for the user, 400 for a missing workspace id, then 403. A
// given `workspaceId` wins over the header even when it is empty, which ends in the 400. Callers
// must test `error` first, because user and workspace may already be set when it is.
Caller requireMember(Server &server, const Request &request, std::optional<QString> workspaceId)
{
    Caller caller = requireUser(server, request);
    if (caller.error)
        return caller;
    const QString id = workspaceId ? *workspaceId : QString::fromUtf8(request.header("X-Org-Id"));
    if (id.isEmpty()) {
        caller.error = Response::error(400, QStringLiteral("X-Org-Id is required"));
        return caller;
    }
    caller.workspace = workspaceById(server, id);
    if (caller.workspace)
        caller.member = membershipOf(*caller.workspace, caller.userId());
    // An unknown workspace and one the user is not in get the same answer.
    if (!caller.workspace || !caller.member)
        caller.error = Response::error(403, QStringLiteral("You are not a member of this workspace"));
    return caller;
}

Json workspaceEntryJson(const Json &workspace, const std::string &userId)
{
    Json entry{{"id", workspace.value("id", Json())},
               {"logo", workspace.value("logo", Json())},
               {"name", workspace.value("name", Json())},
               {"description", workspace.value("description", Json())},
               {"domain", workspace.value("domain", Json())},
               {"slug", workspace.value("slug", Json())},
               {"status", workspace.value("status", Json())},
               {"createdAt", workspace.value("createdAt", Json())},
               {"updatedAt", workspace.value("updatedAt", Json())},
               {"deletedAt", workspace.value("deletedAt", Json())},
               {"createdBy", workspace.value("createdBy", Json())}};
    std::string role;
    // A user who is not among the members leaves `role` empty, which gives a null "userRole" and a
    // false "canUpdateOrg". An admin in a workspace of three gets "admin", true and a
    // "totalMember" of 3.
    for (const Json &member : workspace.value("members", Json::array())) {
        if (member.value("userId", "") == userId)
            role = member.value("role", "");
    }
    entry["userRole"] = role.empty() ? Json() : Json(role);
    entry["canUpdateOrg"] = role == "owner" || role == "admin";
    entry["totalMember"] = workspace.value("members", Json::array()).size();
    return entry;
}

Json userJson(Server &server, const Json &user)
{
    const std::string id = user.value("id", "");
    const QString email = QString::fromStdString(user.value("email", "")).toLower();
    Json orgs = Json::array();
    Json invited = Json::array();
    // Memberships are matched by user id, invitations by e-mail address without regard to case. An
    // invitation is passed in the place of the membership, so "usingAi" then comes from the
    // invitation.
    for (const Json &workspace : workspaces(server)) {
        for (const Json &member : workspace.value("members", Json::array())) {
            if (member.value("userId", "") == id)
                orgs.push_back(userOrgJson(workspace, member));
        }
        for (const Json &invitation : workspace.value("invitations", Json::array())) {
            if (QString::fromStdString(invitation.value("email", "")).toLower() == email)
                invited.push_back(userOrgJson(workspace, invitation));
        }
    }
    return Json{{"email", user.value("email", Json())},
                {"name", user.value("name", Json())},
                {"status", user.value("status", Json())},
                {"emailVerifiedAt", user.value("emailVerifiedAt", Json())},
                {"lastLoginAt", user.value("lastLoginAt", Json())},
                {"id", user.value("id", Json())},
                {"language", user.value("language", Json())},
                {"avatar", user.value("avatar", Json())},
                {"aiAllowed", user.value("aiAllowed", Json())},
                {"orgs", orgs},
                {"orgsInvite", invited}};
}

// One counter serves every prefix, so a number is not used twice even between kinds. With no
// "nextNumber" stored, the prefix "org" gives "org_standin1", and the next call ends in 2 whatever
// its prefix.
std::string newId(Server &server, const char *prefix)
{
    Json &document = server.data()[QStringLiteral("organization")];
    const qint64 number = document.value("nextNumber", 1);
    document["nextNumber"] = number + 1;
    return std::string(prefix) + "_standin" + std::to_string(number);
}

std::string nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

Json &addOwnedWorkspace(Server &server, const std::string &userId, const std::string &name)
{
    // The id is drawn once because it also serves as the slug.
    const std::string id = newId(server, "org");
    // The owner is stored as a member from the start, so requireMember accepts this user for the
    // new workspace at once.
    workspaces(server).push_back(Json{{"id", id},
                                      {"logo", ""},
                                      {"name", name},
                                      {"description", nullptr},
                                      {"domain", nullptr},
                                      {"slug", id},
                                      {"status", "active"},
                                      {"settings", nullptr},
                                      {"storageUsed", 0},
                                      {"createdAt", nowText()},
                                      {"updatedAt", nowText()},
                                      {"deletedAt", nullptr},
                                      {"createdBy", userId},
                                      {"members", Json::array({Json{{"userId", userId},
                                                                    {"role", "owner"},
                                                                    {"usingAi", true},
                                                                    {"status", "active"},
                                                                    {"joinedAt", nowText()},
                                                                    {"invitedBy", nullptr}}})},
                                      {"invitations", Json::array()}});
    // The reference holds only until another workspace is added, since the array may then move its
    // elements.
    return workspaces(server).back();
}

} // namespace kestrum::standin::account
