#pragma once

// The workspace's connectors to Slack, Gmail and Google Drive with their
// connection and sync state.

#include "core/json_record_fwd.h"
#include "models/remote/optional_variant.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// The object a connector's "message" may hold: Slack's answer to the sign-in
// code exchange. Its access tokens ("access_token", and the one inside
// "authed_user") are never read, so no record keeps or writes them back.
struct ConnectorMessage {
    std::optional<bool> ok;
    std::optional<QString> scope;
    std::optional<QString> appId;
    std::optional<QString> tokenType;
    std::optional<QString> botUserId;
    std::optional<bool> isEnterpriseInstall;

    static ConnectorMessage fromJson(const json::Value &object, const json::Path &at = json::Path());
    // All ten keys of the answer in its order; "team", "authed_user" and
    // "access_token" always null, "channels" always empty.
    json::Json toJson() const;
    bool operator==(const ConnectorMessage &) const = default;
};

// One connector of the workspace. No key has a default.
struct ConnectorData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(bool isLoggedIn READ loggedIn)
    Q_PROPERTY(bool isConnected READ connected)
    Q_PROPERTY(bool isOwnerConnector READ ownerConnector)
    Q_PROPERTY(QString emailOwnerConnector READ emailOwnerConnectorText)
    Q_PROPERTY(QString lastSyncAt READ lastSyncAtText)
    Q_PROPERTY(QString teamName READ teamNameText)
    Q_PROPERTY(QVariant percentSync READ percentSyncValue)
    Q_PROPERTY(QString statusSync READ statusSyncText)
    Q_PROPERTY(bool isSelectedChannel READ selectedChannel)
    Q_PROPERTY(QString message READ messageText)
    Q_PROPERTY(QString status READ statusText)

public:
    // What "message" holds when the service sent an object there: a fixed
    // marker instead of the object, which carries access tokens. It differs
    // from every error code the service sends ("NOT_ORGANIZATION", ...).
    static inline const QString messageObjectMarker = QStringLiteral("CONNECTOR_MESSAGE_OBJECT");

    std::optional<QString> id; // used to disconnect it
    std::optional<QString> createdBy;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<bool> isLoggedIn; // false when the account needs a new sign-in
    std::optional<QString> orgId;
    std::optional<QString> name; // "gmail", "slack" or "google_drive"
    std::optional<bool> isConnected;
    std::optional<bool> isOwnerConnector; // the signed-in user made the connection
    std::optional<QString> emailOwnerConnector;
    std::optional<qint64> syncFrequency;
    std::optional<QString> lastSyncAt;
    std::optional<QString> teamName; // the connected Slack workspace
    std::optional<qint64> percentSync; // progress of the running sync, per cent
    std::optional<QString> statusSync; // "syncing" while a sync runs
    std::optional<bool> isSelectedChannel; // Slack: channels have been chosen
    // The connector's error code or message: a text as sent, a number or a
    // boolean as its text, an object as messageObjectMarker.
    std::optional<QString> message;
    std::optional<QString> status; // "error", "disconnecting", ...
    std::optional<bool> isOwnerMessage;

    static ConnectorData fromJson(const json::Value &object, const json::Path &at = json::Path());
    json::Json toJson() const; // all 19 keys, "message" as the held text
    bool operator==(const ConnectorData &) const = default;

    QString idText() const { return id.value_or(QString()); }
    QString nameText() const { return name.value_or(QString()); }
    bool loggedIn() const { return isLoggedIn.value_or(false); }
    bool connected() const { return isConnected.value_or(false); }
    bool ownerConnector() const { return isOwnerConnector.value_or(false); }
    QString emailOwnerConnectorText() const { return emailOwnerConnector.value_or(QString()); }
    QString lastSyncAtText() const { return lastSyncAt.value_or(QString()); }
    QString teamNameText() const { return teamName.value_or(QString()); }
    QVariant percentSyncValue() const { return optionalVariant(percentSync); }
    QString statusSyncText() const { return statusSync.value_or(QString()); }
    bool selectedChannel() const { return isSelectedChannel.value_or(false); }
    QString messageText() const { return message.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
};

struct ListConnectorResponse {
    QList<ConnectorData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(ListConnectorResponse)
};

ListConnectorResponse listConnectorResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
