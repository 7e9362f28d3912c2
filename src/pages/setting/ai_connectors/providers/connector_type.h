#pragma once

// The kinds of connector a workspace can connect, and what belongs to each
// kind alone: its wire name, the Google scopes its connection asks for and
// the message source it feeds.

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::connectors {

// In the order of every list of connector kinds.
enum class ConnectorType { gmail, slack, googleDrive };

namespace connector_type {

// "gmail", "slack", "google_drive".
QString wireName(ConnectorType type);
// A connector record's name: lower-cased, "gmail" and "slack" as such;
// "google_drive", "googledrive" and "google drive" give googleDrive; any
// other name, and none, give gmail.
ConnectorType fromName(const std::optional<QString> &name);
// The same reading for a kind this client knows; none for any other name
// and for no name, so that a kind added to the service later is not shown
// as Gmail.
std::optional<ConnectorType> knownFromName(const std::optional<QString> &name);
// "Gmail", "Slack", "Google drive" in the interface language.
QString displayName(ConnectorType type);
// The connector's icon (an asset path).
QString iconPath(ConnectorType type);
// The connector behind a message source's wire name ("gmail",
// "google_drive", "slack"); none for every other source.
std::optional<ConnectorType> fromSource(const QString &source);
// The OAuth scopes the connection of this kind asks the workspace's
// administrator to delegate; none for Slack.
QStringList scopes(ConnectorType type);

} // namespace connector_type
} // namespace kestrum::connectors
