#pragma once

#include "models/remote/connect/gmail/login_required_response.h"
#include "models/remote/connect/gmail/sync_gmail_response.h"
#include "models/remote/connect/google_drive/list_drives_response.h"
#include "models/remote/connect/list_connector_response.h"
#include "models/remote/connect/slack/slack_channels_response.h"
#include "models/remote/connect/slack/slack_exchange_code_response.h"
#include "models/remote/connect/slack/slack_sync_settings_response.h"
#include "services/apis/api.h"

#include <QStringList>

namespace kestrum::api {

// The workspace's connectors (Slack, Gmail, Google Drive) and their state.
// Google access tokens and Slack codes travel in bodies and queries only;
// none is ever logged.
class ConnectApi : public Api {
public:
    using Api::Api;

    // Every connector of the current workspace, connected or not, in the
    // service's order.
    QCoro::Task<models::ListConnectorResponse> getListConnector();
    // Disconnects one connector for the whole workspace; true once accepted.
    QCoro::Task<bool> disconnectConnector(QString connectorId);
    // Tells the service that connecting a Google provider failed
    // ("gmail", "google_drive"); `hd` is left out when empty.
    QCoro::Task<void> reportFailedProvider(QString token, QString message, QString providerType, QString email,
                                           QString hd);

    // Gmail: hands the administrator's Google access token to the service.
    QCoro::Task<models::SyncGmailResponse> syncGmail(models::SyncGmailRequest request);
    QCoro::Task<models::LoginRequiredResponse> loginRequired(models::LoginRequiredRequest request);

    // Google Drive: the shared drives the token's account sees (with the
    // account), the drives offered now, the drives synced now, and the set
    // to sync from here on.
    QCoro::Task<models::ListDrivesResponse> listDrivesFor(QString token, QString subject, QString hd);
    QCoro::Task<models::ListDrivesResponse> getAvailableDrives();
    QCoro::Task<models::ListDrivesResponse> getSyncedDrives();
    QCoro::Task<bool> syncDrives(QStringList driveIds);

    // Slack: the authorisation code exchange, the channels the bot sees, and
    // the channels synced.
    QCoro::Task<models::SlackExchangeCodeResponse> exchangeSlackCode(QString code, QString redirectUri);
    QCoro::Task<models::SlackChannelsResponse> slackChannels();
    QCoro::Task<models::SlackSyncSettingsResponse> slackSyncSettings();
    QCoro::Task<models::SlackSyncSettingsUpdateResponse> updateSlackSyncSettings(QStringList channelIds);
};

} // namespace kestrum::api
