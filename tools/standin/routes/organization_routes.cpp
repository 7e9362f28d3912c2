/*
 * Serves the routes by which people list, create, change, join, leave and delete workspaces.
 * Routes for someone who may not belong to a workspace yet ask for Access::SignedIn and search the
 * workspaces themselves; the others ask for Access::Member and work on caller.workspace. Joining
 * turns an invitation into a member entry, and leaving or deleting erases an entry from its array.
 * Entries are found as pointers into these arrays and erased by comparing addresses, so a pointer
 * must not be used once its array has changed.
 */
#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {

// The refusal text in the create route spells out the same number, so the two have to be changed
// together.
constexpr int kMaxOwnedWorkspaces = 5;

// The workspace detail (OrganizationDetailResponse's data).
Json detailJson(Server &server, const Json &workspace, const std::string &userId)
{
    // Fields shared with the workspace lists are taken from the list entry, so both replies agree,
    // including userRole and canUpdateOrg, which depend on userId. Since entry is const,
    // workspaceEntryJson has to supply every key read from it below.
    const Json entry = account::workspaceEntryJson(workspace, userId);
    Json users = Json::array();
    for (const Json &member : workspace.value("members", Json::array())) {
        const Json *user = account::userById(server, member.value("userId", ""));
        Json detail;
        // A member whose account cannot be found still gets a row; its "user" is then null,
        // because detail was never filled.
        if (user) {
            detail = Json{{"id", user->value("id", Json())},
                          {"email", user->value("email", Json())},
                          {"name", user->value("name", Json())},
                          {"avatar", user->value("avatar", Json())},
                          {"language", user->value("language", Json())},
                          {"isTemporary", user->value("isTemporary", false)},
                          {"status", user->value("status", Json())},
                          {"emailVerifiedAt", user->value("emailVerifiedAt", Json())},
                          {"lastLoginAt", user->value("lastLoginAt", Json())},
                          {"aiAllowed", user->value("aiAllowed", Json())},
                          {"createdAt", user->value("createdAt", Json())},
                          {"updatedAt", user->value("createdAt", Json())},
                          {"deletedAt", nullptr}};
        }
        // The membership has no id of its own, so one is derived from the user: "u7" becomes
        // "ou_u7". It is unique only within one workspace. createdAt repeats joinedAt, as the
        // member entry holds no separate time.
        users.push_back(Json{{"id", "ou_" + member.value("userId", std::string())},
                             {"userId", member.value("userId", Json())},
                             {"orgId", workspace.value("id", Json())},
                             {"status", member.value("status", Json())},
                             {"joinedAt", member.value("joinedAt", Json())},
                             {"createdAt", member.value("joinedAt", Json())},
                             {"deletedAt", nullptr},
                             {"invitedBy", member.value("invitedBy", Json())},
                             {"user", detail}});
    }
    return Json{{"id", entry["id"]},
                {"logo", entry["logo"]},
                {"name", entry["name"]},
                {"description", entry["description"]},
                {"domain", entry["domain"]},
                {"slug", entry["slug"]},
                {"settings", workspace.value("settings", Json())},
                {"status", entry["status"]},
                {"storageUsed", workspace.value("storageUsed", 0)},
                {"createdAt", entry["createdAt"]},
                {"updatedAt", entry["updatedAt"]},
                {"users", users},
                {"userRole", entry["userRole"]},
                {"canUpdateOrg", entry["canUpdateOrg"]}};
}

// Matches an invitation to a person by email, ignoring case, and returns the first match or
// nullptr. The workspace cannot be const, because operator[] adds a null "invitations" if the key
// is missing; iterating that null finds nothing. The result points into the array, which the join
// route relies on to erase that very entry.
Json *invitationFor(Json &workspace, const Json &user)
{
    const QString email = QString::fromStdString(user.value("email", "")).toLower();
    for (Json &invitation : workspace["invitations"]) {
        if (QString::fromStdString(invitation.value("email", "")).toLower() == email)
            return &invitation;
    }
    return nullptr;
}

} // namespace

// Workspaces: list, create, change, join, leave and delete.
static void registerOrganizationRoutes(Server &server)
{
    // Runs through all workspaces and keeps those with a membership for the caller, so someone
    // without any gets an empty list and not an error.
    serve(server, "GET", QStringLiteral("/v1/organization/list"), Access::SignedIn,
          [&server](const Request &, const account::Caller &caller) {
        Json list = Json::array();
        for (Json &workspace : account::workspaces(server)) {
            if (account::membershipOf(workspace, caller.userId()))
                list.push_back(account::workspaceEntryJson(workspace, caller.userId()));
        }
        return Response::json(Json{{"data", list}});
    });

    // The counterpart for workspaces that hold an invitation to the caller's email. It is what a
    // client needs to find an id to join with.
    serve(server, "GET", QStringLiteral("/v1/organization/list-invited"), Access::SignedIn,
          [&server](const Request &, const account::Caller &caller) {
        Json list = Json::array();
        for (Json &workspace : account::workspaces(server)) {
            if (invitationFor(workspace, *caller.user))
                list.push_back(account::workspaceEntryJson(workspace, caller.userId()));
        }
        return Response::json(Json{{"data", list}});
    });

    serve(server, "POST", QStringLiteral("/v1/organization"), Access::SignedIn,
          [&server](const Request &request, const account::Caller &caller) {
        // A person owns at most kMaxOwnedWorkspaces workspaces.
        int owned = 0;
        // Only ownership counts towards the limit; being a member or admin elsewhere does not.
        // With four owned workspaces a fifth is created, and with five the request is refused.
        for (Json &workspace : account::workspaces(server)) {
            const Json *member = account::membershipOf(workspace, caller.userId());
            if (member && member->value("role", "") == "owner")
                ++owned;
        }
        if (owned >= kMaxOwnedWorkspaces)
            return Response::error(400, QStringLiteral("You can own at most 5 workspaces"));
        const Json body = request.json();
        // A name in the body is used as sent. Without one, the name is built from the person's:
        // "Sam" gets "Sam's workspace". is_object is tested because value throws on a body of
        // another type.
        const std::string name = body.is_object() && body.contains("name")
            ? body.value("name", "")
            : caller.user->value("name", std::string("My")) + "'s workspace";
        const Json &workspace = account::addOwnedWorkspace(server, caller.userId(), name);
        return Response::json(Json{{"data", account::workspaceEntryJson(workspace, caller.userId())}}, 201);
    });

    serve(server, "GET", QStringLiteral("/v1/organization"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        return Response::json(Json{{"data", detailJson(server, *caller.workspace, caller.userId())}, {"status", true}});
    });

    // Changes just the fields that are sent. The name is checked before anything is written, so a
    // refused name leaves the logo and updatedAt alone too. The logo is stored as sent, which
    // means null replaces the present one.
    serve(server, "PUT", QStringLiteral("/v1/organization"), Access::Member,
          [](const Request &request, const account::Caller &caller) {
        if (!caller.isManager())
            return Response::error(403, QStringLiteral("Only owners and admins can change the workspace"));
        const Json body = request.json();
        if (body.contains("name")) {
            if (!body["name"].is_string() || body["name"].get<std::string>().empty())
                return Response::error(400, QStringLiteral("name must not be empty"));
            (*caller.workspace)["name"] = body["name"];
        }
        if (body.contains("logo"))
            (*caller.workspace)["logo"] = body["logo"];
        (*caller.workspace)["updatedAt"] = account::nowText();
        return Response::json(Json{{"data", account::workspaceEntryJson(*caller.workspace, caller.userId())}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/organization"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        // Stricter than isManager: an admin may change the workspace but not delete it.
        if (caller.role() != "owner")
            return Response::error(403, QStringLiteral("Only the owner can delete the workspace"));
        Json &all = account::workspaces(server);
        for (auto it = all.begin(); it != all.end(); ++it) {
            // caller.workspace points into this array, so comparing addresses finds the entry.
            // After the erase that pointer no longer refers to the deleted workspace, so the reply
            // uses nothing from it, and the loop ends because its iterator is invalid.
            if (&*it == caller.workspace) {
                all.erase(it);
                break;
            }
        }
        return Response::json(Json{{"status", true}});
    });

    // The caller is not a member yet, so the workspace comes from the X-Org-Id header and the
    // invitation is what grants entry. An unknown workspace and a missing invitation give the same
    // 404.
    serve(server, "POST", QStringLiteral("/v1/organization/join-invitation"), Access::SignedIn,
          [&server](const Request &request, const account::Caller &caller) {
        Json *workspace = account::workspaceById(server, QString::fromUtf8(request.header("X-Org-Id")));
        Json *invitation = workspace ? invitationFor(*workspace, *caller.user) : nullptr;
        if (!invitation)
            return Response::error(404, QStringLiteral("Invitation not found"));
        // Role and usingAi must be read before the invitation is erased below. A role id that no
        // longer resolves makes the person a plain "member".
        const Json *role = account::roleById(server, invitation->value("roleId", ""));
        // Someone who is already a member keeps the present entry and role, so no second entry
        // appears. The invitation is used up all the same.
        if (!account::membershipOf(*workspace, caller.userId())) {
            (*workspace)["members"].push_back(Json{{"userId", caller.userId()},
                                                   {"role", role ? role->value("name", "member") : "member"},
                                                   {"usingAi", invitation->value("usingAi", false)},
                                                   {"status", "active"},
                                                   {"joinedAt", account::nowText()},
                                                   {"invitedBy", nullptr}});
        }
        Json &invitations = (*workspace)["invitations"];
        for (auto it = invitations.begin(); it != invitations.end(); ++it) {
            if (&*it == invitation) {
                invitations.erase(it);
                break;
            }
        }
        return Response::json(Json{{"data", account::workspaceEntryJson(*workspace, caller.userId())}});
    });

    // The person leaving is named by email, so a manager can also take out someone else. An
    // address without a membership here gets 404 before any permission is checked.
    serve(server, "DELETE", QStringLiteral("/v1/organization/leave"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string email = request.json().value("email", "");
        const Json *leaving = account::userByEmail(server, email);
        Json *member = leaving ? account::membershipOf(*caller.workspace, leaving->value("id", "")) : nullptr;
        if (!member)
            return Response::error(404, QStringLiteral("Member not found"));
        // This compares addresses, not ids, so it relies on userByEmail and the caller referring
        // to the same stored user.
        if (leaving != caller.user && !caller.isManager())
            return Response::error(403, QStringLiteral("You can only leave for yourself"));
        // This holds for managers too, so a workspace cannot lose its owner through this route.
        if (member->value("role", "") == "owner")
            return Response::error(400, QStringLiteral("The owner cannot leave the workspace"));
        Json &members = (*caller.workspace)["members"];
        for (auto it = members.begin(); it != members.end(); ++it) {
            if (&*it == member) {
                members.erase(it);
                break;
            }
        }
        return Response::json(Json{{"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(organization, registerOrganizationRoutes)

} // namespace kestrum::standin
