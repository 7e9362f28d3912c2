#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/setting/ai_connectors/providers/connected_connector_data.h"
#include "services/apis/connect/connect_api.h"

#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum::connectors {

struct AIConnectorsUIModel {
    bool isLoading = true;
    // The last failed load's text; no screen shows it.
    std::optional<QString> errorMessage;
    // The connected connectors, in the service's order.
    QList<ConnectedConnectorData> connectedConnectors;
    bool isMemberRole = false;
    // Connectors whose disconnection was sent and not yet answered.
    QSet<QString> disconnecting;

    bool hasConnectedConnectors() const { return !connectedConnectors.isEmpty(); }
    // The kinds offered for connection, in kind order, for a person of
    // `role` in the workspace: an admin is offered again every kind whose
    // connector is not "active"; anyone else only kinds not connected.
    QList<ConnectorType> unconnectedConnectorTypes(const QString &role) const;
    // The connected connector of this id, or none.
    const ConnectedConnectorData *connectorById(const QString &id) const;

    static AIConnectorsUIModel getDefault() { return {}; }
    bool operator==(const AIConnectorsUIModel &) const = default;
};

// The connectors of the current workspace: which are connected, and whether
// each can feed a prompt. Workspace state: a switch or a sign-out empties
// it (one workspace's connectors never show in another), and a load's
// answer is applied only when no newer load started since.
class AIConnectorsProvider : public core::Notifier<AIConnectorsUIModel> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(AIConnectorsProvider)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isMemberRole READ isMemberRole NOTIFY stateChanged)
    // Wire names of the message sources whose connector is usable
    // ("gmail", "google_drive", "slack"), in the service's order.
    Q_PROPERTY(QStringList usableSources READ usableSources NOTIFY stateChanged)
public:
    explicit AIConnectorsProvider(core::Container &container);

    bool isLoading() const { return state().isLoading; }
    bool isMemberRole() const { return state().isMemberRole; }
    QStringList usableSources() const;

    // Replaces the connected connectors with the service's list; kinds this
    // client does not know are left out. A failure keeps the rows shown and
    // sets the error's text, so connected apps never look disconnected.
    QCoro::Task<void> loadConnectors();
    // Disconnects one connector for the whole workspace. Its row shows
    // "Disconnecting..." until the answer, and the list is loaded again as
    // soon as the answer comes, whoever still waits for it. True when the
    // service accepted it; a refusal throws.
    QCoro::Task<bool> disconnect(QString connectorId);
    // The same, telling a refusal's text: `failure` is empty when the
    // service accepted (`disconnected`) and when the answer was no longer
    // wanted (a switch or sign-out came first).
    struct DisconnectAnswer {
        bool disconnected = false;
        QString failure;
    };
    QCoro::Task<DisconnectAnswer> disconnectTellingWhy(QString connectorId);
    // The signed-in person's role in the current workspace.
    QString workspaceRole() const;
    Q_INVOKABLE void setMemberRole(bool member);

    // The first connected connector behind a message source (none for a
    // source without connector or when none is connected).
    const ConnectedConnectorData *connectorFor(const QString &source) const;
    // The source's connector is connected, logged in and synchronised.
    Q_INVOKABLE bool isSourceConnected(const QString &source) const;
    // The source's connector is logged in and still synchronising.
    Q_INVOKABLE bool isSourceConnecting(const QString &source) const;
    // The source's connector is synchronised but the person's own account
    // is not logged in, and the person is a plain member (an admin is not
    // asked to log in).
    Q_INVOKABLE bool isSourceLoginRequired(const QString &source) const;
    // The connector's synchronised share in percent (0 when it tells none
    // or there is no connector).
    Q_INVOKABLE int syncPercent(const QString &source) const;
    // What the connect flow of the source's connector is opened with:
    // {"connectorType", "clientId" (the service account's Google
    // identifier), "scopes"}; empty for a source without connector.
    Q_INVOKABLE QVariantMap connectRequest(const QString &source) const;

private:
    core::Container &m_container;
    api::ConnectApi m_api;
    core::Lane m_load;
};

} // namespace kestrum::connectors
