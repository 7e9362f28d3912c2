#pragma once

// The connect flow of one connector: its steps (introduction, preparation,
// Slack's waiting step, channel or drive selection, connecting), the
// dialogs it opens (connection error, success, Slack already connected) and
// the connector calls it makes. The flow's view makes it, sets the inputs,
// calls start() and closes when `finished` tells whether a connection was
// made.

#include "core/completion.h"
#include "core/notifier.h"
#include "models/remote/connect/google_drive/list_drives_response.h"
#include "models/remote/connect/slack/slack_channels_response.h"
#include "pages/setting/ai_connectors/connector_flow/connector_flow_texts.h"
#include "pages/setting/ai_connectors/providers/connector_type.h"
#include "services/connector/connector_service.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum::connectors {

struct ConnectorFlowModel {
    int currentStep = 0;
    // The last move to a step slides the pages (a step's button, a branch
    // moving on); a start-up jump shows the step at once.
    bool stepSlides = false;
    // The connecting step: its spinner and the inline error.
    bool isConnecting = true;
    std::optional<QString> connectingError;
    // Open dialogs; an empty map is a closed dialog.
    QVariantMap errorDialog;
    QVariantMap successDialog;
    bool alreadyConnectedShown = false;
    // Slack.
    QList<models::SlackChannel> channels;
    QStringList selectedChannelIds; // ticks, each once, in ticking order
    bool channelListOpen = false;
    bool isLoadingChannels = false;
    std::optional<QString> teamName;
    QStringList channelIdsToSave;
    // Google Drive.
    QList<models::DriveData> drives;
    QStringList selectedDriveIds;
    bool hasDriveSignIn = false;

    static ConnectorFlowModel getDefault() { return {}; }
    bool operator==(const ConnectorFlowModel &) const = default;
};

#ifdef Q_MOC_RUN
class ConnectorFlowState : public kestrum::core::NotifierBase {
#else
class ConnectorFlowState : public core::Notifier<ConnectorFlowModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // Inputs, set before start().
    Q_PROPERTY(QString connectorType READ connectorTypeName WRITE setConnectorTypeName NOTIFY inputsChanged)
    Q_PROPERTY(QString clientId MEMBER m_clientId NOTIFY inputsChanged)
    Q_PROPERTY(QStringList scopes MEMBER m_scopes NOTIFY inputsChanged)
    Q_PROPERTY(bool isConnectFailed MEMBER m_isConnectFailed NOTIFY inputsChanged)
    Q_PROPERTY(bool isLoginRequired MEMBER m_isLoginRequired NOTIFY inputsChanged)
    Q_PROPERTY(QString errorType MEMBER m_errorType NOTIFY inputsChanged)
    Q_PROPERTY(bool skipToChannelSelection MEMBER m_skipToChannelSelection NOTIFY inputsChanged)
    // The phone's flow speaks the interface language; the desktop's English.
    Q_PROPERTY(bool catalogueTexts MEMBER m_catalogueTexts NOTIFY inputsChanged)
    // Gmail: renew the login instead of connecting.
    Q_PROPERTY(bool reauthenticate MEMBER m_reauthenticate NOTIFY inputsChanged)

    Q_PROPERTY(int currentStep READ currentStep NOTIFY stateChanged)
    Q_PROPERTY(QString stepKind READ stepKind NOTIFY stateChanged)
    Q_PROPERTY(bool stepSlides READ stepSlides NOTIFY stateChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY inputsChanged)
    // The page of every step kind in this flow's view: its place in the
    // flow's order, -1 for a kind the flow has not.
    Q_PROPERTY(QVariantMap stepPages READ stepPages NOTIFY inputsChanged)
    Q_PROPERTY(QVariantMap stepConfig READ stepConfig NOTIFY inputsChanged)
    Q_PROPERTY(QString brandIcon READ brandIcon CONSTANT)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY stateChanged)
    Q_PROPERTY(QString connectingError READ connectingError NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap errorDialog READ errorDialog NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap successDialog READ successDialog NOTIFY stateChanged)
    Q_PROPERTY(bool errorDialogShown READ errorDialogShown NOTIFY stateChanged)
    Q_PROPERTY(bool successDialogShown READ successDialogShown NOTIFY stateChanged)
    Q_PROPERTY(bool alreadyConnectedShown READ alreadyConnectedShown NOTIFY stateChanged)
    Q_PROPERTY(QVariantList channels READ channels NOTIFY stateChanged)
    Q_PROPERTY(QString channelFieldText READ channelFieldText NOTIFY stateChanged)
    Q_PROPERTY(bool showsChannelPlaceholder READ showsChannelPlaceholder NOTIFY stateChanged)
    Q_PROPERTY(bool channelListOpen READ channelListOpen NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingChannels READ isLoadingChannels NOTIFY stateChanged)
    Q_PROPERTY(QString teamNameText READ teamNameText NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirmChannels READ canConfirmChannels NOTIFY stateChanged)
    Q_PROPERTY(QVariantList drives READ drives NOTIFY stateChanged)
    Q_PROPERTY(bool hasDrives READ hasDrives NOTIFY stateChanged)
public:
    static constexpr int kSlackStartDelayMs = 300;
    // How long the notice of a drive confirmation without a sign-in stays.
    static constexpr int kAuthNoticeMs = 4000;
    static inline const QString kInviteCommand = QStringLiteral("/invite @VarnholdAI");

    explicit ConnectorFlowState(QObject *parent = nullptr);
    explicit ConnectorFlowState(core::Container &container);
    ~ConnectorFlowState() override;

    ConnectorType type() const { return m_type; }
    QString connectorTypeName() const { return connector_type::wireName(m_type); }
    void setConnectorTypeName(const QString &name);
    void setInputs(ConnectorType type, QString clientId, QStringList scopes);

    int currentStep() const { return state().currentStep; }
    QStringList stepKinds() const;
    QString stepKind() const;
    bool stepSlides() const { return state().stepSlides; }
    int stepCount() const { return int(stepKinds().size()); }
    QVariantMap stepPages() const;
    QVariantMap stepConfig() const;
    FlowTexts texts() const { return m_catalogueTexts ? FlowTexts::Catalogue : FlowTexts::Fixed; }
    QString brandIcon() const;
    bool isConnecting() const { return state().isConnecting; }
    QString connectingError() const { return state().connectingError.value_or(QString()); }
    QVariantMap errorDialog() const { return state().errorDialog; }
    QVariantMap successDialog() const { return state().successDialog; }
    bool alreadyConnectedShown() const { return state().alreadyConnectedShown; }
    bool errorDialogShown() const { return !state().errorDialog.isEmpty(); }
    bool successDialogShown() const { return !state().successDialog.isEmpty(); }
    QVariantList channels() const;
    QString channelFieldText() const;
    bool showsChannelPlaceholder() const { return state().selectedChannelIds.isEmpty(); }
    bool channelListOpen() const { return state().channelListOpen; }
    bool isLoadingChannels() const { return state().isLoadingChannels; }
    QString teamNameText() const;
    bool canConfirmChannels() const { return !state().selectedChannelIds.isEmpty(); }
    QVariantList drives() const;
    bool hasDrives() const;

    Q_INVOKABLE void start();
    // A fresh flow with the inputs set now: whatever the earlier one still
    // awaits is dropped.
    Q_INVOKABLE void restart();
    // The introduction's and the preparation's primary button.
    Q_INVOKABLE void next();
    // Every cancel button: the flow ends without a connection.
    Q_INVOKABLE void cancel();
    // Puts `value` on the clipboard and confirms at once with `confirmation`,
    // which each face words its own way.
    Q_INVOKABLE void copyText(const QString &value, const QString &confirmation);
    // A link of the preparation step's texts; only the Admin console's
    // address is opened, in the system browser.
    Q_INVOKABLE void openLink(const QString &link);
    Q_INVOKABLE void copyInviteCommand(const QString &confirmation);
    // The waiting step's "Click here to retry.".
    Q_INVOKABLE void retrySlack();
    Q_INVOKABLE void toggleChannelList();
    Q_INVOKABLE void toggleChannel(const QString &id);
    Q_INVOKABLE void refreshChannels();
    Q_INVOKABLE void changeWorkspace();
    Q_INVOKABLE void confirmChannels();
    Q_INVOKABLE void toggleDrive(const QString &id);
    Q_INVOKABLE void confirmDrives();
    // The dialogs' buttons.
    Q_INVOKABLE void answerErrorDialog(bool retry);
    Q_INVOKABLE void closeSuccessDialog();
    Q_INVOKABLE void answerAlreadyConnected(bool connectAnother);

    // The channel identifiers a confirmation hands on: the ticks in their
    // order, the markers "all_public" and "auto_include" left out.
    static QStringList channelIdsToHandOn(const QStringList &ticked);

Q_SIGNALS:
    void inputsChanged();
    // The flow ended: true only after a success dialog's button.
    void finished(bool connected);

private:
    void goToStep(int index);
    // Shows the step, sliding to it or at once.
    void showStep(int index, bool slide);
    void finish(bool connected);
    QCoro::Task<void> runStart();
    QCoro::Task<void> startConnection();
    QCoro::Task<ConnectorResult> connectOperation();
    QCoro::Task<ConnectorResult> handleGoogleDriveConnect();
    QCoro::Task<ConnectorResult> handleSlackSyncAndConnect();
    QCoro::Task<void> delayedSlackAuthorization();
    QCoro::Task<void> triggerSlackOAuth();
    QCoro::Task<ConnectorResult> handleSlackConnect();
    QCoro::Task<void> loadSlackChannels(bool moveToChannels);
    QCoro::Task<void> slackLoginRequired();
    QCoro::Task<void> showInitialError();
    QCoro::Task<void> syncDrives(QStringList driveIds);
    // Dialogs: open, then the answer.
    QCoro::Task<bool> askError(std::optional<QString> code, std::optional<QString> message, bool isConnectFailed,
                               bool isLoginRequired);
    QCoro::Task<void> showSuccess();
    QCoro::Task<bool> askAlreadyConnected();
    QCoro::Task<void> alreadyConnected();
    // `lifetimeMs`: how long it stays; 0: as long as toasts usually do.
    void toast(const QString &message, bool error, int lifetimeMs = 0);

    ConnectorType m_type = ConnectorType::gmail;
    bool m_catalogueTexts = false;
    QString m_clientId;
    QStringList m_scopes;
    bool m_isConnectFailed = false;
    bool m_isLoginRequired = false;
    QString m_errorType;
    bool m_skipToChannelSelection = false;
    bool m_reauthenticate = false;
    bool m_started = false;
    bool m_finished = false;
    std::optional<QString> m_driveAccessToken;
    core::Completion<bool> m_errorAnswer;
    core::Completion<void> m_successClosed;
    core::Completion<bool> m_alreadyConnectedAnswer;
    core::Lane m_connection;
};

} // namespace kestrum::connectors
