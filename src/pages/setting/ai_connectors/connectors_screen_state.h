#pragma once

// The connectors page of both layouts: the connected connectors as rows,
// the kinds still to connect as cards (both from AIConnectorsProvider's
// list), the entries of a row's settings menu, and every action the page
// starts from them: the connect flow's inputs (`flowRequested`), the
// disconnection, the drives and the reloads after each. What happened is
// told as values; each layout's page adds its texts and dialogs over it
// (AIConnectorsTabState on the phone, DesktopAIConnectorScreenState on the
// desktop) and sets the few rules in which the two layouts differ.

#include "core/notifier.h"
#include "pages/setting/ai_connectors/providers/connected_connector_data.h"
#include "pages/setting/ai_connectors/providers/connected_connector_list_model.h"
#include "pages/setting/ai_connectors/providers/connector_card_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::connectors {

class AIConnectorsProvider;

struct ConnectorsScreenModel {
    // A flow asked for has not finished: the page starts no other.
    bool flowRunning = false;
    // A reload the page waits for under its loading overlay.
    bool refreshing = false;
    // Google Drive's disconnection made from its notice (the phone's way).
    enum class DriveDisconnect { None, Running, Failed };
    DriveDisconnect driveDisconnect = DriveDisconnect::None;

    static ConnectorsScreenModel getDefault() { return {}; }
    bool operator==(const ConnectorsScreenModel &) const = default;
};

// How a disconnection the page made ended.
struct ConnectorDisconnected {
    ConnectorType type = ConnectorType::gmail;
    // The service accepted it; else it refused or did not answer.
    bool disconnected = false;
};

#ifdef Q_MOC_RUN
class ConnectorsScreenState : public kestrum::core::NotifierBase {
#else
class ConnectorsScreenState : public core::Notifier<ConnectorsScreenModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool showsConnected READ showsConnected NOTIFY connectorsChanged)
    Q_PROPERTY(bool showsAvailable READ showsAvailable NOTIFY connectorsChanged)
    Q_PROPERTY(kestrum::connectors::ConnectedConnectorListModel *rows READ rows CONSTANT)
    Q_PROPERTY(kestrum::connectors::ConnectorCardListModel *cards READ cards CONSTANT)
public:
    // What the two layouts' pages do differently.
    struct Rules {
        // The rows' look and the settings menus' entries.
        ConnectedConnectorData::Layout layout = ConnectedConnectorData::Layout::Handheld;
        // A reload the page waits for also shows the app's loading overlay.
        bool appOverlay = false;
        // Connecting is counted in the analytics.
        bool logsEvents = false;
        // Google Drive is disconnected from a notice of its own, under a
        // progress dialog (`driveDisconnectAsked`), not right after the
        // question.
        bool driveFromNotice = false;
    };

    // A settings menu's entries, in their order.
    enum class MenuAction { Channels, Drives, Disconnect };
    struct MenuEntry {
        MenuAction action = MenuAction::Disconnect;
        bool enabled = true;
        bool destructive = false;
        bool operator==(const MenuEntry &) const = default;
    };
    // The phone's menu: channels and drives only for a working connection,
    // greyed while it syncs (the channels also while logged out), and a
    // member may not end Slack's connection. The desktop's: channels and
    // drives for owners and admins, the disconnection for everybody.
    static QList<MenuEntry> menuFor(const ConnectedConnectorData &connector, bool isMember,
                                    ConnectedConnectorData::Layout layout);

    static constexpr int kNoticeMs = 4000;
    // How long a failed Drive disconnection's progress dialog stays.
    static constexpr int kDriveFailureMs = 2000;

    ConnectorsScreenState(Rules rules, QObject *parent);
    ConnectorsScreenState(Rules rules, core::Container &container);
    ~ConnectorsScreenState() override;

    bool showsConnected() const;
    bool showsAvailable() const;
    ConnectedConnectorListModel *rows() const { return m_rows; }
    ConnectorCardListModel *cards() const { return m_cards; }

    // A kind's card: its connect flow, or, for a member, `connectRefused`.
    Q_INVOKABLE void connectorTapped(const QString &type);
    // A row's status: the repair flow of a failed connection or an expired
    // login; nothing for any other status.
    Q_INVOKABLE void statusTapped(const QString &connectorId);
    // A flow this page asked for ended.
    Q_INVOKABLE void flowFinished(const QVariantMap &request, bool connected);
    // Managing the drives ended; `saved`: a drive set was sent.
    Q_INVOKABLE void drivesFinished(bool saved);
    // Pull to refresh.
    Q_INVOKABLE void refresh();
    // The Drive notice's Confirm: the disconnection under its progress dialog.
    Q_INVOKABLE void disconnectDrive(const QString &connectorId);
    // The progress dialog's Cancel: the call runs on, its answer is dropped.
    Q_INVOKABLE void cancelDriveDisconnect();

Q_SIGNALS:
    void connectorsChanged();
    // Open the connect flow with these inputs: "connectorType", "clientId",
    // "scopes", "isConnectFailed", "isLoginRequired", "errorType",
    // "skipToChannelSelection", "reauthenticate", and "origin" ("card",
    // "status", "channels").
    void flowRequested(const QVariantMap &request);
    // A member tapped a card: only owners and admins connect apps.
    void connectRefused();
    // The menu's disconnection was chosen: the page asks before it goes on.
    void disconnectConfirmationAsked(const QString &connectorId);
    // Google Drive's notice comes before its disconnection.
    void driveDisconnectAsked(const QString &connectorId);
    void disconnectEnded(const kestrum::connectors::ConnectorDisconnected &outcome);
    // Google Drive was disconnected from its notice: its dialogs close.
    void driveDisconnected();
    // The service refused it, with its text.
    void driveDisconnectRefused(const QString &failure);
    void manageDrivesRequested(const QString &connectorId, bool loggedIn);
    // A new connection was made from a card (not a repair or a change of
    // Slack's channels).
    void connectorConnected(kestrum::connectors::ConnectorType type);
    // Chosen drives were saved and the list loaded again.
    void drivesSaved();

protected:
    void started() override;

    AIConnectorsProvider *connectors() const;
    const ConnectedConnectorData *connectorById(const QString &id) const;
    bool isMember() const;
    // The reload after the list failed to load kept the rows shown before.
    bool reloadFailed() const;
    const Rules &rules() const { return m_rules; }
    // A menu entry chosen on the row of `connectorId`; nothing unless the
    // menu offers it enabled.
    void choose(const QString &connectorId, MenuAction action);
    // The question before a disconnection was answered yes.
    void disconnectConfirmed(const QString &connectorId);

private:
    void requestFlow(const QVariantMap &request);
    void showConnectors();
    QCoro::Task<void> reloadUnderOverlay();
    QCoro::Task<void> disconnectTask(QString id, ConnectorType type);
    QCoro::Task<void> driveDisconnectTask(QString id);

    Rules m_rules;
    ConnectedConnectorListModel *m_rows;
    ConnectorCardListModel *m_cards;
    core::Lane m_drive;
};

} // namespace kestrum::connectors
