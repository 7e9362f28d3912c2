#pragma once

// The accounts and workspaces of the stand-in, shared by the sign-in,
// profile, workspace, member, document and home routes: who is calling (by
// bearer token), in which workspace (by "X-Org-Id"), and the answer shapes
// of users and workspaces.
//
// Data: fixtures/sign_in.json ("users", each with its "accessToken" and
// "googleIdToken"; "otpCode", the one code every address accepts) and
// fixtures/organization.json ("workspaces" with their "members" and
// "invitations"; "roles").

#include "standin/request.h"
#include "standin/response.h"

#include <optional>
#include <string>

namespace kestrum::standin {

class Server;

namespace account {

// The caller of a request.
struct Caller {
    Json *user = nullptr; // the signed-in user
    Json *workspace = nullptr; // the workspace of "X-Org-Id" (requireMember)
    Json *member = nullptr; // the user's membership in it (requireMember)
    std::optional<Response> error; // the answer to give instead
    std::string userId() const { return user ? user->value("id", "") : std::string(); }
    std::string role() const { return member ? member->value("role", "") : std::string(); }
    bool isManager() const { return role() == "owner" || role() == "admin"; }
};

// 401 unless the bearer token belongs to a user.
Caller requireUser(Server &server, const Request &request);
// requireUser, then 403 unless "X-Org-Id" names a workspace the user
// belongs to (`workspaceId` instead of the header when given).
Caller requireMember(Server &server, const Request &request, std::optional<QString> workspaceId = std::nullopt);

Json &users(Server &server);
Json &workspaces(Server &server);
Json *userById(Server &server, const std::string &id);
Json *userByEmail(Server &server, const std::string &email);
Json *workspaceById(Server &server, const QString &id);
Json *membershipOf(Json &workspace, const std::string &userId);
Json *roleById(Server &server, const std::string &roleId);
Json *roleByName(Server &server, const std::string &name);

// A user as the service sends it (UserResponse), with the workspaces it
// belongs to and is invited to.
Json userJson(Server &server, const Json &user);
// A workspace as listed for `userId` (OrgInviteResponse).
Json workspaceEntryJson(const Json &workspace, const std::string &userId);
// A fresh identifier: "<prefix>_<number>".
std::string newId(Server &server, const char *prefix);
// An ISO 8601 time stamp of now, UTC, with milliseconds.
std::string nowText();
// Adds a workspace that `userId` owns alone and returns it.
Json &addOwnedWorkspace(Server &server, const std::string &userId, const std::string &name);

} // namespace account
} // namespace kestrum::standin
