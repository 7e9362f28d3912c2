#include "pages/setting/ai_connectors/providers/connect_requests.h"

#include "core/env.h"
#include "services/connector/connector_service.h"

namespace kestrum::connectors::connect_requests {

QVariantMap forCard(ConnectorType type, const Env &env)
{
    return {{QStringLiteral("connectorType"), connector_type::wireName(type)},
            {QStringLiteral("clientId"), env.googleConnectorId},
            {QStringLiteral("scopes"), connector_type::scopes(type)},
            {QStringLiteral("origin"), QStringLiteral("card")}};
}

std::optional<QVariantMap> forStatus(const ConnectedConnectorData &connector, const Env &env)
{
    const ConnectionDisplayStatus status = connector.getDisplayStatus();
    const bool loginRequired = status == ConnectionDisplayStatus::loginRequired;
    if (!loginRequired && status != ConnectionDisplayStatus::connectionFailed)
        return std::nullopt;
    return QVariantMap{
        {QStringLiteral("connectorType"), connector_type::wireName(connector.type)},
        {QStringLiteral("clientId"), env.googleConnectorId},
        {QStringLiteral("scopes"), loginRequired ? connector_service::loginRequiredScopes() : connector_type::scopes(connector.type)},
        {QStringLiteral("isConnectFailed"), true},
        {QStringLiteral("isLoginRequired"), loginRequired},
        {QStringLiteral("errorType"), connector.message.value_or(QString())},
        {QStringLiteral("reauthenticate"), loginRequired},
        {QStringLiteral("origin"), QStringLiteral("status")}};
}

QVariantMap forChannels(const Env &env)
{
    return {{QStringLiteral("connectorType"), connector_type::wireName(ConnectorType::slack)},
            {QStringLiteral("clientId"), env.slackClientId},
            {QStringLiteral("scopes"), QStringList()},
            {QStringLiteral("skipToChannelSelection"), true},
            {QStringLiteral("origin"), QStringLiteral("channels")}};
}

} // namespace kestrum::connectors::connect_requests
