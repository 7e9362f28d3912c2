#pragma once

// The handheld connectors page: the shared page (ConnectorsScreenState) with
// the phone's texts, taken from the catalogue, and its rules: the rows and
// menus of the phone, its own loading overlay, the analytics events, and
// Google Drive disconnected from its own notice. The view opens the dialogs
// these signals ask for.

#include "pages/setting/ai_connectors/connectors_screen_state.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::connectors {

// The base is named in full: the QML type tools look it up by that name.
class AIConnectorsTabState : public kestrum::connectors::ConnectorsScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY connectorsChanged)
    // "" while none runs, "running", then "failed" for the moment its
    // failure shows.
    Q_PROPERTY(QString driveDisconnect READ driveDisconnect NOTIFY connectorsChanged)
public:
    explicit AIConnectorsTabState(QObject *parent = nullptr);
    explicit AIConnectorsTabState(core::Container &container);

    bool showsLoading() const;
    QString driveDisconnect() const;

    // The entries of a row's settings menu: {"value", "label", "enabled",
    // "danger"} for "channels", "drives" and "disconnect".
    static QVariantList menuEntriesFor(const ConnectedConnectorData &connector, bool isMember);
    Q_INVOKABLE QVariantList menuEntries(const QString &connectorId) const;
    Q_INVOKABLE void menuChosen(const QString &connectorId, const QString &value);
    // The disconnect question was answered yes (Gmail and Slack: the
    // page disconnects at once and tells it; Google Drive: its notice
    // comes first, `driveNoticeAsked`).
    Q_INVOKABLE void disconnect(const QString &connectorId);

Q_SIGNALS:
    // A member asked to connect: {"title", "message"}.
    void permissionNeeded(const QVariantMap &texts);
    // {"id", "title", "message", "button"}: asked before disconnecting.
    void disconnectAsked(const QVariantMap &question);
    // {"title", "message", "note", "icon"}: the notice after a disconnection.
    void disconnected(const QVariantMap &notice);
    // {"id", "title", "infoTitle", "infoDesc"}: Google Drive's notice, from
    // which its disconnection is started.
    void driveNoticeAsked(const QVariantMap &notice);

private:
    void tellOutcomes();
};

} // namespace kestrum::connectors
