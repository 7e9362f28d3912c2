/*
 * Answers who is signed in by following the bearer token to a user id in the fixture's sessions,
 * and that id to an entry in its user list; a break anywhere on that path ends in a 401.
 */
#include "standin/routes.h"

#include "standin/server.h"

namespace kestrum::standin {

namespace {

// The user an "Authorization: Bearer <token>" header signs in, or null.
const Json *signedInUser(Server &server, const Request &request)
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return nullptr;
    // 7 is the length of "Bearer " with its space; the prefix check above is case-sensitive.
    const std::string token = header.mid(7).toStdString();
    const Json &auth = server.data()[QStringLiteral("auth")];
    if (token.empty() || !auth.contains("sessions") || !auth["sessions"].contains(token))
        return nullptr;
    const Json &userId = auth["sessions"][token];
    // The pointer returned points into the server's data, so it holds only while that data is
    // unchanged. The handler copies the user into its answer at once.
    for (const Json &user : auth["users"]) {
        if (user.value("id", Json()) == userId)
            return &user;
    }
    return nullptr;
}

} // namespace

// Sign-in and profile: who is signed in.
void registerAuthRoutes(Server &server)
{
    server.route("GET", QStringLiteral("/v1/auth/me"), [&server](const Request &request) {
        const Json *user = signedInUser(server, request);
        if (!user)
            return Response::error(401, QStringLiteral("Unauthorized"));
        return Response::json(Json{{"data", *user}, {"status", true}});
    });
}

} // namespace kestrum::standin
