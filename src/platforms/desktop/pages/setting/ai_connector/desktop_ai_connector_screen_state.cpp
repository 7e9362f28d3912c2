#include "platforms/desktop/pages/setting/ai_connector/desktop_ai_connector_screen_state.h"

#include "app/assets/app_assets.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "pages/home/home_provider.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "pages/setting/ai_connectors/providers/connect_requests.h"
#include "services/connector/connector_service.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <algorithm>

namespace kestrum::connectors {

namespace {

const QString kDisconnect = QStringLiteral("disconnect");
const QString kChannels = QStringLiteral("connected_channels");
const QString kDrives = QStringLiteral("manage_drives");

QVariantMap entry(const QString &value, const QString &label, const QString &icon, bool destructive)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("destructive"), destructive}};
}

QString disconnectMessage(ConnectorType type)
{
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

DesktopAIConnectorScreenState::DesktopAIConnectorScreenState(QObject *parent)
    : core::Notifier<DesktopAIConnectorScreenModel>(core::Scope::Workspace, DesktopAIConnectorScreenModel::getDefault(),
                                                    parent)
    , m_rows(new ConnectedConnectorListModel(this))
    , m_cards(new ConnectorCardListModel(this))
{
}

DesktopAIConnectorScreenState::DesktopAIConnectorScreenState(core::Container &container)
    : core::Notifier<DesktopAIConnectorScreenModel>(container, core::Scope::Workspace)
    , m_rows(new ConnectedConnectorListModel(this))
    , m_cards(new ConnectorCardListModel(this))
{
    started();
}

DesktopAIConnectorScreenState::~DesktopAIConnectorScreenState() = default;

AIConnectorsProvider *DesktopAIConnectorScreenState::connectors() const
{
    return container() ? &container()->get<AIConnectorsProvider>() : nullptr;
}

bool DesktopAIConnectorScreenState::isMember() const
{
    return connectors() && connectors()->state().isMemberRole;
}

void DesktopAIConnectorScreenState::started()
{
    AIConnectorsProvider *provider = connectors();
    if (!provider)
        return;
    connect(provider, &core::NotifierBase::stateChanged, this, [this] {
        showConnectors();
        Q_EMIT connectorsChanged();
    });
    showConnectors();
    provider->setMemberRole(provider->workspaceRole() == QLatin1String("member"));
    run(refreshUnderOverlay(), [] {});
}

QCoro::Task<void> DesktopAIConnectorScreenState::refreshUnderOverlay()
{
    // Both outlive this page, so the overlay goes off however the load
    // ends; but not the application: at its end they may go before the
    // answer.
    QPointer<HomeProvider> home = &container()->get<HomeProvider>();
    home->setGlobalLoading(true);
    const bool loaded = co_await guarded(core::acrossResets, connectors()->loadConnectors());
    Q_UNUSED(loaded)
    if (home)
        home->setGlobalLoading(false);
}

bool DesktopAIConnectorScreenState::showsSkeleton() const
{
    return connectors() && connectors()->state().isLoading;
}

bool DesktopAIConnectorScreenState::showsConnected() const
{
    return connectors() && connectors()->state().hasConnectedConnectors();
}

bool DesktopAIConnectorScreenState::showsAvailable() const
{
    return connectors() && !connectors()->state().unconnectedConnectorTypes(connectors()->workspaceRole()).isEmpty();
}

bool DesktopAIConnectorScreenState::showsReloadFailure() const
{
    return connectors() && !connectors()->state().isLoading && connectors()->state().errorMessage.has_value();
}

void DesktopAIConnectorScreenState::showConnectors()
{
    AIConnectorsProvider *provider = connectors();
    if (!provider)
        return;
    const AIConnectorsUIModel &model = provider->state();
    m_rows->showConnectors(model, ConnectedConnectorData::Layout::Desktop, container()->clock().now());
    m_cards->show(model.unconnectedConnectorTypes(provider->workspaceRole()));
}

QVariantList DesktopAIConnectorScreenState::menuEntriesFor(const ConnectedConnectorData &connector, bool isMember)
{
    // Channels and drives are for owners and admins; every viewer who may
    // open the menu is offered the disconnection.
    QVariantList entries;
    if (!isMember && connector.type == ConnectorType::slack)
        entries.append(entry(kChannels, QStringLiteral("Connected channels"), AppAssets::init().tagPanelIcon().path, false));
    if (!isMember && connector.type == ConnectorType::googleDrive)
        entries.append(entry(kDrives, QStringLiteral("Manage Drives"), AppAssets::init().folderOutlineIcon().path, false));
    const bool failed = connector.status == QStringLiteral("error");
    entries.append(entry(kDisconnect, failed ? QStringLiteral("Remove Connection") : QStringLiteral("Disconnect"),
                         AppAssets::init().closeIcon().path, true));
    return entries;
}

QVariantList DesktopAIConnectorScreenState::menuEntries() const
{
    const ConnectedConnectorData *connector = connectorById(state().menuConnectorId);
    return connector ? menuEntriesFor(*connector, isMember()) : QVariantList();
}

const ConnectedConnectorData *DesktopAIConnectorScreenState::connectorById(const QString &id) const
{
    return connectors() ? connectors()->state().connectorById(id) : nullptr;
}

void DesktopAIConnectorScreenState::connectorTapped(const QString &type)
{
    if (!connectors())
        return;
    if (isMember()) {
        update([](DesktopAIConnectorScreenModel &next) { next.permissionDialogShown = true; });
        return;
    }
    requestFlow(connect_requests::forCard(connector_type::fromName(type), container()->env()));
}

void DesktopAIConnectorScreenState::closePermissionDialog()
{
    update([](DesktopAIConnectorScreenModel &next) { next.permissionDialogShown = false; });
}

void DesktopAIConnectorScreenState::statusTapped(const QString &connectorId)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector)
        return;
    if (const auto request = connect_requests::forStatus(*connector, container()->env()))
        requestFlow(*request);
}

void DesktopAIConnectorScreenState::settingsTapped(const QString &connectorId)
{
    update([&](DesktopAIConnectorScreenModel &next) { next.menuConnectorId = connectorId; });
}

void DesktopAIConnectorScreenState::menuChosen(const QString &value)
{
    const QString id = state().menuConnectorId;
    const ConnectedConnectorData *connector = connectorById(id);
    if (!connector)
        return;
    const QVariantList offered = menuEntriesFor(*connector, isMember());
    if (std::none_of(offered.cbegin(), offered.cend(), [&value](const QVariant &entry) {
            return entry.toMap().value(QStringLiteral("value")).toString() == value;
        }))
        return;
    if (value == kDisconnect) {
        const QString name = connector->getDisplayName();
        update([&](DesktopAIConnectorScreenModel &next) {
            next.confirmDisconnect = {{QStringLiteral("id"), id},
                                      {QStringLiteral("type"), connector_type::wireName(connector->type)},
                                      {QStringLiteral("title"), QStringLiteral("Disconnect %1?").arg(name)},
                                      {QStringLiteral("message"), disconnectMessage(connector->type)}};
        });
    } else if (value == kChannels) {
        requestFlow(connect_requests::forChannels(container()->env()));
    } else if (value == kDrives) {
        const bool loggedIn = connector->isLoggedIn.value_or(false);
        update([&](DesktopAIConnectorScreenModel &next) {
            next.manageDrivesConnectorId = id;
            next.manageDrivesLoggedIn = loggedIn;
        });
    }
}

void DesktopAIConnectorScreenState::answerDisconnect(bool confirmed)
{
    const QVariantMap asked = state().confirmDisconnect;
    update([](DesktopAIConnectorScreenModel &next) { next.confirmDisconnect.clear(); });
    const QString id = asked.value(QStringLiteral("id")).toString();
    if (!confirmed || id.isEmpty())
        return;
    if (connectors()->state().disconnecting.contains(id))
        return; // already on its way
    run(disconnect(id, connector_type::fromName(asked.value(QStringLiteral("type")).toString())), [] {});
}

QCoro::Task<void> DesktopAIConnectorScreenState::disconnect(QString id, ConnectorType type)
{
    // Sent is sent: the provider refreshes the list when the answer comes,
    // whether or not this page is still there to tell.
    const auto accepted = co_await guarded(connectors()->disconnect(id));
    if (!accepted)
        co_return;
    const QString name = connector_type::displayName(type);
    if (!*accepted) {
        container()->get<ToastHelper>().showError(QStringLiteral("Failed to disconnect ") + name);
        co_return;
    }
    update([&](DesktopAIConnectorScreenModel &next) {
        next.disconnected = {{QStringLiteral("title"), QStringLiteral("%1 disconnected").arg(name)},
                             {QStringLiteral("message"),
                              QStringLiteral("You have successfully disconnected %1 from Varnhold AI.").arg(name)}};
    });
}

void DesktopAIConnectorScreenState::closeDisconnected()
{
    update([](DesktopAIConnectorScreenModel &next) { next.disconnected.clear(); });
}

void DesktopAIConnectorScreenState::requestFlow(const QVariantMap &request)
{
    // A tap that reaches the page while a flow's dialog is up (on a card or
    // row under it) must not start the flow over.
    if (state().flowRunning)
        return;
    update([](DesktopAIConnectorScreenModel &next) { next.flowRunning = true; });
    Q_EMIT flowRequested(request);
}

void DesktopAIConnectorScreenState::flowFinished(const QVariantMap &request, bool connected)
{
    update([](DesktopAIConnectorScreenModel &next) { next.flowRunning = false; });
    if (!connectors())
        return;
    const QString origin = request.value(QStringLiteral("origin")).toString();
    if (origin == QLatin1String("card")) {
        connectors()->reload();
        if (connected) {
            const ConnectorType type = connector_type::fromName(request.value(QStringLiteral("connectorType")).toString());
            container()->get<ToastHelper>().showSuccessFor(
                connector_type::displayName(type) + QStringLiteral(" connected successfully"), kNoticeMs);
        }
        return;
    }
    run(refreshUnderOverlay(), [] {});
}

void DesktopAIConnectorScreenState::manageDrivesFinished(bool saved)
{
    update([](DesktopAIConnectorScreenModel &next) {
        next.manageDrivesConnectorId.clear();
        next.manageDrivesLoggedIn = false;
    });
    if (!saved)
        return;
    run(refreshUnderOverlay(), [this] {
        container()->get<ToastHelper>().showSuccessFor(QStringLiteral("Drives updated successfully"), kNoticeMs);
    });
}

} // namespace kestrum::connectors
