#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

// The codes the stand-in "mails": off by default, kestrum-standin turns it on.
Q_LOGGING_CATEGORY(lcStandinMail, "kestrum.standin.mail", QtWarningMsg)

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

// The values of a form-encoded body.
QHash<QString, QString> formValues(const QByteArray &body)
{
    QHash<QString, QString> values;
    for (QByteArray pair : body.split('&')) {
        pair.replace('+', ' ');
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            values.insert(QUrl::fromPercentEncoding(pair.left(equals)), QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return values;
}

Response oauthError(const char *error)
{
    return Response::json(Json{{"error", error}}, 400);
}

// The Google account the provider's page "chooses": the user of
// "login_hint", else the demo account of fixtures/sign_in.json.
const Json *googleAccount(Server &server, const QString &hint)
{
    const Json &signIn = server.data()[QStringLiteral("sign_in")];
    const std::string email = hint.isEmpty() ? signIn.value("demoEmail", "") : hint.toStdString();
    return account::userByEmail(server, email);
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
        qCInfo(lcStandinMail).noquote() << "mailed the one-time code"
                                        << QString::fromStdString(server.data()[QStringLiteral("sign_in")].value("otpCode", ""))
                                        << "to" << email;
        return Response::json(Json{{"data", {{"success", true}}}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/otp/verify"), Access::Anyone,
          [&server](const Request &request) {
        const Json body = request.json();
        const std::string email = body.value("destination", "");
        const std::string code = body.value("code", "");
        if (!looksLikeEmail(QString::fromStdString(email)))
            return Response::error(400, QStringLiteral("destination must be an email"));
        const Json &signIn = server.data()[QStringLiteral("sign_in")];
        if (!code.empty() && code == signIn.value("expiredOtpCode", ""))
            return Response::error(400, QStringLiteral("The verification code has expired."));
        if (code != signIn.value("otpCode", ""))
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
            // As the service does, a new account starts with a workspace of its own.
            account::addOwnedWorkspace(server, id, user->value("name", std::string("My")) + "'s workspace");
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

    // The Google account provider's side of a sign-in from an installed
    // application. The authorisation page "chooses" an account at once and
    // redirects to the loopback address the client gave, with a one-use code
    // bound to the client, the redirect address and the proof key's
    // challenge; "googleDecline": true in fixtures/sign_in.json makes it
    // redirect with access_denied instead, as if the person said no.
    serve(server, "GET", QStringLiteral("/oauth/google/authorize"), Access::Anyone,
          [&server](const Request &request) {
        const QUrl redirect(request.queryValue(QStringLiteral("redirect_uri")));
        if (!redirect.isValid() || redirect.scheme() != u"http" || redirect.host() != u"127.0.0.1")
            return oauthError("invalid_request");
        if (request.queryValue(QStringLiteral("response_type")) != u"code"
            || request.queryValue(QStringLiteral("code_challenge_method")) != u"S256"
            || request.queryValue(QStringLiteral("code_challenge")).isEmpty()
            || request.queryValue(QStringLiteral("client_id")).isEmpty())
            return oauthError("invalid_request");
        Json &signIn = server.data()[QStringLiteral("sign_in")];
        QUrlQuery back;
        const Json *user = googleAccount(server, request.queryValue(QStringLiteral("login_hint")));
        if (signIn.value("googleDecline", false) || !user) {
            back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        } else {
            const std::string code = account::newId(server, "gcode");
            signIn["googleCodes"][code] = Json{
                {"clientId", request.queryValue(QStringLiteral("client_id")).toStdString()},
                {"redirectUri", redirect.toString().toStdString()},
                {"challenge", request.queryValue(QStringLiteral("code_challenge")).toStdString()},
                {"idToken", user->value("googleIdToken", "")},
                {"email", user->value("email", "")}};
            back.addQueryItem(QStringLiteral("code"), QString::fromStdString(code));
        }
        back.addQueryItem(QStringLiteral("state"), QString::fromUtf8(QUrl::toPercentEncoding(request.queryValue(QStringLiteral("state")))));
        QUrl target = redirect;
        target.setQuery(back.query(QUrl::FullyEncoded), QUrl::StrictMode);
        return Response::raw(QByteArray(), "text/plain", 302).withHeader("Location", target.toEncoded());
    });

    serve(server, "POST", QStringLiteral("/oauth/google/token"), Access::Anyone,
          [&server](const Request &request) {
        const QHash<QString, QString> form = formValues(request.body);
        Json &codes = server.data()[QStringLiteral("sign_in")]["googleCodes"];
        const std::string code = form.value(QStringLiteral("code")).toStdString();
        if (form.value(QStringLiteral("grant_type")) != u"authorization_code" || !codes.is_object()
            || !codes.contains(code))
            return oauthError("invalid_grant");
        const Json grant = codes[code];
        codes.erase(code); // one use
        const QByteArray challenge = QCryptographicHash::hash(form.value(QStringLiteral("code_verifier")).toLatin1(),
                                                              QCryptographicHash::Sha256)
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        if (grant.value("clientId", "") != form.value(QStringLiteral("client_id")).toStdString()
            || grant.value("redirectUri", "") != form.value(QStringLiteral("redirect_uri")).toStdString()
            || grant.value("challenge", "") != challenge.toStdString())
            return oauthError("invalid_grant");
        // One access token per grant, so the user information knows its account.
        const std::string access = "standin-google-access-" + code;
        server.data()[QStringLiteral("sign_in")]["googleAccess"][access] = grant.value("email", "");
        return Response::json(Json{{"access_token", access},
                                   {"id_token", grant.value("idToken", "")},
                                   {"token_type", "Bearer"},
                                   {"expires_in", 3599}});
    });

    // The provider's user information for an access token of the token
    // endpoint: the account's address.
    serve(server, "GET", QStringLiteral("/oauth/google/userinfo"), Access::Anyone,
          [&server](const Request &request) {
        const QByteArray header = request.header("Authorization");
        const std::string access = header.startsWith("Bearer ") ? header.mid(7).toStdString() : std::string();
        const Json &known = server.data()[QStringLiteral("sign_in")]["googleAccess"];
        if (access.empty() || !known.is_object() || !known.contains(access))
            return Response::json(Json{{"error", "invalid_token"}}, 401);
        return Response::json(Json{{"email", known[access]}, {"email_verified", true}});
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
