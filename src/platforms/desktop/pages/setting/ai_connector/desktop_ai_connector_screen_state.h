#pragma once

// The desktop connectors page: the connected connectors as table rows, the
// kinds still to connect as cards, each row's settings menu, and the
// dialogs around them (permission, disconnect, manage drives). The list
// belongs to AIConnectorsProvider; this holds the page's open dialogs and
// turns taps into the connect flow's inputs (`flowRequested`).

#include "core/notifier.h"
#include "pages/setting/ai_connectors/providers/connected_connector_data.h"
#include "pages/setting/ai_connectors/providers/connected_connector_list_model.h"
#include "pages/setting/ai_connectors/providers/connector_card_list_model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::connectors {

class AIConnectorsProvider;

struct DesktopAIConnectorScreenModel {
    bool permissionDialogShown = false;
    // The open settings menu's row, and the row a dialog is about.
    QString menuConnectorId;
    QVariantMap confirmDisconnect; // empty: closed
    QVariantMap disconnected; // the success notice; empty: closed
    // The Google Drive row whose drives are managed (empty: closed).
    QString manageDrivesConnectorId;
    bool manageDrivesLoggedIn = false;
    // A connect flow asked for has not finished yet: the page starts no other.
    bool flowRunning = false;

    static DesktopAIConnectorScreenModel getDefault() { return {}; }
    bool operator==(const DesktopAIConnectorScreenModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopAIConnectorScreenState : public kestrum::core::NotifierBase {
#else
class DesktopAIConnectorScreenState : public core::Notifier<DesktopAIConnectorScreenModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY connectorsChanged)
    Q_PROPERTY(bool showsConnected READ showsConnected NOTIFY connectorsChanged)
    Q_PROPERTY(bool showsAvailable READ showsAvailable NOTIFY connectorsChanged)
    Q_PROPERTY(bool showsReloadFailure READ showsReloadFailure NOTIFY connectorsChanged)
    Q_PROPERTY(kestrum::connectors::ConnectedConnectorListModel *rows READ rows CONSTANT)
    Q_PROPERTY(kestrum::connectors::ConnectorCardListModel *cards READ cards CONSTANT)
    Q_PROPERTY(QVariantList menuEntries READ menuEntries NOTIFY stateChanged)
    Q_PROPERTY(bool permissionDialogShown READ permissionDialogShown NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap confirmDisconnect READ confirmDisconnect NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap disconnected READ disconnected NOTIFY stateChanged)
    Q_PROPERTY(bool confirmDisconnectShown READ confirmDisconnectShown NOTIFY stateChanged)
    Q_PROPERTY(bool disconnectedShown READ disconnectedShown NOTIFY stateChanged)
    Q_PROPERTY(bool manageDrivesShown READ manageDrivesShown NOTIFY stateChanged)
    Q_PROPERTY(QString manageDrivesConnectorId READ manageDrivesConnectorId NOTIFY stateChanged)
    Q_PROPERTY(bool manageDrivesLoggedIn READ manageDrivesLoggedIn NOTIFY stateChanged)
public:
    // How long the page's notices of a connection made and of drives saved
    // stay.
    static constexpr int kNoticeMs = 4000;

    explicit DesktopAIConnectorScreenState(QObject *parent = nullptr);
    explicit DesktopAIConnectorScreenState(core::Container &container);
    ~DesktopAIConnectorScreenState() override;

    bool showsSkeleton() const;
    bool showsConnected() const;
    bool showsAvailable() const;
    bool showsReloadFailure() const;
    ConnectedConnectorListModel *rows() const { return m_rows; }
    ConnectorCardListModel *cards() const { return m_cards; }
    QVariantList menuEntries() const;
    bool permissionDialogShown() const { return state().permissionDialogShown; }
    QVariantMap confirmDisconnect() const { return state().confirmDisconnect; }
    QVariantMap disconnected() const { return state().disconnected; }
    QString manageDrivesConnectorId() const { return state().manageDrivesConnectorId; }
    bool confirmDisconnectShown() const { return !state().confirmDisconnect.isEmpty(); }
    bool disconnectedShown() const { return !state().disconnected.isEmpty(); }
    bool manageDrivesShown() const { return !state().manageDrivesConnectorId.isEmpty(); }
    bool manageDrivesLoggedIn() const { return state().manageDrivesLoggedIn; }

    // The entries of a row's settings menu, for the viewer: a plain member
    // is offered only the disconnection, without the channels and drives.
    static QVariantList menuEntriesFor(const ConnectedConnectorData &connector, bool isMember);

    Q_INVOKABLE void connectorTapped(const QString &type);
    Q_INVOKABLE void closePermissionDialog();
    Q_INVOKABLE void statusTapped(const QString &connectorId);
    Q_INVOKABLE void settingsTapped(const QString &connectorId);
    Q_INVOKABLE void menuChosen(const QString &value);
    Q_INVOKABLE void answerDisconnect(bool confirmed);
    Q_INVOKABLE void closeDisconnected();
    // A connect flow this page opened ended.
    Q_INVOKABLE void flowFinished(const QVariantMap &request, bool connected);
    // The manage-drives dialog ended; `saved`: a drive set was sent.
    Q_INVOKABLE void manageDrivesFinished(bool saved);

Q_SIGNALS:
    void connectorsChanged();
    // Open the connect flow with these inputs: "connectorType", "clientId",
    // "scopes", "isConnectFailed", "isLoginRequired", "errorType",
    // "skipToChannelSelection", "reauthenticate", and "origin" ("card",
    // "status", "channels").
    void flowRequested(const QVariantMap &request);

protected:
    void started() override;

private:
    // Asks the view for the connect flow of `request`, unless one runs.
    void requestFlow(const QVariantMap &request);
    AIConnectorsProvider *connectors() const;
    const ConnectedConnectorData *connectorById(const QString &id) const;
    bool isMember() const;
    QCoro::Task<void> refreshUnderOverlay();
    QCoro::Task<void> disconnect(QString id, ConnectorType type);
    // The rows and cards again from the connector list.
    void showConnectors();

    ConnectedConnectorListModel *m_rows;
    ConnectorCardListModel *m_cards;
};

} // namespace kestrum::connectors
