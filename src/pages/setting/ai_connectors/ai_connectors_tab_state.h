#pragma once

// The handheld connectors page: the connected connectors as rows, the kinds
// still to connect as cards, each row's settings menu, and the flows and
// dialogs around them. The list belongs to AIConnectorsProvider; this turns
// taps into the connect flow's inputs (`flowRequested`), the questions the
// view shows and the outcomes it tells.

#include "core/notifier.h"
#include "pages/setting/ai_connectors/providers/connected_connector_list_model.h"
#include "pages/setting/ai_connectors/providers/connector_card_list_model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::connectors {

class AIConnectorsProvider;

struct AIConnectorsTabModel {
    // A flow asked for has not finished: the page starts no other.
    bool flowRunning = false;
    // A reload the page waits for under its loading overlay.
    bool refreshing = false;
    // Google Drive's disconnection, made from its progress dialog: "" while
    // none runs, "running", then "failed" for the moment its failure shows.
    QString driveDisconnect;

    static AIConnectorsTabModel getDefault() { return {}; }
    bool operator==(const AIConnectorsTabModel &) const = default;
};

#ifdef Q_MOC_RUN
class AIConnectorsTabState : public kestrum::core::NotifierBase {
#else
class AIConnectorsTabState : public core::Notifier<AIConnectorsTabModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY connectorsChanged)
    Q_PROPERTY(bool showsConnected READ showsConnected NOTIFY connectorsChanged)
    Q_PROPERTY(bool showsAvailable READ showsAvailable NOTIFY connectorsChanged)
    Q_PROPERTY(QString driveDisconnect READ driveDisconnect NOTIFY connectorsChanged)
    Q_PROPERTY(kestrum::connectors::ConnectedConnectorListModel *rows READ rows CONSTANT)
    Q_PROPERTY(kestrum::connectors::ConnectorCardListModel *cards READ cards CONSTANT)
public:
    static constexpr int kNoticeMs = 4000;
    // How long a failed Drive disconnection's progress dialog stays.
    static constexpr int kDriveFailureMs = 2000;

    explicit AIConnectorsTabState(QObject *parent = nullptr);
    explicit AIConnectorsTabState(core::Container &container);
    ~AIConnectorsTabState() override;

    bool showsLoading() const;
    bool showsConnected() const;
    bool showsAvailable() const;
    ConnectedConnectorListModel *rows() const { return m_rows; }
    ConnectorCardListModel *cards() const { return m_cards; }
    QString driveDisconnect() const { return state().driveDisconnect; }

    // The entries of a row's settings menu: {"value", "label", "enabled",
    // "danger"} for "channels", "drives" and "disconnect". A failed
    // connection offers only its removal; a member may not disconnect Slack.
    static QVariantList menuEntriesFor(const ConnectedConnectorData &connector, bool isMember);
    Q_INVOKABLE QVariantList menuEntries(const QString &connectorId) const;

    Q_INVOKABLE void connectorTapped(const QString &type);
    Q_INVOKABLE void statusTapped(const QString &connectorId);
    Q_INVOKABLE void menuChosen(const QString &connectorId, const QString &value);
    // The disconnect question was answered yes (Gmail and Slack: the
    // page disconnects at once and tells it; Google Drive: its notice
    // comes first, `driveNoticeAsked`).
    Q_INVOKABLE void disconnect(const QString &connectorId);
    // The Drive notice's Confirm: its progress dialog makes the call.
    Q_INVOKABLE void disconnectDrive(const QString &connectorId);
    // The progress dialog's Cancel: the call runs on, its answer is dropped.
    Q_INVOKABLE void cancelDriveDisconnect();
    // A flow this page asked for ended.
    Q_INVOKABLE void flowFinished(const QVariantMap &request, bool connected);
    // The manage-drives page ended; `saved`: a drive set was sent.
    Q_INVOKABLE void drivesFinished(bool saved);
    // Pull to refresh.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void connectorsChanged();
    void flowRequested(const QVariantMap &request);
    // A member asked to connect: {"title", "message"}.
    void permissionNeeded(const QVariantMap &texts);
    // {"id", "title", "message", "button"}: asked before disconnecting.
    void disconnectAsked(const QVariantMap &question);
    // {"title", "message", "note", "icon"}: the notice after a disconnection.
    void disconnected(const QVariantMap &notice);
    void manageDrivesRequested(const QString &connectorId, bool loggedIn);
    // {"id", "title", "infoTitle", "infoDesc"}: Google Drive's notice, from
    // which its disconnection is started.
    void driveNoticeAsked(const QVariantMap &notice);
    // Google Drive was disconnected: its progress dialog and notice close.
    void driveDisconnected();

protected:
    void started() override;

private:
    AIConnectorsProvider *connectors() const;
    const ConnectedConnectorData *connectorById(const QString &id) const;
    bool isMember() const;
    // The menu offers `value` for `connector` and it may be chosen.
    bool mayChoose(const ConnectedConnectorData &connector, const QString &value) const;
    void requestFlow(const QVariantMap &request);
    void showConnectors();
    QCoro::Task<void> reloadUnderOverlay();
    QCoro::Task<void> disconnectTask(QString id, ConnectorType type);
    QCoro::Task<void> driveDisconnectTask(QString id);

    ConnectedConnectorListModel *m_rows;
    ConnectorCardListModel *m_cards;
    core::Lane m_drive;
};

} // namespace kestrum::connectors
