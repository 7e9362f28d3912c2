#pragma once

// What the connectors pages of both layouts open the connect flow with:
// {"connectorType", "clientId", "scopes", "isConnectFailed",
// "isLoginRequired", "errorType", "skipToChannelSelection",
// "reauthenticate", "origin"} ("card", "status" or "channels").

#include "pages/setting/ai_connectors/providers/connected_connector_data.h"

#include <QVariantMap>

#include <optional>

namespace kestrum {
struct Env;
}

namespace kestrum::connectors::connect_requests {

// A new connection from a kind's card.
QVariantMap forCard(ConnectorType type, const Env &env);
// Repairing a connector whose login expired or whose connection failed;
// none for any other status.
std::optional<QVariantMap> forStatus(const ConnectedConnectorData &connector, const Env &env);
// Choosing the channels of the connected Slack.
QVariantMap forChannels(const Env &env);

} // namespace kestrum::connectors::connect_requests
