/*
 * Turns the outcomes announced by the shared connectors page into what the phone shows: text maps
 * for the dialogs the view opens, and toasts for short notices. Both constructors wire these
 * reactions through tellOutcomes, and the container one then starts the page. Row menus go the
 * other way: entries are built with string values, and a chosen value is turned back into an
 * action for the base class. Questions about a connector carry its id, so that the view can hand
 * it back with the person's reply.
 */
#include "pages/setting/ai_connectors/ai_connectors_tab_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum::connectors {

namespace {

// Used twice: the constructors give it to the base class, and menuEntriesFor reads its layout.
// Keeping one set means the menus always follow the same layout as the page.
constexpr ConnectorsScreenState::Rules kPhoneRules{.layout = ConnectedConnectorData::Layout::Handheld,
                                                    .appOverlay = false,
                                                    .logsEvents = true,
                                                    .driveFromNotice = true};

// The menu's values, in the order of its actions.
const QStringList kMenuValues{QStringLiteral("channels"), QStringLiteral("drives"), QStringLiteral("disconnect")};

} // namespace

AIConnectorsTabState::AIConnectorsTabState(QObject *parent)
    : ConnectorsScreenState(kPhoneRules, parent)
{
    tellOutcomes();
}

AIConnectorsTabState::AIConnectorsTabState(core::Container &container)
    : ConnectorsScreenState(kPhoneRules, container)
{
    // Wired before started(), because a signal emitted while the page starts would otherwise find
    // no listener and its dialog or toast would be lost.
    tellOutcomes();
    started();
}

// Must run once per object. A second call would connect every reaction again, and each dialog and
// toast would then come twice.
void AIConnectorsTabState::tellOutcomes()
{
    connect(this, &ConnectorsScreenState::connectRefused, this, [this] {
        // The catalogue is read when the signal arrives, not when it is connected, so the text
        // follows the language in use at that moment.
        const S &s = S::current();
        Q_EMIT permissionNeeded({{QStringLiteral("title"), s.connector_dialog_permission_title()},
                                 {QStringLiteral("message"), s.connector_dialog_permission_desc()}});
    });
    connect(this, &ConnectorsScreenState::disconnectConfirmationAsked, this, [this](const QString &id) {
        // The connector is looked up by id at the time of asking and may no longer be in the list.
        // In that case no question is put.
        const ConnectedConnectorData *connector = connectorById(id);
        if (!connector)
            return;
        const S &s = S::current();
        // Google Drive has its own message, which takes no name. The other types share one text
        // with the connector's display name filled in.
        const bool drive = connector->type == ConnectorType::googleDrive;
        Q_EMIT disconnectAsked({{QStringLiteral("id"), id},
                                {QStringLiteral("title"), s.connector_dialog_disconnect_title()},
                                {QStringLiteral("message"), drive ? s.connector_dialog_disconnect_google_message()
                                                                  : s.connector_dialog_disconnect_message(connector->getDisplayName())},
                                {QStringLiteral("button"), s.connector_dialog_disconnect_button()}});
    });
    connect(this, &ConnectorsScreenState::driveDisconnectAsked, this, [this](const QString &id) {
        // These texts have no catalogue entry: they read the same in every language.
        Q_EMIT driveNoticeAsked(
            {{QStringLiteral("id"), id},
             {QStringLiteral("title"), QStringLiteral("Disconnecting Google Drive from Varnhold")},
             {QStringLiteral("infoTitle"), QStringLiteral("Google Drive data will be permanently removed from Varnhold")},
             {QStringLiteral("infoDesc"),
              QStringLiteral("This may take up to 3 hours. You can reconnect once the disconnection is complete.")}});
    });
    connect(this, &ConnectorsScreenState::disconnectEnded, this, [this](const ConnectorDisconnected &outcome) {
        const S &s = S::current();
        // The name comes from the type carried by the outcome, not from a lookup by id, so it does
        // not depend on the connector still being listed after its removal.
        const QString name = connector_type::displayName(outcome.type);
        // A failure ends in a toast and returns, so the disconnected notice appears only after a
        // real disconnection.
        if (!outcome.disconnected) {
            container()->get<ToastHelper>().showError(s.error_disconnect_failed(name));
            return;
        }
        Q_EMIT disconnected({{QStringLiteral("title"), s.connector_dialog_disconnected_title(name)},
                             {QStringLiteral("message"), s.connector_dialog_disconnected_info_title(name)},
                             {QStringLiteral("note"), s.connector_dialog_disconnected_info_desc(name)},
                             {QStringLiteral("icon"), connector_type::iconPath(outcome.type)}});
    });
    connect(this, &ConnectorsScreenState::driveDisconnectRefused, this, [this](const QString &failure) {
        container()->get<ToastHelper>().showError(S::current().error_disconnect_api_failed(failure));
    });
    connect(this, &ConnectorsScreenState::connectorConnected, this, [this](ConnectorType type) {
        container()->get<ToastHelper>().showSuccessFor(
            S::current().toast_connector_connected_success(connector_type::displayName(type)), kNoticeMs);
    });
    connect(this, &ConnectorsScreenState::drivesSaved, this, [this] {
        container()->get<ToastHelper>().showSuccessFor(S::current().toast_drives_updated_success(), kNoticeMs);
    });
}

bool AIConnectorsTabState::showsLoading() const
{
    // The provider is checked first because it can be null, which reads as not loading. Otherwise
    // either the provider's own load or a refresh of this page is enough.
    return connectors() && (connectors()->state().isLoading || state().refreshing);
}

QString AIConnectorsTabState::driveDisconnect() const
{
    // There is no default branch, so a compiler that checks enum switches can point out a value
    // added later. None falls through to the empty string.
    switch (state().driveDisconnect) {
    case ConnectorsScreenModel::DriveDisconnect::Running:
        return QStringLiteral("running");
    case ConnectorsScreenModel::DriveDisconnect::Failed:
        return QStringLiteral("failed");
    case ConnectorsScreenModel::DriveDisconnect::None:
        break;
    }
    return QString();
}

// Static and fed only by its arguments, so the entries can be worked out for a connector without a
// page object. Which entries exist, and whether they are enabled, is decided by menuFor; this adds
// values and labels.
QVariantList AIConnectorsTabState::menuEntriesFor(const ConnectedConnectorData &connector, bool isMember)
{
    const S &s = S::current();
    const bool failed = connector.status == QStringLiteral("error");
    QVariantList entries;
    for (const MenuEntry &entry : menuFor(connector, isMember, kPhoneRules.layout)) {
        // The failed state changes only the last label: a connector with status "error" offers to
        // remove the connection, a working one to disconnect. Both carry the same value and lead
        // to the same action.
        const QString label = entry.action == MenuAction::Channels ? s.connector_menu_connected_channels()
                              : entry.action == MenuAction::Drives ? s.connector_menu_manage_drives()
                              : failed                             ? s.connector_menu_remove_connection()
                                                                   : s.connector_menu_disconnect();
        // The action's number is used as an index into kMenuValues, so the enum and the list must
        // keep the same order and length. A new action without a value here would read past the
        // end.
        entries.append(QVariantMap{{QStringLiteral("value"), kMenuValues.at(int(entry.action))},
                                   {QStringLiteral("label"), label},
                                   {QStringLiteral("enabled"), entry.enabled},
                                   {QStringLiteral("danger"), entry.destructive}});
    }
    return entries;
}

QVariantList AIConnectorsTabState::menuEntries(const QString &connectorId) const
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    // An unknown id gives an empty menu.
    return connector ? menuEntriesFor(*connector, isMember()) : QVariantList();
}

void AIConnectorsTabState::menuChosen(const QString &connectorId, const QString &value)
{
    // The reverse of the lookup in menuEntriesFor: "drives" is at index 1 and becomes
    // MenuAction(1). A text that is not in the list gives -1 and is ignored, so it is never cast
    // to an action.
    const qsizetype index = kMenuValues.indexOf(value);
    if (index >= 0)
        choose(connectorId, MenuAction(index));
}

// This name hides QObject::disconnect inside the class, so code here that wants to cut a signal
// connection has to write QObject::disconnect in full.
void AIConnectorsTabState::disconnect(const QString &connectorId)
{
    disconnectConfirmed(connectorId);
}

} // namespace kestrum::connectors
