/*
 * Runs the connectors page between its view and AIConnectorsProvider. started() subscribes to the
 * provider, and from then on its state changes refill the row and card models. Taps come in as
 * method calls and go out as signals that ask the view for a flow, a dialog or the drive choice;
 * the view reports back through flowFinished, disconnectConfirmed or drivesFinished. The state's
 * own model holds what the page itself tracks: a reload, a running flow and the stage of a Drive
 * disconnect.
 */
#include "pages/setting/ai_connectors/connectors_screen_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/home/home_provider.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "pages/setting/ai_connectors/providers/connect_requests.h"
#include "services/analytics/analytics_service.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <algorithm>

namespace kestrum::connectors {

ConnectorsScreenState::ConnectorsScreenState(Rules rules, QObject *parent)
    : core::Notifier<ConnectorsScreenModel>(core::Scope::Workspace, ConnectorsScreenModel::getDefault(), parent)
    , m_rules(rules)
    , m_rows(new ConnectedConnectorListModel(this))
    , m_cards(new ConnectorCardListModel(this))
{
}

ConnectorsScreenState::ConnectorsScreenState(Rules rules, core::Container &container)
    : core::Notifier<ConnectorsScreenModel>(container, core::Scope::Workspace)
    , m_rules(rules)
    , m_rows(new ConnectedConnectorListModel(this))
    , m_cards(new ConnectorCardListModel(this))
{
}

ConnectorsScreenState::~ConnectorsScreenState() = default;

// Null while there is no container. A result from connectorById that is not null therefore also
// proves that the provider is there.
AIConnectorsProvider *ConnectorsScreenState::connectors() const
{
    return container() ? &container()->get<AIConnectorsProvider>() : nullptr;
}

const ConnectedConnectorData *ConnectorsScreenState::connectorById(const QString &id) const
{
    return connectors() ? connectors()->state().connectorById(id) : nullptr;
}

bool ConnectorsScreenState::isMember() const
{
    return connectors() && connectors()->state().isMemberRole;
}

// Call once: a second call would connect the lambda again and refill the lists twice per change.
// The subscription comes before setMemberRole and the load, so that the changes they make reach
// the page; the first showConnectors shows what the provider already holds.
void ConnectorsScreenState::started()
{
    AIConnectorsProvider *provider = connectors();
    if (!provider)
        return;
    // The models are refilled before connectorsChanged goes out, so its listeners find them up to
    // date.
    connect(provider, &core::NotifierBase::stateChanged, this, [this] {
        showConnectors();
        Q_EMIT connectorsChanged();
    });
    connect(this, &core::NotifierBase::stateChanged, this, &ConnectorsScreenState::connectorsChanged);
    showConnectors();
    provider->setMemberRole(provider->workspaceRole() == QLatin1String("member"));
    run(reloadUnderOverlay(), [] {});
}

QCoro::Task<void> ConnectorsScreenState::reloadUnderOverlay()
{
    update([](ConnectorsScreenModel &next) { next.refreshing = true; });
    // The overlay outlives this page, so it goes off however the load
    // ends; but not the application: at its end it may go before the answer.
    QPointer<HomeProvider> home = m_rules.appOverlay ? &container()->get<HomeProvider>() : nullptr;
    if (home)
        home->setGlobalLoading(true);
    const bool loaded = co_await guarded(core::acrossResets, connectors()->loadConnectors());
    // Tested again because the QPointer turns null if HomeProvider was destroyed during the wait.
    // It is a local of the coroutine, so this needs nothing of the page.
    if (home)
        home->setGlobalLoading(false);
    if (!loaded)
        co_return;
    update([](ConnectorsScreenModel &next) { next.refreshing = false; });
}

bool ConnectorsScreenState::showsConnected() const
{
    return connectors() && connectors()->state().hasConnectedConnectors();
}

bool ConnectorsScreenState::showsAvailable() const
{
    return connectors() && !connectors()->state().unconnectedConnectorTypes(connectors()->workspaceRole()).isEmpty();
}

// A message still in the state while a new load runs does not count as a failure.
bool ConnectorsScreenState::reloadFailed() const
{
    return connectors() && !connectors()->state().isLoading && connectors()->state().errorMessage.has_value();
}

void ConnectorsScreenState::showConnectors()
{
    AIConnectorsProvider *provider = connectors();
    if (!provider)
        return;
    const AIConnectorsUIModel &model = provider->state();
    m_rows->showConnectors(model, m_rules.layout, container()->clock().now());
    m_cards->show(model.unconnectedConnectorTypes(provider->workspaceRole()));
}

// Decides both what a menu shows and what may be done: choose, disconnectConfirmed and
// disconnectDrive ask it again before they act. A rule changed here changes both together.
QList<ConnectorsScreenState::MenuEntry> ConnectorsScreenState::menuFor(const ConnectedConnectorData &connector, bool isMember,
                                                                       ConnectedConnectorData::Layout layout)
{
    const bool slack = connector.type == ConnectorType::slack;
    const bool drive = connector.type == ConnectorType::googleDrive;
    QList<MenuEntry> entries;
    // The desktop ignores status and sync: a member gets Disconnect alone, others also the entry
    // for Slack or Google Drive, all enabled.
    if (layout == ConnectedConnectorData::Layout::Desktop) {
        if (!isMember && slack)
            entries.append({MenuAction::Channels, true, false});
        if (!isMember && drive)
            entries.append({MenuAction::Drives, true, false});
        entries.append({MenuAction::Disconnect, true, true});
        return entries;
    }
    const bool failed = connector.status == QStringLiteral("error");
    const bool syncing = connector.statusSync == QStringLiteral("syncing");
    // An unset isLoggedIn counts as not logged in. A Slack row that is not syncing but has it
    // unset lists Channels disabled; with status "error" it lists no Channels at all.
    if (!failed && slack)
        entries.append({MenuAction::Channels, !syncing && connector.isLoggedIn.value_or(false), false});
    if (!failed && drive)
        entries.append({MenuAction::Drives, !syncing, false});
    // A member may choose Slack's channels, not end its connection.
    entries.append({MenuAction::Disconnect, !(isMember && slack), true});
    return entries;
}

// Each accepted request must be answered by flowFinished, the one place that clears flowRunning;
// until then further requests are dropped.
void ConnectorsScreenState::requestFlow(const QVariantMap &request)
{
    // A tap that reaches the page while a flow is up (on a card or row
    // under it) must not start the flow over.
    if (state().flowRunning)
        return;
    // Set before the signal: a slot may finish the flow at once, and setting the flag afterwards
    // would leave it on.
    update([](ConnectorsScreenModel &next) { next.flowRunning = true; });
    Q_EMIT flowRequested(request);
}

void ConnectorsScreenState::connectorTapped(const QString &type)
{
    if (!connectors())
        return;
    if (isMember()) {
        Q_EMIT connectRefused();
        return;
    }
    if (m_rules.logsEvents) {
        container()->get<AnalyticsService>().logEvent(QStringLiteral("connector_connect_initiated"),
                                                      {{QStringLiteral("connector_type"), type}});
    }
    requestFlow(connect_requests::forCard(connector_type::fromName(type), container()->env()));
}

void ConnectorsScreenState::statusTapped(const QString &connectorId)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector)
        return;
    if (const auto request = connect_requests::forStatus(*connector, container()->env()))
        requestFlow(*request);
}

void ConnectorsScreenState::choose(const QString &connectorId, MenuAction action)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector)
        return;
    // The list may have changed while the menu was open, so the entry must still be offered and
    // enabled now.
    const QList<MenuEntry> offered = menuFor(*connector, isMember(), m_rules.layout);
    if (std::none_of(offered.cbegin(), offered.cend(),
                     [action](const MenuEntry &entry) { return entry.action == action && entry.enabled; }))
        return;
    switch (action) {
    case MenuAction::Disconnect:
        Q_EMIT disconnectConfirmationAsked(connectorId);
        break;
    case MenuAction::Channels:
        requestFlow(connect_requests::forChannels(container()->env()));
        break;
    case MenuAction::Drives:
        Q_EMIT manageDrivesRequested(connectorId, connector->isLoggedIn.value_or(false));
        break;
    }
}

void ConnectorsScreenState::disconnectConfirmed(const QString &connectorId)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector || connectors()->state().disconnecting.contains(connectorId))
        return; // gone, or already on its way
    const QList<MenuEntry> offered = menuFor(*connector, isMember(), m_rules.layout);
    if (std::none_of(offered.cbegin(), offered.cend(),
                     [](const MenuEntry &entry) { return entry.action == MenuAction::Disconnect && entry.enabled; }))
        return;
    // Under this rule nothing is sent yet; the disconnect starts when disconnectDrive is called.
    if (m_rules.driveFromNotice && connector->type == ConnectorType::googleDrive) {
        Q_EMIT driveDisconnectAsked(connectorId);
        return;
    }
    run(disconnectTask(connectorId, connector->type), [] {});
}

// id and type are taken by value because the coroutine goes on after its caller has returned, when
// a reference could dangle.
QCoro::Task<void> ConnectorsScreenState::disconnectTask(QString id, ConnectorType type)
{
    // Sent is sent: the provider loads the list again when the answer
    // comes, whether or not this page is still there to tell it.
    const auto accepted = co_await guarded(connectors()->disconnect(id), [this, type](const QString &) {
        Q_EMIT disconnectEnded({type, false});
    });
    if (!accepted)
        co_return;
    if (*accepted && m_rules.logsEvents) {
        container()->get<AnalyticsService>().logEvent(QStringLiteral("connector_disconnected"),
                                                      {{QStringLiteral("connector_type"), connector_type::wireName(type)}});
    }
    Q_EMIT disconnectEnded({type, *accepted});
}

void ConnectorsScreenState::disconnectDrive(const QString &connectorId)
{
    const ConnectedConnectorData *connector = connectorById(connectorId);
    if (!connector || state().driveDisconnect != ConnectorsScreenModel::DriveDisconnect::None)
        return;
    const QList<MenuEntry> offered = menuFor(*connector, isMember(), m_rules.layout);
    if (std::none_of(offered.cbegin(), offered.cend(),
                     [](const MenuEntry &entry) { return entry.action == MenuAction::Disconnect && entry.enabled; }))
        return;
    update([](ConnectorsScreenModel &next) { next.driveDisconnect = ConnectorsScreenModel::DriveDisconnect::Running; });
    run(driveDisconnectTask(connectorId), [] {});
}

// Works only while Running; during Failed the notice comes back by itself.
void ConnectorsScreenState::cancelDriveDisconnect()
{
    if (state().driveDisconnect != ConnectorsScreenModel::DriveDisconnect::Running)
        return;
    // Makes the guarded wait in driveDisconnectTask come back empty, so a late answer cannot
    // overwrite None.
    m_drive.take();
    update([](ConnectorsScreenModel &next) { next.driveDisconnect = ConnectorsScreenModel::DriveDisconnect::None; });
}

// Moves driveDisconnect from Running to None on success, or to Failed and, after kDriveFailureMs,
// to None. disconnectDrive starts only from None, so no second try begins while the failure shows.
QCoro::Task<void> ConnectorsScreenState::driveDisconnectTask(QString id)
{
    using Step = ConnectorsScreenModel::DriveDisconnect;
    const auto answer = co_await guarded(m_drive, connectors()->disconnectTellingWhy(id));
    if (!answer)
        co_return; // cancelled, or the page's workspace is gone
    // A refusal without a reason has nothing to show: it goes straight back to None and sends no
    // signal.
    if (answer->disconnected || answer->failure.isEmpty()) {
        update([](ConnectorsScreenModel &next) { next.driveDisconnect = Step::None; });
        if (answer->disconnected)
            Q_EMIT driveDisconnected();
        co_return;
    }
    update([](ConnectorsScreenModel &next) { next.driveDisconnect = Step::Failed; });
    Q_EMIT driveDisconnectRefused(answer->failure);
    // The failure shows a moment, then the notice is back for another try.
    const bool waited = co_await guarded(m_drive, container()->clock().sleep(kDriveFailureMs));
    if (!waited)
        co_return;
    update([](ConnectorsScreenModel &next) { next.driveDisconnect = Step::None; });
}

void ConnectorsScreenState::flowFinished(const QVariantMap &request, bool connected)
{
    // Cleared before the provider is tested, so that the early return cannot block later flows.
    update([](ConnectorsScreenModel &next) { next.flowRunning = false; });
    if (!connectors())
        return;
    // A new connection reloads the list as it stands; a repair or a change
    // of Slack's channels waits for it under the overlay.
    if (request.value(QStringLiteral("origin")).toString() != QLatin1String("card")) {
        // The value of connected plays no part here, and a request without an origin comes this
        // way too.
        run(reloadUnderOverlay(), [] {});
        return;
    }
    run(connectors()->loadConnectors(), [] {});
    if (!connected)
        return;
    const QString type = request.value(QStringLiteral("connectorType")).toString();
    if (m_rules.logsEvents) {
        container()->get<AnalyticsService>().logEvent(QStringLiteral("connector_connected"),
                                                      {{QStringLiteral("connector_type"), type}});
    }
    // Sent without waiting for the reload started above, so the list may not hold the new
    // connector yet.
    Q_EMIT connectorConnected(connector_type::fromName(type));
}

void ConnectorsScreenState::drivesFinished(bool saved)
{
    if (!saved || !connectors())
        return;
    // drivesSaved is left to the callback given to run with the reload, not sent at once.
    run(reloadUnderOverlay(), [this] { Q_EMIT drivesSaved(); });
}

void ConnectorsScreenState::refresh()
{
    if (connectors())
        run(reloadUnderOverlay(), [] {});
}

} // namespace kestrum::connectors
