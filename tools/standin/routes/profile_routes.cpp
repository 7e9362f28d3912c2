#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {
// Makes `newOwnerId` the owner of `workspace` and the old owner an admin.
std::optional<Response> handOver(Json &workspace, const std::string &ownerId, const std::string &newOwnerId)
{
    Json *owner = account::membershipOf(workspace, ownerId);
    if (!owner || owner->value("role", "") != "owner")
        return Response::error(403, QStringLiteral("Only the owner can hand over the workspace"));
    Json *next = account::membershipOf(workspace, newOwnerId);
    if (!next)
        return Response::error(404, QStringLiteral("The new owner is not a member of the workspace"));
    (*owner)["role"] = "admin";
    (*next)["role"] = "owner";
    return std::nullopt;
}
} // namespace

// The user's profile and account.
static void registerProfileRoutes(Server &server)
{
    serve(server, "PUT", QStringLiteral("/v1/user"), Access::SignedIn,
          [&server](const Request &request, const account::Caller &caller) {
        const Json body = request.json();
        if (!body.is_object())
            throw BadRequest("The body must be an object");
        if (body.contains("name")) {
            if (!body["name"].is_string() || body["name"].get<std::string>().empty())
                return Response::error(400, QStringLiteral("name must not be empty"));
            (*caller.user)["name"] = body["name"];
        }
        if (body.contains("avatar"))
            (*caller.user)["avatar"] = body["avatar"].is_string() && body["avatar"].get<std::string>().empty()
                ? Json()
                : body["avatar"];
        return Response::json(Json{{"data", account::userJson(server, *caller.user)}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/auth/withdraw"), Access::SignedIn,
          [&server](const Request &, const account::Caller &caller) {
        const std::string id = caller.userId();
        for (Json &workspace : account::workspaces(server)) {
            const Json *member = account::membershipOf(workspace, id);
            if (member && member->value("role", "") == "owner" && workspace["members"].size() > 1)
                return Response::error(400, QStringLiteral("Hand over the workspaces you own first"));
        }
        for (Json &workspace : account::workspaces(server)) {
            Json &members = workspace["members"];
            for (auto it = members.begin(); it != members.end();) {
                it = it->value("userId", "") == id ? members.erase(it) : it + 1;
            }
        }
        Json &all = account::workspaces(server);
        for (auto it = all.begin(); it != all.end();)
            it = it->value("members", Json::array()).empty() ? all.erase(it) : it + 1;
        Json &people = account::users(server);
        for (auto it = people.begin(); it != people.end(); ++it) {
            if (it->value("id", "") == id) {
                people.erase(it);
                break;
            }
        }
        return Response::json(Json{{"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/organization/change-owner/multi"), Access::SignedIn,
          [&server](const Request &request, const account::Caller &caller) {
        const Json changes = request.json().value("changes", Json::array());
        if (!changes.is_array())
            throw BadRequest("changes must be a list");
        for (const Json &change : changes) {
            Json *workspace = account::workspaceById(server, QString::fromStdString(change.value("orgId", "")));
            if (!workspace)
                return Response::error(404, QStringLiteral("Workspace not found"));
            if (auto refused = handOver(*workspace, caller.userId(), change.value("userId", "")))
                return *refused;
        }
        return Response::json(Json{{"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/organization/change-owner"), Access::Member,
          [](const Request &request, const account::Caller &caller) {
        if (auto refused = handOver(*caller.workspace, caller.userId(), request.json().value("userId", "")))
            return *refused;
        return Response::json(Json{{"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(profile, registerProfileRoutes)

} // namespace kestrum::standin
