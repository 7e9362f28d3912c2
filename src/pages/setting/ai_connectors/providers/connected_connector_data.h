#pragma once

// One connected connector of the workspace as the screens see it, built
// from the service's record of it.

#include "models/remote/connect/list_connector_response.h"
#include "pages/setting/ai_connectors/providers/connector_type.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kestrum::connectors {

// How a connected connector's condition shows in its row.
enum class ConnectionDisplayStatus {
    connected,
    connecting,
    connectionFailed,
    notConnected,
    loginRequired,
    noChannelSelected,
    disconnecting,
};

namespace connection_display_status {
// The status text; `percent` fills the connecting text.
QString displayText(ConnectionDisplayStatus status, qint64 percent = 0);
} // namespace connection_display_status

struct ConnectedConnectorData {
    QString id; // "" when the record has none
    ConnectorType type = ConnectorType::gmail;
    std::optional<QString> teamName;
    std::optional<QString> emailOwnerConnector;
    std::optional<QString> status;     // "error", "disconnecting", "active", ...
    std::optional<QString> statusSync; // "syncing", "completed", ...
    std::optional<QString> message;
    std::optional<bool> isLoggedIn;
    std::optional<bool> isConnected;
    std::optional<bool> isSelectedChannel;
    std::optional<bool> isOwnerConnector;
    std::optional<QDateTime> lastSyncAt; // none when absent or unreadable
    std::optional<qint64> percentSync;
    models::ConnectorData rawData;

    static ConnectedConnectorData fromApiData(const models::ConnectorData &record);
    // Whether the connector can feed a prompt: logged in, and synchronised
    // ("completed") or synchronised once before (a last sync time).
    bool isUsableSource() const;
    // Logged in and its first synchronisation still running: no sync
    // status yet, or "syncing".
    bool isSyncingSource() const;
    // Synchronised, but the person's own account is not logged in to it.
    bool needsOwnLogin() const;

    ConnectionDisplayStatus getDisplayStatus() const;
    // The team's name, else the owner's e-mail domain, else "".
    QString subtitle() const;
    QString getDisplayName() const;
    // "Updated recently", "Updated an hour", "Updated 5 hours", "Updated a
    // day", "Updated 3 days", counted from the last sync to `now`.
    QString timeAgoText(const QDateTime &now) const;
    // Whether the row's settings control reacts; `offersRemoval`: the row
    // offers to remove a failed connection.
    bool isSettingsDisabled(bool isMember, bool offersRemoval) const;
    // Whether a row offers to remove this failed connection: on the phone
    // to the person who made it, on the desktop to owners and admins.
    enum class Layout { Handheld, Desktop };
    bool offersRemoval(Layout layout, bool isMember) const;
    bool operator==(const ConnectedConnectorData &) const = default;
};

} // namespace kestrum::connectors
