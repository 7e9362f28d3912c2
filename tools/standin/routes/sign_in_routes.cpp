#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QRegularExpression>

namespace kestrum::standin {

namespace {

bool looksLikeEmail(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(text).hasMatch();
}

// The sign-in answer of a user (VerifyEmailResponse).
Json signInJson(Server &server, const Json &user, bool newUser)
{
    const Json profile = account::userJson(server, user);
    Json orgs = Json::array();
    Json invited = Json::array();
    const std::string id = user.value("id", "");
    const QString email = QString::fromStdString(user.value("email", "")).toLower();
    for (const Json &workspace : account::workspaces(server)) {
        for (const Json &member : workspace.value("members", Json::array())) {
            if (member.value("userId", "") == id)
                orgs.push_back(account::workspaceEntryJson(workspace, id));
        }
        for (const Json &invitation : workspace.value("invitations", Json::array())) {
            if (QString::fromStdString(invitation.value("email", "")).toLower() == email)
                invited.push_back(account::workspaceEntryJson(workspace, id));
        }
    }
    return Json{{"data",
                 {{"token", {{"expiresIn", 2592000}, {"accessToken", user.value("accessToken", "")}}},
                  {"newUser", newUser},
                  {"user", profile},
                  {"orgs", orgs},
                  {"orgsInvite", invited}}},
                {"status", true}};
}

// The user of a session of fixtures/auth.json ("sessions": token to user
// id, "users"), or null.
const Json *sessionUser(Server &server, const Request &request)
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return nullptr;
    const std::string token = header.mid(7).toStdString();
    const Json &auth = server.data()[QStringLiteral("auth")];
    if (token.empty() || !auth.contains("sessions") || !auth["sessions"].contains(token))
        return nullptr;
    for (const Json &user : auth["users"]) {
        if (user.value("id", Json()) == auth["sessions"][token])
            return &user;
    }
    return nullptr;
}

} // namespace

// The sign-in conversation: one-time codes by e-mail, Google sign-in and
// the signed-in user. Every address accepts the code in "otpCode"; an
// address without an account gets a new one when its code is checked.
static void registerSignInRoutes(Server &server)
{
    serve(server, "POST", QStringLiteral("/v1/otp/send"), Access::Anyone,
          [&server](const Request &request) {
        const QString email = QString::fromStdString(request.json().value("email", ""));
        if (!looksLikeEmail(email))
            return Response::error(400, QStringLiteral("email must be an email"));
        Q_UNUSED(server);
        return Response::json(Json{{"data", {{"success", true}}}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/otp/verify"), Access::Anyone,
          [&server](const Request &request) {
        const Json body = request.json();
        const std::string email = body.value("destination", "");
        const std::string code = body.value("code", "");
        if (!looksLikeEmail(QString::fromStdString(email)))
            return Response::error(400, QStringLiteral("destination must be an email"));
        if (code != server.data()[QStringLiteral("sign_in")].value("otpCode", ""))
            return Response::error(400, QStringLiteral("The verification code is incorrect."));
        bool created = false;
        Json *user = account::userByEmail(server, email);
        if (!user) {
            const std::string id = account::newId(server, "usr");
            account::users(server).push_back(Json{{"id", id},
                                                  {"email", email},
                                                  {"name", QString::fromStdString(email).section(u'@', 0, 0).toStdString()},
                                                  {"status", "active"},
                                                  {"emailVerifiedAt", account::nowText()},
                                                  {"lastLoginAt", account::nowText()},
                                                  {"language", "en"},
                                                  {"avatar", nullptr},
                                                  {"aiAllowed", true},
                                                  {"isTemporary", false},
                                                  {"createdAt", account::nowText()},
                                                  {"accessToken", "standin-access-" + id}});
            user = &account::users(server).back();
            created = true;
        }
        (*user)["lastLoginAt"] = account::nowText();
        return Response::json(signInJson(server, *user, created));
    });

    serve(server, "POST", QStringLiteral("/v1/auth/:provider/token"), Access::Anyone,
          [&server](const Request &request) {
        if (request.param(QStringLiteral("provider")) != u"google")
            return Response::error(404, QStringLiteral("Unknown sign-in provider"));
        const std::string token = request.json().value("oidcToken", "");
        for (Json &user : account::users(server)) {
            if (!token.empty() && user.value("googleIdToken", "") == token) {
                user["lastLoginAt"] = account::nowText();
                return Response::json(signInJson(server, user, false));
            }
        }
        return Response::error(401, QStringLiteral("Login failed. Please try again."));
    });

    // Signed in, by its own check: the sessions of fixtures/auth.json count too.
    serve(server, "GET", QStringLiteral("/v1/auth/me"), Access::Anyone,
          [&server](const Request &request) {
        const account::Caller caller = account::requireUser(server, request);
        if (!caller.error)
            return Response::json(Json{{"data", account::userJson(server, *caller.user)}, {"status", true}});
        // The sessions of fixtures/auth.json (the start-up tests' accounts)
        // are known here too.
        if (const Json *user = sessionUser(server, request))
            return Response::json(Json{{"data", *user}, {"status", true}});
        return *caller.error;
    });
}

KESTRUM_STANDIN_ROUTES(sign_in, registerSignInRoutes)

} // namespace kestrum::standin
