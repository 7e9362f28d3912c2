#include "pages/setting/ai_connectors/ai_connectors_tab_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "pages/setting/ai_connectors/providers/connect_requests.h"
#include "services/analytics/analytics_service.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum::connectors {

namespace {

const QString kMenuChannels = QStringLiteral("channels");
const QString kMenuDrives = QStringLiteral("drives");
const QString kMenuDisconnect = QStringLiteral("disconnect");

QVariantMap menuEntry(const QString &value, const QString &label, bool enabled, bool danger)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("danger"), danger}};
}

} // namespace

AIConnectorsTabState::AIConnectorsTabState(QObject *parent)
    : core::Notifier<AIConnectorsTabModel>(core::Scope::Workspace, AIConnectorsTabModel::getDefault(), parent)
    , m_rows(new ConnectedConnectorListModel(this))
    , m_cards(new ConnectorCardListModel(this))
{
}

AIConnectorsTabState::AIConnectorsTabState(core::Container &container)
    : core::Notifier<AIConnectorsTabModel>(container, core::Scope::Workspace)
    , m_rows(new ConnectedConnectorListModel(this))
    , m_cards(new ConnectorCardListModel(this))
{
    started();
}

AIConnectorsTabState::~AIConnectorsTabState() = default;

AIConnectorsProvider *AIConnectorsTabState::connectors() const
{
    return container() ? &container()->get<AIConnectorsProvider>() : nullptr;
}

bool AIConnectorsTabState::isMember() const
{
    return connectors() && connectors()->state().isMemberRole;
}

void AIConnectorsTabState::started()
{
    AIConnectorsProvider *provider = connectors();
    if (!provider)
        return;
    connect(provider, &core::NotifierBase::stateChanged, this, [this] {
        showConnectors();
        Q_EMIT connectorsChanged();
    });
    connect(this, &core::NotifierBase::stateChanged, this, &AIConnectorsTabState::connectorsChanged);
    showConnectors();
    provider->setMemberRole(provider->workspaceRole() == QLatin1String("member"));
    run(reloadUnderOverlay(), [] {});
}

QCoro::Task<void> AIConnectorsTabState::reloadUnderOverlay()
{
    update([](AIConnectorsTabModel &next) { next.refreshing = true; });
    const bool loaded = co_await guarded(connectors()->loadConnectors());
    if (!loaded)
        co_return;
    update([](AIConnectorsTabModel &next) { next.refreshing = false; });
}

bool AIConnectorsTabState::showsLoading() const
{
    return connectors() && (connectors()->state().isLoading || state().refreshing);
}

bool AIConnectorsTabState::showsConnected() const
{
    return connectors() && connectors()->state().hasConnectedConnectors();
}

bool AIConnectorsTabState::showsAvailable() const
{
    return connectors() && !connectors()->state().unconnectedConnectorTypes(connectors()->workspaceRole()).isEmpty();
}

void AIConnectorsTabState::showConnectors()
{
    AIConnectorsProvider *provider = connectors();
    if (!provider)
        return;
    const AIConnectorsUIModel &model = provider->state();
    m_rows->showConnectors(model, ConnectedConnectorData::Layout::Handheld, container()->clock().now());
    m_cards->show(model.unconnectedConnectorTypes(provider->workspaceRole()));
}

const ConnectedConnectorData *AIConnectorsTabState::connectorById(const QString &id) const
{
    return connectors() ? connectors()->state().connectorById(id) : nullptr;
}

QVariantList AIConnectorsTabState::menuEntriesFor(const ConnectedConnectorData &connector, bool isMember)
{
    const S &s = S::current();
    const bool failed = connector.status == QStringLiteral("error");
    const bool syncing = connector.statusSync == QStringLiteral("syncing");
    const bool loggedIn = connector.isLoggedIn.value_or(false);
    QVariantList entries;
    if (!failed && connector.type == ConnectorType::slack)
        entries.append(menuEntry(kMenuChannels, s.connector_menu_connected_channels(), !syncing && loggedIn, false));
    if (!failed && connector.type == ConnectorType::googleDrive)
        entries.append(menuEntry(kMenuDrives, s.connector_menu_manage_drives(), !syncing, false));
    // A member may choose Slack's channels, not end its connection.
    const bool mayDisconnect = !(isMember && connector.type == ConnectorType::slack);
    entries.append(menuEntry(kMenuDisconnect, failed ? s.connector_menu_remove_connection() : s.connector_menu_disconnect(),
                             mayDisconnect, true));
    return entries;
}

bool AIConnectorsTabState::mayChoose(const ConnectedConnectorData &connector, const QString &value) const
{
    const QVariantList entries = menuEntriesFor(connector, isMember());
    return std::any_of(entries.cbegin(), entries.cend(), [&value](const QVariant &entry) {
        const QVariantMap map = entry.toMap();
        return map.value(QStringLiteral("value")).toString() == value && map.value(QStringLiteral("enabled")).toBool();
    });
}

QVariantList AIConnectorsTabState::menuEntries(const QString &connectorId) const
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    return connector ? menuEntriesFor(*connector, isMember()) : QVariantList();
}

void AIConnectorsTabState::requestFlow(const QVariantMap &request)
{
    if (state().flowRunning)
        return;
    update([](AIConnectorsTabModel &next) { next.flowRunning = true; });
    Q_EMIT flowRequested(request);
}

void AIConnectorsTabState::connectorTapped(const QString &type)
{
    if (!connectors())
        return;
    if (isMember()) {
        const S &s = S::current();
        Q_EMIT permissionNeeded({{QStringLiteral("title"), s.connector_dialog_permission_title()},
                                 {QStringLiteral("message"), s.connector_dialog_permission_desc()}});
        return;
    }
    container()->get<AnalyticsService>().logEvent(QStringLiteral("connector_connect_initiated"),
                                                  {{QStringLiteral("connector_type"), type}});
    requestFlow(connect_requests::forCard(connector_type::fromName(type), container()->env()));
}

void AIConnectorsTabState::statusTapped(const QString &connectorId)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector)
        return;
    if (const auto request = connect_requests::forStatus(*connector, container()->env()))
        requestFlow(*request);
}

void AIConnectorsTabState::menuChosen(const QString &connectorId, const QString &value)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector || !mayChoose(*connector, value))
        return;
    if (value == kMenuDisconnect) {
        const S &s = S::current();
        const QString name = connector->getDisplayName();
        const bool drive = connector->type == ConnectorType::googleDrive;
        Q_EMIT disconnectAsked({{QStringLiteral("id"), connectorId},
                                {QStringLiteral("title"), s.connector_dialog_disconnect_title()},
                                {QStringLiteral("message"), drive ? s.connector_dialog_disconnect_google_message()
                                                                  : s.connector_dialog_disconnect_message(name)},
                                {QStringLiteral("button"), s.connector_dialog_disconnect_button()}});
    } else if (value == kMenuChannels) {
        requestFlow(connect_requests::forChannels(container()->env()));
    } else if (value == kMenuDrives) {
        Q_EMIT manageDrivesRequested(connectorId, connector->isLoggedIn.value_or(false));
    }
}

void AIConnectorsTabState::disconnect(const QString &connectorId)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector || !mayChoose(*connector, kMenuDisconnect) || connectors()->state().disconnecting.contains(connectorId))
        return;
    if (connector->type == ConnectorType::googleDrive) {
        // These texts have no catalogue entry: they read the same in every language.
        Q_EMIT driveNoticeAsked(
            {{QStringLiteral("id"), connectorId},
             {QStringLiteral("title"), QStringLiteral("Disconnecting Google Drive from Varnhold")},
             {QStringLiteral("infoTitle"), QStringLiteral("Google Drive data will be permanently removed from Varnhold")},
             {QStringLiteral("infoDesc"),
              QStringLiteral("This may take up to 3 hours. You can reconnect once the disconnection is complete.")}});
        return;
    }
    run(disconnectTask(connectorId, connector->type), [] {});
}

void AIConnectorsTabState::disconnectDrive(const QString &connectorId)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector || !mayChoose(*connector, kMenuDisconnect) || !state().driveDisconnect.isEmpty())
        return;
    update([](AIConnectorsTabModel &next) { next.driveDisconnect = QStringLiteral("running"); });
    run(driveDisconnectTask(connectorId), [] {});
}

void AIConnectorsTabState::cancelDriveDisconnect()
{
    if (state().driveDisconnect != u"running")
        return;
    m_drive.take();
    update([](AIConnectorsTabModel &next) { next.driveDisconnect.clear(); });
}

QCoro::Task<void> AIConnectorsTabState::driveDisconnectTask(QString id)
{
    const auto answer = co_await guarded(m_drive, connectors()->disconnectTellingWhy(id));
    if (!answer)
        co_return; // cancelled, or the page's workspace is gone
    if (answer->disconnected) {
        update([](AIConnectorsTabModel &next) { next.driveDisconnect.clear(); });
        Q_EMIT driveDisconnected();
        co_return;
    }
    if (answer->failure.isEmpty()) {
        update([](AIConnectorsTabModel &next) { next.driveDisconnect.clear(); });
        co_return;
    }
    update([](AIConnectorsTabModel &next) { next.driveDisconnect = QStringLiteral("failed"); });
    container()->get<ToastHelper>().showError(S::current().error_disconnect_api_failed(answer->failure));
    // The failure shows a moment, then the notice is back for another try.
    const bool waited = co_await guarded(m_drive, container()->clock().sleep(kDriveFailureMs));
    if (!waited)
        co_return;
    update([](AIConnectorsTabModel &next) { next.driveDisconnect.clear(); });
}

QCoro::Task<void> AIConnectorsTabState::disconnectTask(QString id, ConnectorType type)
{
    const auto accepted = co_await guarded(connectors()->disconnect(id), [this, type](const QString &) {
        container()->get<ToastHelper>().showError(S::current().error_disconnect_failed(connector_type::displayName(type)));
    });
    if (!accepted)
        co_return;
    const S &s = S::current();
    const QString name = connector_type::displayName(type);
    if (!*accepted) {
        container()->get<ToastHelper>().showError(s.error_disconnect_failed(name));
        co_return;
    }
    Q_EMIT disconnected({{QStringLiteral("title"), s.connector_dialog_disconnected_title(name)},
                         {QStringLiteral("message"), s.connector_dialog_disconnected_info_title(name)},
                         {QStringLiteral("note"), s.connector_dialog_disconnected_info_desc(name)},
                         {QStringLiteral("icon"), connector_type::iconPath(type)}});
}

void AIConnectorsTabState::flowFinished(const QVariantMap &request, bool connected)
{
    update([](AIConnectorsTabModel &next) { next.flowRunning = false; });
    if (!connectors())
        return;
    run(reloadUnderOverlay(), [] {});
    // Only a new connection is told: a repair or a change of Slack's
    // channels ends in the refreshed list alone.
    if (!connected || request.value(QStringLiteral("origin")).toString() != QLatin1String("card"))
        return;
    const QString type = request.value(QStringLiteral("connectorType")).toString();
    container()->get<AnalyticsService>().logEvent(QStringLiteral("connector_connected"),
                                                  {{QStringLiteral("connector_type"), type}});
    container()->get<ToastHelper>().showSuccessFor(
        S::current().toast_connector_connected_success(connector_type::displayName(connector_type::fromName(type))), kNoticeMs);
}

void AIConnectorsTabState::drivesFinished(bool saved)
{
    if (!saved || !connectors())
        return;
    run(reloadUnderOverlay(), [this] {
        container()->get<ToastHelper>().showSuccessFor(S::current().toast_drives_updated_success(), kNoticeMs);
    });
}

void AIConnectorsTabState::refresh()
{
    if (connectors())
        run(reloadUnderOverlay(), [] {});
}

} // namespace kestrum::connectors
