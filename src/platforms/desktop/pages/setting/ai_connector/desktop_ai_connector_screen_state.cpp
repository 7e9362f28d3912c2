/*
 * Turns the shared connectors page's signals into desktop dialogs, menu rows and toasts.
 * tellOutcomes() wires those signals, and their handlers either change the one Dialogs value
 * through changeDialogs() or show a toast. changeDialogs() rebuilds the menu rows before it tells
 * the view, so the menu and the dialogs follow the same state. The view's answers come back
 * through the invokable methods, which update the dialogs or pass the decision to the base class.
 * Apart from the permission flag, a dialog counts as open while its map or id is not empty, so
 * closing it means clearing that value.
 */
#include "platforms/desktop/pages/setting/ai_connector/desktop_ai_connector_screen_state.h"

#include "app/assets/app_assets.h"
#include "core/container.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum::connectors {

namespace {

constexpr ConnectorsScreenState::Rules kDesktopRules{.layout = ConnectedConnectorData::Layout::Desktop,
                                                      .appOverlay = true,
                                                      .logsEvents = false,
                                                      .driveFromNotice = false};

// "key" is not among the entries of menuEntriesFor(); showMenu() adds it as a copy of "value"
// before the rows reach the model.
const QByteArrayList kMenuRoles{"key", "value", "label", "icon", "destructive"};

// The menu's values, in the order of its actions.
const QStringList kMenuValues{QStringLiteral("connected_channels"), QStringLiteral("manage_drives"),
                              QStringLiteral("disconnect")};

QString disconnectMessage(ConnectorType type)
{
    // There is no default branch, so a compiler that checks enum switches can report a type added
    // without a text. A value outside the three cases ends at the empty string below.
    switch (type) {
    case ConnectorType::gmail:
        return QStringLiteral("Are you sure you want to disconnect Gmail? You will lose access to email insights and "
                              "will need to reconnect to restore them.");
    case ConnectorType::slack:
        return QStringLiteral("Are you sure you want to disconnect Slack? You will lose access to Slack insights and "
                              "will need to reconnect to restore them.");
    case ConnectorType::googleDrive:
        return QStringLiteral("Are you sure you want to disconnect Google Drive? You will lose access to file "
                              "insights and will need to reconnect to restore them.");
    }
    return QString();
}

} // namespace

// Wires the signals but leaves out started(), which the container constructor calls.
DesktopAIConnectorScreenState::DesktopAIConnectorScreenState(QObject *parent)
    : ConnectorsScreenState(kDesktopRules, parent)
    , m_menu(kMenuRoles)
{
    tellOutcomes();
}

DesktopAIConnectorScreenState::DesktopAIConnectorScreenState(core::Container &container)
    : ConnectorsScreenState(kDesktopRules, container)
    , m_menu(kMenuRoles)
{
    // Connecting comes before started(), so a signal emitted while the page starts already finds
    // its handler.
    tellOutcomes();
    started();
}

// Must run once per object: a second call would connect the lambdas again, and each toast would
// then be shown twice.
void DesktopAIConnectorScreenState::tellOutcomes()
{
    // The open menu follows its row's connector.
    connect(this, &ConnectorsScreenState::connectorsChanged, this, &DesktopAIConnectorScreenState::showMenu);
    connect(this, &ConnectorsScreenState::connectRefused, this,
            [this] { changeDialogs([](Dialogs &dialogs) { dialogs.permissionShown = true; }); });
    connect(this, &ConnectorsScreenState::disconnectConfirmationAsked, this, [this](const QString &id) {
        // Without the connector there is no type or name to build the question from, so no dialog
        // opens.
        const ConnectedConnectorData *connector = connectorById(id);
        if (!connector)
            return;
        // The id travels inside the question so that answerDisconnect() can read it back. The
        // filled map is also what makes confirmDisconnectShown() true.
        const QVariantMap question{{QStringLiteral("id"), id},
                                   {QStringLiteral("type"), connector_type::wireName(connector->type)},
                                   {QStringLiteral("title"), QStringLiteral("Disconnect %1?").arg(connector->getDisplayName())},
                                   {QStringLiteral("message"), disconnectMessage(connector->type)}};
        changeDialogs([&question](Dialogs &dialogs) { dialogs.confirmDisconnect = question; });
    });
    connect(this, &ConnectorsScreenState::disconnectEnded, this, [this](const ConnectorDisconnected &outcome) {
        const QString name = connector_type::displayName(outcome.type);
        // A failure is told by a toast alone and leaves the dialogs as they are. A success fills
        // the notice, which stays until closeDisconnected() or a reset clears it.
        if (!outcome.disconnected) {
            container()->get<ToastHelper>().showError(QStringLiteral("Failed to disconnect ") + name);
            return;
        }
        const QVariantMap notice{
            {QStringLiteral("title"), QStringLiteral("%1 disconnected").arg(name)},
            {QStringLiteral("message"), QStringLiteral("You have successfully disconnected %1 from Varnhold AI.").arg(name)}};
        changeDialogs([&notice](Dialogs &dialogs) { dialogs.disconnected = notice; });
    });
    connect(this, &ConnectorsScreenState::manageDrivesRequested, this, [this](const QString &id, bool loggedIn) {
        // Both fields change in one call, so the view gets a single dialogsChanged with the login
        // flag already matching the id.
        changeDialogs([&](Dialogs &dialogs) {
            dialogs.manageDrivesConnectorId = id;
            dialogs.manageDrivesLoggedIn = loggedIn;
        });
    });
    connect(this, &ConnectorsScreenState::connectorConnected, this, [this](ConnectorType type) {
        container()->get<ToastHelper>().showSuccessFor(connector_type::displayName(type) + QStringLiteral(" connected successfully"),
                                                       kNoticeMs);
    });
    connect(this, &ConnectorsScreenState::drivesSaved, this, [this] {
        container()->get<ToastHelper>().showSuccessFor(QStringLiteral("Drives updated successfully"), kNoticeMs);
    });
}

void DesktopAIConnectorScreenState::onReset()
{
    // A default Dialogs closes every dialog and forgets the menu's row in one step; if nothing was
    // set, no signal goes out.
    changeDialogs([](Dialogs &dialogs) { dialogs = Dialogs(); });
}

bool DesktopAIConnectorScreenState::showsSkeleton() const
{
    return connectors() && connectors()->state().isLoading;
}

// menuFor() decides which entries appear and in which order; this adds the text and icon to each.
QVariantList DesktopAIConnectorScreenState::menuEntriesFor(const ConnectedConnectorData &connector, bool isMember)
{
    const bool failed = connector.status == QStringLiteral("error");
    const AppAssets &assets = AppAssets::init();
    QVariantList entries;
    for (const MenuEntry &entry : menuFor(connector, isMember, kDesktopRules.layout)) {
        // The failed state changes only the last label: a connector with status "error" gets
        // "Remove Connection" in place of "Disconnect". Its value stays "disconnect", so
        // menuChosen() handles both alike.
        const QString label = entry.action == MenuAction::Channels ? QStringLiteral("Connected channels")
                              : entry.action == MenuAction::Drives ? QStringLiteral("Manage Drives")
                              : failed                             ? QStringLiteral("Remove Connection")
                                                                   : QStringLiteral("Disconnect");
        const QString icon = entry.action == MenuAction::Channels ? assets.tagPanelIcon().path
                             : entry.action == MenuAction::Drives ? assets.folderOutlineIcon().path
                                                                  : assets.closeIcon().path;
        // The action's number is its index in kMenuValues, so the list must keep the enum's order
        // and hold a value for each action. menuChosen() takes the way back: "manage_drives" is
        // found at index 1 and becomes MenuAction(1).
        entries.append(QVariantMap{{QStringLiteral("value"), kMenuValues.at(int(entry.action))},
                                   {QStringLiteral("label"), label},
                                   {QStringLiteral("icon"), icon},
                                   {QStringLiteral("destructive"), entry.destructive}});
    }
    return entries;
}

void DesktopAIConnectorScreenState::showMenu()
{
    // Built anew from the connector's current data, so a changed status shows in an open menu. If
    // the remembered id matches no connector, the list stays empty and the menu loses its rows.
    QList<QVariantMap> rows;
    if (const ConnectedConnectorData *connector = connectorById(m_dialogs.menuConnectorId)) {
        for (const QVariant &entry : menuEntriesFor(*connector, isMember())) {
            QVariantMap row = entry.toMap();
            row.insert(QStringLiteral("key"), row.value(QStringLiteral("value")));
            rows.append(std::move(row));
        }
    }
    m_menu.show(std::move(rows));
}

void DesktopAIConnectorScreenState::closePermissionDialog()
{
    changeDialogs([](Dialogs &dialogs) { dialogs.permissionShown = false; });
}

void DesktopAIConnectorScreenState::settingsTapped(const QString &connectorId)
{
    // Only remembers the row; changeDialogs() fills the menu through showMenu(). Tapping the row
    // already remembered changes nothing and emits nothing.
    changeDialogs([&connectorId](Dialogs &dialogs) { dialogs.menuConnectorId = connectorId; });
}

void DesktopAIConnectorScreenState::menuChosen(const QString &value)
{
    const qsizetype index = kMenuValues.indexOf(value);
    // An unknown value gives -1, which must not be cast to an action.
    if (index >= 0)
        choose(m_dialogs.menuConnectorId, MenuAction(index));
}

void DesktopAIConnectorScreenState::answerDisconnect(bool confirmed)
{
    // Read before the next step, which empties the map that holds the id.
    const QString id = m_dialogs.confirmDisconnect.value(QStringLiteral("id")).toString();
    changeDialogs([](Dialogs &dialogs) { dialogs.confirmDisconnect.clear(); });
    // The question closes on either answer. An empty id means none was open, as when a second
    // answer follows the first, and then nothing is disconnected.
    if (confirmed && !id.isEmpty())
        disconnectConfirmed(id);
}

void DesktopAIConnectorScreenState::closeDisconnected()
{
    changeDialogs([](Dialogs &dialogs) { dialogs.disconnected.clear(); });
}

void DesktopAIConnectorScreenState::manageDrivesFinished(bool saved)
{
    // The id and its login flag are dropped together, and before drivesFinished(), so the dialog
    // is already closed when the base class handles the result.
    changeDialogs([](Dialogs &dialogs) {
        dialogs.manageDrivesConnectorId.clear();
        dialogs.manageDrivesLoggedIn = false;
    });
    drivesFinished(saved);
}

} // namespace kestrum::connectors
