#pragma once

// The desktop connectors page: the shared page (ConnectorsScreenState) with
// the desktop's texts, spelled in English in place, and its rules: the rows
// and menus of the desktop and the app's loading overlay. It keeps which of
// its dialogs is open (permission, disconnect, manage drives) and which
// row's menu.

#include "pages/setting/ai_connectors/connectors_screen_state.h"
#include "widgets/commons/keyed_row_list_model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <utility>

namespace kestrum::connectors {

// The base is named in full: the QML type tools look it up by that name.
class DesktopAIConnectorScreenState : public kestrum::connectors::ConnectorsScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY connectorsChanged)
    Q_PROPERTY(bool showsReloadFailure READ showsReloadFailure NOTIFY connectorsChanged)
    // The open menu's entries: value, label, icon, destructive.
    Q_PROPERTY(QAbstractItemModel *menuEntries READ menuEntries CONSTANT)
    Q_PROPERTY(bool permissionDialogShown READ permissionDialogShown NOTIFY dialogsChanged)
    Q_PROPERTY(QVariantMap confirmDisconnect READ confirmDisconnect NOTIFY dialogsChanged)
    Q_PROPERTY(QVariantMap disconnected READ disconnected NOTIFY dialogsChanged)
    Q_PROPERTY(bool confirmDisconnectShown READ confirmDisconnectShown NOTIFY dialogsChanged)
    Q_PROPERTY(bool disconnectedShown READ disconnectedShown NOTIFY dialogsChanged)
    Q_PROPERTY(bool manageDrivesShown READ manageDrivesShown NOTIFY dialogsChanged)
    Q_PROPERTY(QString manageDrivesConnectorId READ manageDrivesConnectorId NOTIFY dialogsChanged)
    Q_PROPERTY(bool manageDrivesLoggedIn READ manageDrivesLoggedIn NOTIFY dialogsChanged)
public:
    explicit DesktopAIConnectorScreenState(QObject *parent = nullptr);
    explicit DesktopAIConnectorScreenState(core::Container &container);

    bool showsSkeleton() const;
    bool showsReloadFailure() const { return reloadFailed(); }
    QAbstractItemModel *menuEntries() { return &m_menu; }
    bool permissionDialogShown() const { return m_dialogs.permissionShown; }
    QVariantMap confirmDisconnect() const { return m_dialogs.confirmDisconnect; }
    QVariantMap disconnected() const { return m_dialogs.disconnected; }
    QString manageDrivesConnectorId() const { return m_dialogs.manageDrivesConnectorId; }
    bool confirmDisconnectShown() const { return !m_dialogs.confirmDisconnect.isEmpty(); }
    bool disconnectedShown() const { return !m_dialogs.disconnected.isEmpty(); }
    bool manageDrivesShown() const { return !m_dialogs.manageDrivesConnectorId.isEmpty(); }
    bool manageDrivesLoggedIn() const { return m_dialogs.manageDrivesLoggedIn; }

    // The entries of a row's settings menu: {"value", "label", "icon",
    // "destructive"} for "connected_channels", "manage_drives" and
    // "disconnect".
    static QVariantList menuEntriesFor(const ConnectedConnectorData &connector, bool isMember);

    Q_INVOKABLE void closePermissionDialog();
    Q_INVOKABLE void settingsTapped(const QString &connectorId);
    Q_INVOKABLE void menuChosen(const QString &value);
    Q_INVOKABLE void answerDisconnect(bool confirmed);
    Q_INVOKABLE void closeDisconnected();
    // The manage-drives dialog ended; `saved`: a drive set was sent.
    Q_INVOKABLE void manageDrivesFinished(bool saved);

Q_SIGNALS:
    void dialogsChanged();

protected:
    void onReset() override;

private:
    struct Dialogs {
        bool permissionShown = false;
        // The open settings menu's row, and the row a dialog is about.
        QString menuConnectorId;
        QVariantMap confirmDisconnect; // empty: closed
        QVariantMap disconnected; // the success notice; empty: closed
        // The Google Drive row whose drives are managed (empty: closed).
        QString manageDrivesConnectorId;
        bool manageDrivesLoggedIn = false;
        bool operator==(const Dialogs &) const = default;
    };
    // Tells the view only when something changed.
    template <class Change>
    void changeDialogs(Change change)
    {
        Dialogs next = m_dialogs;
        change(next);
        if (next == m_dialogs)
            return;
        m_dialogs = std::move(next);
        showMenu();
        Q_EMIT dialogsChanged();
    }
    void tellOutcomes();
    // The menu's rows for the row it belongs to.
    void showMenu();

    Dialogs m_dialogs;
    KeyedRowListModel m_menu;
};

} // namespace kestrum::connectors
