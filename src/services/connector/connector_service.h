#pragma once

// Connecting Gmail, Google Drive and Slack: the Google sign-in with the
// connector's scopes, the Slack authorisation in the browser, and the
// service calls around them. Nothing here throws; every outcome is a result.
// Access tokens, authorisation addresses and codes are never logged.

#include "models/remote/connect/google_drive/list_drives_response.h"
#include "models/remote/connect/slack/slack_channels_response.h"
#include "models/remote/connect/slack/slack_sync_settings_response.h"
#include "services/apis/connect/connect_api.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::core {
class Container;
}

namespace kestrum::connectors {

// The error type of an attempt that could open no browser; its message says
// so in the words of the sign-in screen.
inline const QString kNoBrowserError = QStringLiteral("NO_BROWSER");
inline const QString kSlackNoBrowserMessage =
    QStringLiteral("No web browser could be opened for Slack sign-in. Set up a default browser and try again.");

// The outcome of one connect or re-authentication attempt.
struct ConnectorResult {
    bool isSuccess = false;
    std::optional<QString> errorType; // "AUTHENTICATION", "EMAIL_MISS_MATCH", "NO_BROWSER", ...
    std::optional<QString> errorMessage;
    std::optional<QString> email;

    static ConnectorResult success(std::optional<QString> email = std::nullopt);
    static ConnectorResult error(QString message, QString type, std::optional<QString> email = std::nullopt);
    // "AUTHENTICATION", "Sign in cancelled".
    static ConnectorResult cancelled();
    bool operator==(const ConnectorResult &) const = default;
};

// The error code a service message stands for: containing "email_missmatch"
// gives "EMAIL_MISS_MATCH", "user_is_not_super_admin" "NOT_SUPER_ADMIN",
// "user_not_in_organization" "NOT_ORGANIZATION", anything else
// "AUTHENTICATION".
QString errorTypeOfMessage(const QString &message);

struct GoogleDriveConnectResult {
    bool isSuccess = false;
    std::optional<QString> errorCode;
    std::optional<QString> errorMessage;
    std::optional<QString> email;
    QList<models::DriveData> drives;
    std::optional<QString> accessToken;
};

struct SlackConnectorResult {
    bool isSuccess = false;
    std::optional<QString> errorCode; // "CANCELLED", "CONFIGURATION", "AUTHENTICATION", "ALREADY_CONNECTED", "NO_BROWSER"
    std::optional<QString> errorMessage;
    QList<models::SlackChannel> channels;
    std::optional<models::SlackSyncSettings> syncSettings;
};

// What a Slack authorisation redirect says, before any code exchange.
struct SlackRedirectVerdict {
    enum class Kind { Cancelled, Failed, Code };
    Kind kind = Kind::Failed;
    QString text; // the failure's message, or the code
};
SlackRedirectVerdict slackRedirectVerdict(const QString &code, const QString &error, const QString &errorDescription);

// The operations of connecting. Each makes its own API client, so that
// nothing dangles when the screen that started it goes away; the container
// outlives them all.
namespace connector_service {

QCoro::Task<ConnectorResult> connectGmail(core::Container &container, QStringList scopes);
QCoro::Task<ConnectorResult> reAuthenticateGmail(core::Container &container);
QCoro::Task<GoogleDriveConnectResult> connectAndGetDrives(core::Container &container, QStringList scopes);
QCoro::Task<ConnectorResult> syncSelectedDrives(core::Container &container, QStringList driveIds);

QCoro::Task<SlackConnectorResult> authenticateWithSlack(core::Container &container);
QCoro::Task<SlackConnectorResult> fetchChannels(core::Container &container);
QCoro::Task<SlackConnectorResult> fetchChannelsAndSettings(core::Container &container);
QCoro::Task<SlackConnectorResult> updateSyncSettings(core::Container &container, QStringList channelIds);

// The team name of the first Slack connector of the workspace; throws
// when the list cannot be read or holds no Slack connector.
QCoro::Task<std::optional<QString>> slackTeamName(core::Container &container);

// The scopes a login renewal asks for.
QStringList loginRequiredScopes();

} // namespace connector_service

} // namespace kestrum::connectors
