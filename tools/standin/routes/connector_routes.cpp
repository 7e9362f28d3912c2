#include "routes/access.h"
#include "account_data.h"
#include "standin/routes.h"
#include "standin/server.h"

#include <QUrl>
#include <QUrlQuery>

namespace kestrum::standin {

namespace {

Json &connectorData(Server &server)
{
    return server.data()[QStringLiteral("connector")];
}

std::string workspaceOf(const account::Caller &caller)
{
    return caller.workspace ? caller.workspace->value("id", "") : std::string();
}

// The caller's workspace's connector rows (created empty when missing).
Json &rowsOf(Server &server, const account::Caller &caller)
{
    Json &byWorkspace = connectorData(server)["byWorkspace"];
    Json &rows = byWorkspace[workspaceOf(caller)];
    if (!rows.is_array())
        rows = Json::array();
    return rows;
}

// Connects (or reconnects) the workspace's connector of `name`.
void connect(Server &server, const account::Caller &caller, const std::string &name, const Json &fields)
{
    Json &rows = rowsOf(server, caller);
    Json *row = nullptr;
    for (Json &existing : rows) {
        if (existing.value("name", "") == name && existing.value("isConnected", false))
            row = &existing;
    }
    if (!row) {
        rows.push_back(Json{{"id", account::newId(server, "cn")},
                            {"createdBy", caller.userId()},
                            {"orgId", workspaceOf(caller)},
                            {"name", name},
                            {"isConnected", true},
                            {"isOwnerConnector", true},
                            {"isLoggedIn", true},
                            {"syncFrequency", 60},
                            {"lastSyncAt", nullptr},
                            {"teamName", nullptr},
                            {"percentSync", 0},
                            {"statusSync", "syncing"},
                            {"isSelectedChannel", false},
                            {"message", nullptr},
                            {"status", "active"},
                            {"isOwnerMessage", false}});
        row = &rows.back();
    }
    for (auto it = fields.begin(); it != fields.end(); ++it)
        (*row)[it.key()] = it.value();
}

Json drivesFor(Server &server, const account::Caller &caller, bool syncedOnly)
{
    const Json &synced = connectorData(server)["syncedDrives"][workspaceOf(caller)];
    Json drives = Json::array();
    for (const Json &drive : connectorData(server).value("drives", Json::array())) {
        bool selected = false;
        if (synced.is_array()) {
            for (const Json &id : synced)
                selected = selected || id == drive.value("id", Json());
        }
        if (syncedOnly && !selected)
            continue;
        Json entry = drive;
        entry["isSelected"] = selected;
        drives.push_back(entry);
    }
    return drives;
}

// A fault switch of fixtures/connector.json ("gmailSyncError": a service
// error message): refuses with that message while set.
std::optional<Response> refusal(Server &server, const char *key)
{
    const Json &message = connectorData(server)[key];
    if (!message.is_string())
        return std::nullopt;
    return Response::json(Json{{"statusCode", 400}, {"message", message}}, 400);
}

} // namespace

// The caller's workspace's connectors and the providers' pages around
// connecting them. Seed data: fixtures/connector.json ("byWorkspace"."<workspace
// id>", "drives", "slackChannels"); every change stays in memory.
static void registerConnectorRoutes(Server &server)
{
    serve(server, "GET", QStringLiteral("/v1/connector/list"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        const std::string workspaceId = workspaceOf(caller);
        const Json &byWorkspace = connectorData(server)["byWorkspace"];
        Json rows = Json::array();
        if (byWorkspace.is_object() && byWorkspace.contains(workspaceId))
            rows = byWorkspace[workspaceId];
        return Response::json({{"data", rows}, {"status", true}});
    });

    serve(server, "DELETE", QStringLiteral("/v1/connector/disconnect/:id"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        Json &rows = rowsOf(server, caller);
        const std::string id = request.param(QStringLiteral("id")).toStdString();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (it->value("id", "") == id) {
                rows.erase(it);
                return Response::json(Json{{"status", true}});
            }
        }
        return Response::error(404, QStringLiteral("Connector not found"));
    });

    serve(server, "POST", QStringLiteral("/v1/connector/failed-provider"), Access::Member,
          [](const Request &) { return Response::json(Json{{"status", true}}); });

    // Gmail: the token must be one the provider's token endpoint gave out.
    serve(server, "POST", QStringLiteral("/v1/connector/gmail/sync"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        if (auto refused = refusal(server, "gmailSyncError"))
            return *refused;
        const Json body = request.json();
        const Json &known = server.data()[QStringLiteral("sign_in")]["googleAccess"];
        const std::string token = body.value("token", "");
        if (!known.is_object() || !known.contains(token) || known[token] != body.value("subject", Json()))
            return Response::json(Json{{"data", {{"success", false}}}, {"status", false}});
        connect(server, caller, "gmail", Json{{"emailOwnerConnector", body.value("subject", "")}});
        return Response::json(Json{{"data", {{"success", true}}}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/connector/login-required"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const std::string provider = request.json().value("providerType", "");
        for (Json &row : rowsOf(server, caller)) {
            if (row.value("name", "") == provider)
                row["isLoggedIn"] = true;
        }
        return Response::json(Json{{"data", {{"success", true}}}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/connector/list-drives"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        if (!request.queryValue(QStringLiteral("token")).isEmpty()) {
            if (auto refused = refusal(server, "driveListError"))
                return *refused;
        }
        return Response::json(Json{{"data", drivesFor(server, caller, false)}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/connector/sync-folder-drive"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        return Response::json(Json{{"data", drivesFor(server, caller, true)}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/connector/sync-drive-delegate"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        if (auto refused = refusal(server, "driveSyncError"))
            return *refused;
        const Json body = request.json();
        connectorData(server)["syncedDrives"][workspaceOf(caller)] = body.value("driveIds", Json::array());
        connect(server, caller, "google_drive", Json::object());
        return Response::json(Json{{"status", true}});
    });

    // Slack's authorisation page: "chooses" the workspace at once and sends
    // the browser to the redirect address with a one-use code and the state;
    // "slackDecline": true answers access_denied instead.
    serve(server, "GET", QStringLiteral("/oauth/slack/authorize"), Access::Anyone,
          [&server](const Request &request) {
        const QUrl redirect(request.queryValue(QStringLiteral("redirect_uri")));
        if (!redirect.isValid() || request.queryValue(QStringLiteral("client_id")).isEmpty())
            return Response::error(400, QStringLiteral("invalid_request"));
        QUrlQuery back;
        if (connectorData(server).value("slackDecline", false)) {
            back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        } else {
            const std::string code = account::newId(server, "scode");
            connectorData(server)["slackCodes"][code] = true;
            back.addQueryItem(QStringLiteral("code"), QString::fromStdString(code));
        }
        back.addQueryItem(QStringLiteral("state"),
                          QString::fromUtf8(QUrl::toPercentEncoding(request.queryValue(QStringLiteral("state")))));
        QUrl target = redirect;
        target.setQuery(back.query(QUrl::FullyEncoded), QUrl::StrictMode);
        return Response::raw(QByteArray(), "text/plain", 302).withHeader("Location", target.toEncoded());
    });

    // The service's Slack redirect page: hands the answer on to the
    // application by its URL scheme.
    serve(server, "GET", QStringLiteral("/api/connectors/slack/mobile-callback"), Access::Anyone,
          [](const Request &request) {
        QUrl target(QStringLiteral("kestrum://slack/callback"));
        const qsizetype mark = request.target.indexOf('?');
        if (mark >= 0)
            target.setQuery(QString::fromLatin1(request.target.mid(mark + 1)), QUrl::StrictMode);
        return Response::raw(QByteArray(), "text/plain", 302).withHeader("Location", target.toEncoded());
    });

    serve(server, "POST", QStringLiteral("/v1/connector/slack"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        if (auto refused = refusal(server, "slackExchangeError"))
            return *refused;
        const std::string code = request.json().value("code", "");
        Json &codes = connectorData(server)["slackCodes"];
        if (!codes.is_object() || !codes.contains(code))
            return Response::json(Json{{"statusCode", 400}, {"message", "integration_slack.code_invalid"}}, 400);
        codes.erase(code);
        connect(server, caller, "slack",
                Json{{"teamName", connectorData(server).value("slackTeamName", "Kestrum Labs")},
                     {"statusSync", nullptr},
                     {"isSelectedChannel", false}});
        return Response::json(Json{{"status", true}, {"data", {{"isOwner", true}}}});
    });

    serve(server, "GET", QStringLiteral("/v1/connector/slack/channels"), Access::Member,
          [&server](const Request &) {
        return Response::json(Json{{"data", connectorData(server).value("slackChannels", Json::array())}, {"status", true}});
    });

    serve(server, "GET", QStringLiteral("/v1/connector/slack/sync-settings"), Access::Member,
          [&server](const Request &, const account::Caller &caller) {
        const Json &saved = connectorData(server)["slackSettings"][workspaceOf(caller)];
        Json settings = saved.is_array() ? saved : Json::array();
        return Response::json(Json{{"data", {{"channels", settings}, {"isIncludeNewChannel", false}}}, {"status", true}});
    });

    serve(server, "POST", QStringLiteral("/v1/connector/slack/sync-settings"), Access::Member,
          [&server](const Request &request, const account::Caller &caller) {
        const Json channels = request.json().value("channels", Json::array());
        connectorData(server)["slackSettings"][workspaceOf(caller)] = channels;
        for (Json &row : rowsOf(server, caller)) {
            if (row.value("name", "") == "slack") {
                row["isSelectedChannel"] = !channels.empty();
                row["statusSync"] = "syncing";
            }
        }
        return Response::json(Json{{"data", {{"message", "success"}}}, {"status", true}});
    });
}

KESTRUM_STANDIN_ROUTES(connector, registerConnectorRoutes)

} // namespace kestrum::standin
