#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"

#include "app/storage/cache_auth.h"
#include "core/logging.h"

#include <QCoro/QCoroTask>

namespace kestrum::connectors {

const ConnectedConnectorData *AIConnectorsUIModel::connectorById(const QString &id) const
{
    if (id.isEmpty())
        return nullptr;
    for (const ConnectedConnectorData &connector : connectedConnectors) {
        if (connector.id == id)
            return &connector;
    }
    return nullptr;
}

QList<ConnectorType> AIConnectorsUIModel::unconnectedConnectorTypes(const QString &role) const
{
    QList<ConnectorType> taken;
    for (const ConnectedConnectorData &connector : connectedConnectors) {
        if (role != QStringLiteral("admin") || connector.status != QStringLiteral("active"))
            taken.append(connector.type);
    }
    QList<ConnectorType> types;
    for (const ConnectorType type : {ConnectorType::gmail, ConnectorType::slack, ConnectorType::googleDrive}) {
        if (!taken.contains(type))
            types.append(type);
    }
    return types;
}

AIConnectorsProvider::AIConnectorsProvider(core::Container &container)
    : core::Notifier<AIConnectorsUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

QStringList AIConnectorsProvider::usableSources() const
{
    QStringList sources;
    for (const ConnectedConnectorData &connector : state().connectedConnectors) {
        const QString source = connector_type::wireName(connector.type);
        // Only the first connector of a kind counts.
        if (!sources.contains(source) && connectorFor(source) == &connector && connector.isUsableSource())
            sources.append(source);
    }
    return sources;
}

QCoro::Task<void> AIConnectorsProvider::loadConnectors()
{
    update([](AIConnectorsUIModel &next) {
        next.isLoading = true;
        next.errorMessage.reset();
    });
    const auto answer = co_await guarded(m_load, m_api.getListConnector(), [this](const QString &message) {
        qCDebug(lcState) << "Error loading connectors:" << message;
        update([&](AIConnectorsUIModel &next) {
            next.isLoading = false;
            next.errorMessage = message;
        });
    });
    if (!answer)
        co_return;
    QList<ConnectedConnectorData> connected;
    for (const models::ConnectorData &record : answer->data) {
        if (!record.isConnected.value_or(false))
            continue;
        if (!connector_type::knownFromName(record.name)) {
            qCDebug(lcState) << "Connector of an unknown kind left out";
            continue;
        }
        connected.append(ConnectedConnectorData::fromApiData(record));
    }
    update([&](AIConnectorsUIModel &next) {
        next.isLoading = false;
        next.errorMessage.reset();
        next.connectedConnectors = std::move(connected);
    });
}

QCoro::Task<bool> AIConnectorsProvider::disconnect(QString connectorId)
{
    const DisconnectAnswer answer = co_await disconnectTellingWhy(std::move(connectorId));
    co_return answer.disconnected;
}

QCoro::Task<AIConnectorsProvider::DisconnectAnswer> AIConnectorsProvider::disconnectTellingWhy(QString connectorId)
{
    update([&](AIConnectorsUIModel &next) { next.disconnecting.insert(connectorId); });
    QString failure;
    const auto answer = co_await guarded(m_api.disconnectConnector(connectorId), [&failure](const QString &message) {
        failure = message.isEmpty() ? QStringLiteral("?") : message;
        qCDebug(lcState) << "Disconnecting failed:" << message;
    });
    if (!answer && failure.isEmpty())
        co_return DisconnectAnswer{}; // a switch or sign-out came first
    update([&](AIConnectorsUIModel &next) { next.disconnecting.remove(connectorId); });
    if (!failure.isEmpty())
        co_return DisconnectAnswer{false, failure};
    // Not awaited: whoever waits for the answer has it now.
    run(loadConnectors(), [] {});
    co_return DisconnectAnswer{true, QString()};
}

QString AIConnectorsProvider::workspaceRole() const
{
    return m_container.get<CacheAuth>().originalWorkspace().userRole.value_or(QString());
}

void AIConnectorsProvider::setMemberRole(bool member)
{
    update([&](AIConnectorsUIModel &next) { next.isMemberRole = member; });
}

const ConnectedConnectorData *AIConnectorsProvider::connectorFor(const QString &source) const
{
    const auto type = connector_type::fromSource(source);
    if (!type)
        return nullptr;
    for (const ConnectedConnectorData &connector : state().connectedConnectors) {
        if (connector.type == *type)
            return &connector;
    }
    return nullptr;
}

bool AIConnectorsProvider::isSourceConnected(const QString &source) const
{
    const ConnectedConnectorData *connector = connectorFor(source);
    return connector && connector->isUsableSource();
}

bool AIConnectorsProvider::isSourceConnecting(const QString &source) const
{
    const ConnectedConnectorData *connector = connectorFor(source);
    return connector && connector->isSyncingSource();
}

bool AIConnectorsProvider::isSourceLoginRequired(const QString &source) const
{
    const ConnectedConnectorData *connector = connectorFor(source);
    return connector && connector->needsOwnLogin() && state().isMemberRole;
}

int AIConnectorsProvider::syncPercent(const QString &source) const
{
    const ConnectedConnectorData *connector = connectorFor(source);
    return connector ? int(connector->percentSync.value_or(0)) : 0;
}

QVariantMap AIConnectorsProvider::connectRequest(const QString &source) const
{
    const auto type = connector_type::fromSource(source);
    if (!type)
        return {};
    return {{QStringLiteral("connectorType"), connector_type::wireName(*type)},
            {QStringLiteral("clientId"), m_container.env().googleConnectorId},
            {QStringLiteral("scopes"), connector_type::scopes(*type)}};
}

} // namespace kestrum::connectors
