/*
 * Drives the connect flow for Gmail, Google Drive and Slack: the connector type picks an ordered
 * list of steps, and button handlers move an index through it. Entering the connecting step
 * through goToStep() starts the connector call, whose result opens a dialog or moves the flow on.
 * What the view shows sits in ConnectorFlowModel and changes through update(); the inputs, the
 * run-once flags and the drive token are members beside it. Coroutines await services and dialog
 * answers through guarded(), and m_finished is tested after waits so that an ended flow stays
 * still.
 */
#include "pages/setting/ai_connectors/connector_flow/connector_flow_state.h"

#include "app/assets/app_assets.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "pages/setting/ai_connectors/connector_flow/connector_flow_texts.h"
#include "widgets/commons/toast_helper.h"

#include <QClipboard>
#include <QCoro/QCoroTask>
#include <QGuiApplication>

namespace kestrum::connectors {

namespace {

// These strings reach the view as the value of stepKind and the keys of stepPages, so a view that
// compares them has to change along with them.
const QString kIntro = QStringLiteral("intro");
const QString kPreparation = QStringLiteral("preparation");
const QString kSlackWaiting = QStringLiteral("slackWaiting");
const QString kChannels = QStringLiteral("channels");
const QString kConnecting = QStringLiteral("connecting");
const QString kDrives = QStringLiteral("drives");

// Makes a dialog's answer a task that guarded() can await. The parameter is taken by value, so the
// coroutine frame keeps its own: the member may be replaced by the next dialog, or destroyed with
// the state, while this one still waits.
QCoro::Task<bool> answerOf(core::Completion<bool> answer)
{
    co_return co_await answer;
}

QCoro::Task<void> closingOf(core::Completion<void> closed)
{
    co_await closed;
}

// Only an absent code is replaced; an empty one passes through. "unknown" equals neither
// "CANCELLED" nor "ALREADY_CONNECTED", so an answer without a code takes the ordinary error
// branch.
QString orUnknown(const std::optional<QString> &code)
{
    return code.value_or(QStringLiteral("unknown"));
}

} // namespace

// QML_ELEMENT needs a constructor without required arguments, which is this one. It is given no
// container, and start(), openLink() and toast() do nothing while container() is null.
ConnectorFlowState::ConnectorFlowState(QObject *parent)
    : core::Notifier<ConnectorFlowModel>(core::Scope::Workspace, ConnectorFlowModel::getDefault(), parent)
{
}

ConnectorFlowState::ConnectorFlowState(core::Container &container)
    : core::Notifier<ConnectorFlowModel>(container, core::Scope::Workspace)
{
}

ConnectorFlowState::~ConnectorFlowState()
{
    // Waits for a dialog end here: their coroutines see the state gone.
    m_errorAnswer.complete(false);
    m_successClosed.complete();
    m_alreadyConnectedAnswer.complete(false);
}

void ConnectorFlowState::setConnectorTypeName(const QString &name)
{
    m_type = connector_type::fromName(name);
    Q_EMIT inputsChanged();
}

// Sets the three inputs under a single inputsChanged, so bindings on the steps and texts never see
// the new type with the old client id or scopes.
void ConnectorFlowState::setInputs(ConnectorType type, QString clientId, QStringList scopes)
{
    m_type = type;
    m_clientId = std::move(clientId);
    m_scopes = std::move(scopes);
    Q_EMIT inputsChanged();
}

// The order here is the flow itself: currentStep indexes this list. Code below moves by fixed
// numbers, 2 for Slack's channels, 3 for Slack's connecting step and 3 for the drive selection, so
// inserting or reordering a kind means changing those calls too.
QStringList ConnectorFlowState::stepKinds() const
{
    switch (m_type) {
    case ConnectorType::gmail:
        return {kIntro, kPreparation, kConnecting};
    case ConnectorType::googleDrive:
        return {kIntro, kPreparation, kConnecting, kDrives};
    case ConnectorType::slack:
        return {kIntro, kSlackWaiting, kChannels, kConnecting};
    }
    return {kIntro};
}

// Every kind gets an entry, also those the flow lacks, because indexOf gives -1 for them. For
// Gmail: intro 0, preparation 1, connecting 2, and slackWaiting, channels and drives -1.
QVariantMap ConnectorFlowState::stepPages() const
{
    const QStringList kinds = stepKinds();
    QVariantMap pages;
    for (const QString &kind : {kIntro, kPreparation, kSlackWaiting, kChannels, kConnecting, kDrives})
        pages.insert(kind, int(kinds.indexOf(kind)));
    return pages;
}

QString ConnectorFlowState::stepKind() const
{
    // value() gives an empty string for an index outside the list, where at() would assert.
    return stepKinds().value(state().currentStep);
}

QVariantMap ConnectorFlowState::stepConfig() const
{
    return connector_flow_texts::stepConfig(m_type, m_clientId, m_scopes, texts());
}

QString ConnectorFlowState::brandIcon() const
{
    return AppAssets::init().varnholdIcon().path;
}

QVariantList ConnectorFlowState::channels() const
{
    QVariantList rows;
    for (const models::SlackChannel &channel : state().channels) {
        rows.append(QVariantMap{{QStringLiteral("id"), channel.id},
                                {QStringLiteral("name"), channel.name},
                                {QStringLiteral("isPrivate"), channel.isPrivate},
                                // A padlock before a private channel's name, "#" before another's.
                                {QStringLiteral("markIcon"), channel.isPrivate ? AppAssets::init().lockIcon().path : QString()},
                                {QStringLiteral("markText"), channel.isPrivate ? QString() : QStringLiteral("#")},
                                {QStringLiteral("selected"), state().selectedChannelIds.contains(channel.id)}});
    }
    return rows;
}

// Names follow the order of the channel list, not of the ticks: with general and random listed and
// random ticked first, the text is "#general, #random". A ticked id with no row in the list, such
// as a marker, adds nothing to the text.
QString ConnectorFlowState::channelFieldText() const
{
    if (state().selectedChannelIds.isEmpty())
        return texts() == FlowTexts::Catalogue ? S::current().connector_step_select_channels_dropdown_placeholder()
                                               : QStringLiteral("Search available channels");
    QStringList names;
    for (const models::SlackChannel &channel : state().channels) {
        if (state().selectedChannelIds.contains(channel.id))
            names.append(u'#' + channel.name);
    }
    return names.join(QStringLiteral(", "));
}

QString ConnectorFlowState::teamNameText() const
{
    // Only a missing team name falls back to the general label; changeWorkspace() brings that
    // label back by resetting the name.
    if (state().teamName)
        return *state().teamName;
    return texts() == FlowTexts::Catalogue ? S::current().label_slack_workspace() : QStringLiteral("Slack Workspace");
}

QVariantList ConnectorFlowState::drives() const
{
    QVariantList rows;
    for (const models::DriveData &drive : state().drives) {
        rows.append(QVariantMap{{QStringLiteral("id"), drive.id},
                                {QStringLiteral("name"), drive.name},
                                {QStringLiteral("selected"), state().selectedDriveIds.contains(drive.id)}});
    }
    return rows;
}

bool ConnectorFlowState::hasDrives() const
{
    return !state().drives.isEmpty();
}

// Drops repeats as well as the two markers, keeping the first place of each id: C2, all_public,
// C1, C2 becomes C2, C1.
QStringList ConnectorFlowState::channelIdsToHandOn(const QStringList &ticked)
{
    QStringList ids;
    for (const QString &id : ticked) {
        if (id != QLatin1String("all_public") && id != QLatin1String("auto_include") && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

void ConnectorFlowState::toast(const QString &message, bool error, int lifetimeMs)
{
    if (!container())
        return;
    ToastHelper &toasts = container()->get<ToastHelper>();
    // Zero or less means the toast helper's own lifetime, so a caller that passes no time follows
    // any change of that constant.
    const int lifetime = lifetimeMs > 0 ? lifetimeMs : ToastHelper::kLifetimeMs;
    if (error)
        toasts.showErrorFor(message, lifetime);
    else
        toasts.showSuccessFor(message, lifetime);
}

// Ends the flow at most once per run, so a cancel after the success dialog's close sends no second
// signal. restart() lifts the latch.
void ConnectorFlowState::finish(bool connected)
{
    if (m_finished)
        return;
    // Set before the signal: a slot that calls cancel() in reply returns at once, and coroutines
    // that resume later find the flow ended.
    m_finished = true;
    Q_EMIT finished(connected);
}

void ConnectorFlowState::start()
{
    // Without a container m_started stays false, so a later call can still start the flow.
    if (m_started || !container())
        return;
    m_started = true;
    run(runStart(), [] {});
}

void ConnectorFlowState::restart()
{
    // The earlier flow's last page goes at once, not in a slide.
    if (state().stepSlides)
        update([](ConnectorFlowModel &next) { next.stepSlides = false; });
    // This has to follow the change of stepSlides above, since it is what moves currentStep back
    // and the view must know by then not to slide.
    reset();
    // The token and the two flags are outside the model, so they are cleared by hand. If m_started
    // stayed true, the start() below would return without doing anything.
    m_driveAccessToken.reset();
    m_started = false;
    m_finished = false;
    Q_EMIT inputsChanged();
    start();
}

// Picks the opening by the inputs, first match wins: Slack's channel selection, Slack's renewed
// login, then the error of an earlier attempt. When none matches, the flow rests on the
// introduction until next() is called.
QCoro::Task<void> ConnectorFlowState::runStart()
{
    if (m_skipToChannelSelection && m_type == ConnectorType::slack) {
        // Set before the step is shown, so the channel page appears in its loading state from the
        // start.
        update([](ConnectorFlowModel &next) { next.isLoadingChannels = true; });
        showStep(2, false);
        const bool loaded = co_await guarded(loadSlackChannels(false));
        Q_UNUSED(loaded)
    } else if (m_isLoginRequired && m_type == ConnectorType::slack) {
        const bool done = co_await guarded(slackLoginRequired());
        Q_UNUSED(done)
    } else if (m_isConnectFailed && !m_isLoginRequired) {
        const bool done = co_await guarded(showInitialError());
        Q_UNUSED(done)
    }
}

// Moves with a slide, and does nothing for an index outside the flow or after its end; next() on
// the last step therefore has no effect. Arriving at the connecting step starts the connection,
// which showStep() alone does not do.
void ConnectorFlowState::goToStep(int index)
{
    if (index < 0 || index >= stepCount() || m_finished)
        return;
    showStep(index, true);
    if (stepKinds().at(index) == kConnecting)
        run(m_connection, startConnection(), [] {});
}

void ConnectorFlowState::showStep(int index, bool slide)
{
    // Whether it slides is told first, in a change of its own: the view has
    // taken it in before the step moves.
    if (state().stepSlides != slide)
        update([slide](ConnectorFlowModel &next) { next.stepSlides = slide; });
    update([index](ConnectorFlowModel &next) { next.currentStep = index; });
}

// Slack's introduction leads to the waiting step and also begins the authorization, since that
// page has no connector call of its own. Elsewhere this is one step forward: for Gmail, 0 to 1
// shows the preparation and 1 to 2 starts connecting.
void ConnectorFlowState::next()
{
    if (m_type == ConnectorType::slack && state().currentStep == 0) {
        goToStep(1);
        run(delayedSlackAuthorization(), [] {});
        return;
    }
    goToStep(state().currentStep + 1);
}

void ConnectorFlowState::cancel()
{
    finish(false);
}

void ConnectorFlowState::copyText(const QString &value, const QString &confirmation)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(value);
    toast(confirmation, false);
}

void ConnectorFlowState::openLink(const QString &link)
{
    // The comparison is exact, so the address written in any other way is ignored. On a platform
    // that offers no UrlOpener the call does nothing.
    if (link != QLatin1String(connector_flow_texts::kAdminConsoleLink) || !container())
        return;
    if (auto *browser = container()->platform().find<platform::UrlOpener>())
        browser->openExternalLink(QUrl(link));
}

void ConnectorFlowState::copyInviteCommand(const QString &confirmation)
{
    copyText(kInviteCommand, confirmation);
}

// The connecting step.

QCoro::Task<void> ConnectorFlowState::startConnection()
{
    // Clears the error of an earlier attempt too, because a retry comes through here again.
    update([](ConnectorFlowModel &next) {
        next.isConnecting = true;
        next.connectingError.reset();
    });
    const auto result = co_await guarded(connectOperation());
    // An empty result means there is nothing to act on; m_finished covers a cancel pressed while
    // the service was working. In both cases no dialog may open any more.
    if (!result || m_finished)
        co_return;
    if (result->isSuccess) {
        // handleGoogleDriveConnect() has moved to step 3 by now. Success is shown only after the
        // chosen drives are synced, in syncDrives().
        if (m_type == ConnectorType::googleDrive)
            co_return; // the flow is on the drive selection already
        const bool shown = co_await guarded(showSuccess());
        Q_UNUSED(shown)
        co_return;
    }
    // The inline error is in place before the dialog opens, so the page behind the dialog no
    // longer shows a spinner.
    update([&](ConnectorFlowModel &next) {
        next.isConnecting = false;
        next.connectingError = result->errorMessage;
    });
    const auto retry = co_await guarded(askError(result->errorType, result->errorMessage, false, false));
    if (!retry || m_finished)
        co_return;
    if (*retry) {
        // A retry runs the whole attempt again inside this one; each failed attempt asks anew
        // until the person declines or the flow ends.
        const bool again = co_await guarded(startConnection());
        Q_UNUSED(again)
    } else {
        finish(false);
    }
    qCDebug(lcState) << "Connection error:" << result->errorMessage.value_or(QStringLiteral("Connection failed"));
}

// Maps the connector type to its call and brings the outcomes to one ConnectorResult, so
// startConnection() needs no service-specific handling of errors. Only Gmail looks at
// m_reauthenticate.
QCoro::Task<ConnectorResult> ConnectorFlowState::connectOperation()
{
    switch (m_type) {
    case ConnectorType::gmail:
        if (m_reauthenticate)
            co_return co_await connector_service::reAuthenticateGmail(*container());
        co_return co_await connector_service::connectGmail(*container(), m_scopes);
    case ConnectorType::googleDrive:
        co_return co_await handleGoogleDriveConnect();
    case ConnectorType::slack:
        co_return co_await handleSlackSyncAndConnect();
    }
    co_return ConnectorResult::cancelled();
}

QCoro::Task<ConnectorResult> ConnectorFlowState::handleGoogleDriveConnect()
{
    const auto connected = co_await guarded(connector_service::connectAndGetDrives(*container(), m_scopes));
    if (!connected)
        co_return ConnectorResult::cancelled();
    if (!connected->isSuccess) {
        co_return ConnectorResult::error(connected->errorMessage.value_or(QString()), orUnknown(connected->errorCode),
                                         connected->email);
    }
    // Kept out of the model; the view learns only through hasDriveSignIn whether there is a token.
    // confirmDrives() refuses to go on without it.
    m_driveAccessToken = connected->accessToken;
    update([&](ConnectorFlowModel &next) {
        next.drives = connected->drives;
        next.hasDriveSignIn = connected->accessToken.has_value();
    });
    // Comes after the drives are stored, so the selection page opens with its rows. Index 3 is the
    // drive selection here, not a connecting step, so no second connection starts.
    goToStep(3);
    co_return ConnectorResult::success(connected->email);
}

// For Slack the connecting step saves the channel choice; the authorization took place earlier, on
// the waiting step. It reads channelIdsToSave, which confirmChannels() fills before moving here.
QCoro::Task<ConnectorResult> ConnectorFlowState::handleSlackSyncAndConnect()
{
    const QStringList ids = state().channelIdsToSave;
    const auto saved = co_await guarded(connector_service::updateSyncSettings(*container(), ids));
    if (!saved)
        co_return ConnectorResult::cancelled();
    if (saved->isSuccess)
        co_return ConnectorResult::success();
    const QString fallback = texts() == FlowTexts::Catalogue ? S::current().error_save_settings_failed()
                                                             : QStringLiteral("Failed to save settings");
    co_return ConnectorResult::error(saved->errorMessage.value_or(fallback), QStringLiteral("sync_failed"));
}

// Slack.

QCoro::Task<void> ConnectorFlowState::delayedSlackAuthorization()
{
    const bool waited = co_await guarded(container()->clock().sleep(kSlackStartDelayMs));
    // A cancel during the 300 ms wait ends here, before any authorization is requested.
    if (!waited || m_finished)
        co_return;
    const bool done = co_await guarded(triggerSlackOAuth());
    Q_UNUSED(done)
}

void ConnectorFlowState::retrySlack()
{
    run(triggerSlackOAuth(), [] {});
}

// Runs one authorization and reports a failure as a toast, which leaves the person on the current
// step, where retrySlack() can try again.
QCoro::Task<void> ConnectorFlowState::triggerSlackOAuth()
{
    const auto result = co_await guarded(handleSlackConnect());
    if (!result || m_finished || result->isSuccess || !result->errorType)
        co_return;
    // The dialog for this case was already shown and answered inside handleSlackConnect(), so a
    // toast would report it twice.
    if (*result->errorType == QLatin1String("ALREADY_CONNECTED"))
        co_return;
    const QString fallback = texts() == FlowTexts::Catalogue
                                 ? S::current().error_connector_connection_failed(S::current().connector_slack())
                                 : QStringLiteral("Failed to connect to Slack");
    toast(result->errorMessage.value_or(fallback), true);
}

QCoro::Task<ConnectorResult> ConnectorFlowState::handleSlackConnect()
{
    const auto answer = co_await guarded(connector_service::authenticateWithSlack(*container()));
    if (!answer || m_finished)
        co_return ConnectorResult::cancelled();
    if (answer->isSuccess) {
        // The page changes before the channels are fetched, so the wait for them is spent on the
        // channel step.
        goToStep(2);
        const bool loaded = co_await guarded(loadSlackChannels(true));
        Q_UNUSED(loaded)
        co_return ConnectorResult::success();
    }
    const QString code = orUnknown(answer->errorCode);
    // A cancelled authorization does not end the flow here, unlike in slackLoginRequired(), where
    // it calls finish(false).
    if (code == QLatin1String("CANCELLED"))
        co_return ConnectorResult::cancelled();
    if (code == QLatin1String("ALREADY_CONNECTED")) {
        const bool shown = co_await guarded(alreadyConnected());
        Q_UNUSED(shown)
        co_return ConnectorResult::error(answer->errorMessage.value_or(QString()), code);
    }
    co_return ConnectorResult::error(answer->errorMessage.value_or(QString()), code);
}

QCoro::Task<void> ConnectorFlowState::loadSlackChannels(bool moveToChannels)
{
    update([](ConnectorFlowModel &next) { next.isLoadingChannels = true; });
    QString failure;
    const auto fetched = co_await guarded(connector_service::fetchChannelsAndSettings(*container()));
    if (!fetched)
        co_return;
    // The handler keeps the message of a failed call. That tells the two empty results apart: with
    // a message the call failed and the person is told, without one the state is gone and nothing
    // may be touched.
    const auto teamName = co_await guarded(connector_service::slackTeamName(*container()),
                                           [&failure](const QString &message) { failure = message; });
    if (!teamName) {
        if (failure.isEmpty())
            co_return; // gone
        update([](ConnectorFlowModel &next) { next.isLoadingChannels = false; });
        toast(texts() == FlowTexts::Catalogue ? S::current().error_load_channels_failed(failure)
                                              : QStringLiteral("Failed to load channels: ") + failure,
              true);
        co_return;
    }
    // The end of loading, the rows, the ticks and the team name arrive in one change, so the view
    // never shows new channels with old ticks.
    update([&](ConnectorFlowModel &next) {
        next.isLoadingChannels = false;
        if (fetched->isSuccess) {
            next.channels = fetched->channels;
            QStringList saved;
            if (fetched->syncSettings) {
                for (const QString &id : fetched->syncSettings->channels) {
                    // Each id may stand in the ticks once only, because toggleChannel() removes a
                    // single occurrence: with C1 stored twice, unticking it would leave it
                    // selected.
                    if (!saved.contains(id))
                        saved.append(id);
                }
            }
            next.selectedChannelIds = saved;
            next.teamName = *teamName;
        }
    });
    if (moveToChannels)
        goToStep(2);
}

void ConnectorFlowState::toggleChannelList()
{
    if (state().isLoadingChannels)
        return;
    update([](ConnectorFlowModel &next) { next.channelListOpen = !next.channelListOpen; });
}

// removeOne() tells whether the id was ticked; if not, it is added at the end, which gives the
// ticking order that channelIdsToHandOn() keeps.
void ConnectorFlowState::toggleChannel(const QString &id)
{
    update([&id](ConnectorFlowModel &next) {
        if (!next.selectedChannelIds.removeOne(id))
            next.selectedChannelIds.append(id);
    });
}

// Fetches only the channel list again; ticks and team name stay as they are. A call during a
// running load is ignored, so two fetches do not overlap from here.
void ConnectorFlowState::refreshChannels()
{
    if (state().isLoadingChannels)
        return;
    update([](ConnectorFlowModel &next) { next.isLoadingChannels = true; });
    run(connector_service::fetchChannels(*container()), [this](SlackConnectorResult fetched) {
        update([&](ConnectorFlowModel &next) {
            next.isLoadingChannels = false;
            if (fetched.isSuccess)
                next.channels = fetched.channels;
        });
    });
}

// Forgets all that belongs to the earlier workspace, including the ids set aside for saving, and
// returns to the introduction. It requests no authorization itself; next() or alreadyConnected()
// does that.
void ConnectorFlowState::changeWorkspace()
{
    update([](ConnectorFlowModel &next) {
        next.channels.clear();
        next.selectedChannelIds.clear();
        next.channelIdsToSave.clear();
        next.teamName.reset();
        next.channelListOpen = false;
    });
    goToStep(0);
}

void ConnectorFlowState::confirmChannels()
{
    if (state().selectedChannelIds.isEmpty())
        return;
    const QStringList ids = channelIdsToHandOn(state().selectedChannelIds);
    // Must precede goToStep(3): that step is Slack's connecting step, and entering it starts the
    // save that reads these ids. The ticks themselves keep their markers.
    update([&ids](ConnectorFlowModel &next) { next.channelIdsToSave = ids; });
    goToStep(3);
}

// Renews a Slack login: a success goes straight to the success dialog, with no channel selection.
// Declining the error dialog or cancelling the authorization ends the flow, and a retry runs this
// method again from the waiting step.
QCoro::Task<void> ConnectorFlowState::slackLoginRequired()
{
    showStep(1, false);
    const auto answer = co_await guarded(connector_service::authenticateWithSlack(*container()));
    if (!answer || m_finished)
        co_return;
    if (answer->isSuccess) {
        const bool shown = co_await guarded(showSuccess());
        Q_UNUSED(shown)
        co_return;
    }
    const QString code = orUnknown(answer->errorCode);
    if (code == QLatin1String("CANCELLED")) {
        finish(false);
        co_return;
    }
    if (code == QLatin1String("ALREADY_CONNECTED")) {
        const bool shown = co_await guarded(alreadyConnected());
        Q_UNUSED(shown)
        co_return;
    }
    const auto retry = co_await guarded(askError(code, answer->errorMessage, false, false));
    if (!retry || m_finished)
        co_return;
    if (*retry) {
        const bool again = co_await guarded(slackLoginRequired());
        Q_UNUSED(again)
    } else {
        finish(false);
    }
}

// Offers to connect another workspace. Declining ends the flow; accepting clears the old
// workspace's data first, then authorizes after the usual delay. If that answer is again
// "ALREADY_CONNECTED", the question comes back through handleSlackConnect().
QCoro::Task<void> ConnectorFlowState::alreadyConnected()
{
    const auto another = co_await guarded(askAlreadyConnected());
    if (!another || m_finished)
        co_return;
    if (!*another) {
        finish(false);
        co_return;
    }
    changeWorkspace();
    const bool started = co_await guarded(delayedSlackAuthorization());
    Q_UNUSED(started)
}

// Google Drive.

void ConnectorFlowState::toggleDrive(const QString &id)
{
    update([&id](ConnectorFlowModel &next) {
        if (!next.selectedDriveIds.removeOne(id))
            next.selectedDriveIds.append(id);
    });
}

void ConnectorFlowState::confirmDrives()
{
    // The token is only tested for presence; the sync below is given the drive ids alone.
    if (!m_driveAccessToken) {
        // The phone's notice keeps the usual time; the desktop's stays four seconds.
        if (texts() == FlowTexts::Catalogue)
            toast(S::current().error_authentication_failed(), true);
        else
            toast(QStringLiteral("Authentication error. Please try again."), true, kAuthNoticeMs);
        return;
    }
    run(syncDrives(state().selectedDriveIds), [] {});
}

// The ids are taken by value, so the coroutine works with the choice made at confirmation even if
// ticks change while it waits.
QCoro::Task<void> ConnectorFlowState::syncDrives(QStringList driveIds)
{
    const auto synced = co_await guarded(connector_service::syncSelectedDrives(*container(), driveIds));
    if (!synced || m_finished)
        co_return;
    if (synced->isSuccess) {
        const bool shown = co_await guarded(showSuccess());
        Q_UNUSED(shown)
        co_return;
    }
    // Either answer leaves the person on the drive selection.
    const auto answered = co_await guarded(askError(synced->errorType, synced->errorMessage, false, false));
    Q_UNUSED(answered)
}

// The dialogs.

QCoro::Task<void> ConnectorFlowState::showInitialError()
{
    qCDebug(lcState) << "Connector failed before with" << m_errorType;
    const auto retry = co_await guarded(askError(initialErrorCode(m_errorType), std::nullopt, true, m_isLoginRequired));
    if (!retry || m_finished)
        co_return;
    // A retry returns to the introduction rather than connecting at once, so the person goes
    // through the steps again from the start.
    if (*retry)
        showStep(0, false);
    else
        finish(false);
}

// Opens the error dialog and waits for answerErrorDialog(). The result is true for a retry; a wait
// that ends without an answer counts as a refusal.
QCoro::Task<bool> ConnectorFlowState::askError(std::optional<QString> code, std::optional<QString> message,
                                               bool isConnectFailed, bool isLoginRequired)
{
    const ConnectorErrorConfig config =
        ConnectorErrorConfig::fromType(m_type, code, message, isConnectFailed, isLoginRequired, texts());
    // Each opening gets a new completion, so the answer to an earlier dialog cannot settle this
    // one. It is made before the dialog is shown, so that an answer always meets the completion
    // being awaited.
    m_errorAnswer = core::Completion<bool>();
    update([&](ConnectorFlowModel &next) { next.errorDialog = config.toMap(); });
    const auto retry = co_await guarded(answerOf(m_errorAnswer));
    co_return retry.value_or(false);
}

void ConnectorFlowState::answerErrorDialog(bool retry)
{
    // The dialog is cleared before the answer is passed on: the waiting coroutine may retry, fail
    // and open a new error dialog, which a later clear would wipe away.
    update([](ConnectorFlowModel &next) { next.errorDialog.clear(); });
    m_errorAnswer.complete(retry);
}

QCoro::Task<void> ConnectorFlowState::showSuccess()
{
    m_successClosed = core::Completion<void>();
    update([this](ConnectorFlowModel &next) { next.successDialog = connector_flow_texts::successConfig(m_type, texts()); });
    // Only a closed dialog leads to finish(true); if the wait is cut short, no connection is
    // announced.
    const bool closed = co_await guarded(closingOf(m_successClosed));
    if (closed)
        finish(true);
}

void ConnectorFlowState::closeSuccessDialog()
{
    // Cleared first, so the dialog is already closed in the model when the flow announces its end.
    update([](ConnectorFlowModel &next) { next.successDialog.clear(); });
    m_successClosed.complete();
}

QCoro::Task<bool> ConnectorFlowState::askAlreadyConnected()
{
    // Made anew before the question appears, as with the error dialog, because the question can
    // come up several times in one flow.
    m_alreadyConnectedAnswer = core::Completion<bool>();
    update([](ConnectorFlowModel &next) { next.alreadyConnectedShown = true; });
    const auto another = co_await guarded(answerOf(m_alreadyConnectedAnswer));
    co_return another.value_or(false);
}

void ConnectorFlowState::answerAlreadyConnected(bool connectAnother)
{
    update([](ConnectorFlowModel &next) { next.alreadyConnectedShown = false; });
    m_alreadyConnectedAnswer.complete(connectAnother);
}

} // namespace kestrum::connectors
