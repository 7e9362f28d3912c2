#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/setting/ai_connectors/providers/connected_connector_data.h"
#include "services/apis/connect/connect_api.h"

#include <QList>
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

    // Replaces the connected connectors with the service's list. A failure
    // leaves an empty list and the error's text.
    QCoro::Task<void> loadConnectors();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void setMemberRole(bool member);

    // The first connected connector behind a message source (none for a
    // source without connector or when none is connected).
    const ConnectedConnectorData *connectorFor(const QString &source) const;
    // The source's connector is connected, logged in and synchronised.
    Q_INVOKABLE bool isSourceConnected(const QString &source) const;
    // What the connect flow of the source's connector is opened with:
    // {"connectorType", "clientId" (the service account's Google
    // identifier), "scopes"}; empty for a source without connector.
    Q_INVOKABLE QVariantMap connectRequest(const QString &source) const;
    // A connect flow opened from a prompt ended: the list is loaded again
    // only when it connected.
    Q_INVOKABLE void connectFlowFinished(bool connected);

private:
    core::Container &m_container;
    api::ConnectApi m_api;
    core::Lane m_load;
};

} // namespace kestrum::connectors
