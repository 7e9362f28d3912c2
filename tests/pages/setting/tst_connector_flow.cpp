// The connect flow of each connector over real HTTP against the stand-in,
// with the Google sign-in in a fetching browser and Slack's authorisation
// returned by the application's URL scheme; and the texts the flow's error
// dialog chooses.

#include "core/container.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fetching_browser.h"
#include "harness/metatypes.h"
#include "harness/slack_return.h"
#include "harness/test_registry.h"
#include "os/loopback_google_sign_in.h"
#include "os/scheme_authorization.h"
#include "pages/setting/ai_connectors/connector_flow/connector_flow_state.h"
#include "pages/setting/ai_connectors/connector_flow/connector_flow_texts.h"
#include "widgets/commons/toast_helper.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>
#include <QUrlQuery>

using namespace kestrum;
using namespace kestrum::connectors;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kGmailSync = QStringLiteral("/v1/connector/gmail/sync");
const QString kDriveSync = QStringLiteral("/v1/connector/sync-drive-delegate");
// Posted to once the Slack channels are confirmed; slackConnects reads the chosen ids from the
// body of the last such request.
const QString kSlackSettings = QStringLiteral("/v1/connector/slack/sync-settings");

} // namespace

class TestConnectorFlow : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    // Not owned here: init hands the browser itself to the platform services of m_env. The pointer
    // must not be used once that environment is replaced or reset.
    FetchingBrowser *m_browser = nullptr;
    // Built on the container of m_env, so it has to go first. Being declared after m_env gives
    // that order on destruction, and cleanup keeps to it as well.
    std::unique_ptr<ConnectorFlowState> m_flow;

    Json &connectorData() { return m_env->standin().data()[QStringLiteral("connector")]; }

    // Replaces any earlier flow and returns a reference to the object m_flow owns, which dangles
    // after the next open or after cleanup. The flow gets its inputs but is not started, so a test
    // can still set properties or attach a spy before it calls start.
    ConnectorFlowState &open(ConnectorType type)
    {
        m_flow = std::make_unique<ConnectorFlowState>(m_env->container());
        m_flow->setInputs(type, m_env->container().env().googleConnectorId, connector_type::scopes(type));
        return *m_flow;
    }

    // Gives an empty text while no toast is shown, so a QTRY_COMPARE can poll it from before the
    // toast appears without asking for the message at index -1.
    QString lastToast()
    {
        ToastHelper &toasts = m_env->container().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>();
        auto browser = std::make_unique<FetchingBrowser>();
        // Taken before the move below, because the unique_ptr is null once the platform services
        // have the browser.
        m_browser = browser.get();
        m_env->platform().add<platform::UrlOpener>(std::move(browser));
        // The sign-in opens its page through the UrlOpener added above, which is why the tests can
        // count sign-ins and read the requested scope from the browser's opened list.
        m_env->platform().add<platform::GoogleSignIn>(std::make_unique<platform::LoopbackGoogleSignIn>());
    }
    void cleanup()
    {
        m_flow.reset();
        m_env.reset();
    }

    // A row gives the error code, the service's message and the two flags, then the four texts
    // expected from them. T() is an absent optional, not an empty text, so a row with an absent
    // message depends on the code alone.
    void errorTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<bool>("connectFailed");
        QTest::addColumn<bool>("loginRequired");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("retry");
        QTest::addColumn<QString>("back");
        using T = std::optional<QString>;
        const QString auth = "Authentication failed. Please check your Admin Console setup and try again.";
        const QString network = "Unable to verify credentials due to a network error. Please try again later.";
        QTest::newRow("gmail auth") << "gmail" << T("AUTHENTICATION") << T() << false << false << "Connection Error" << auth << "Retry connection" << "Back";
        QTest::newRow("gmail super admin") << "gmail" << T("NOT_SUPER_ADMIN") << T("user_is_not_super_admin") << false << false << "Connection Error"
            << "The currently logged-in account does not have Google Workspace Super Admin privileges.\n\nPlease sign in with a valid Super Admin account and try again." << "Retry connection" << "Back";
        QTest::newRow("drive not organisation") << "google_drive" << T("NOT_ORGANIZATION") << T() << false << false << "Connection Error"
            << "The logged-in Google account does not belong to the connected workspace domain. Please log in with a valid account." << "Retry connection" << "Back";
        // The one row with both flags set, and the one where title and buttons differ from the
        // rest: "Connection failed", "Log in again" and "Cancel". The box text still follows from
        // the code.
        QTest::newRow("gmail mismatch, failed before, login") << "gmail" << T("EMAIL_MISS_MATCH") << T() << true << true << "Connection failed"
            << "Account Mismatch Detected\n\nThe email address you entered doesn't match your connected Google account. Please sign in with the correct account to continue." << "Log in again" << "Cancel";
        // Codes are compared with their case: "authentication" is not taken for "AUTHENTICATION"
        // and ends at the network text, just as an absent code does in the next row.
        QTest::newRow("lower-case code") << "gmail" << T("authentication") << T() << false << false << "Connection Error" << network << "Retry connection" << "Back";
        QTest::newRow("no code") << "google_drive" << T() << T() << false << false << "Connection Error" << network << "Retry connection" << "Back";
        // For Slack a known code inside the message goes before the error code: AUTHENTICATION is
        // given, yet integration_slack.connected decides the text.
        QTest::newRow("slack connected beats code") << "slack" << T("AUTHENTICATION") << T("integration_slack.connected") << false << false << "Connection Error"
            << "This Slack workspace is already connected." << "Retry connection" << "Back";
        // code_invalid stands first in the message, but the text for not_owner_or_admin is
        // expected. The order of the rules decides, not the position in the message, so reordering
        // the rules changes what people read.
        QTest::newRow("slack two codes: earlier rule") << "slack" << T("unknown") << T("integration_slack.code_invalid integration_slack.not_owner_or_admin") << false << false << "Connection Error"
            << "You need to be an owner or admin to connect Slack. Please contact your workspace administrator." << "Retry connection" << "Back";
        QTest::newRow("slack team") << "slack" << T("sync_failed") << T("integration_slack.team_not_match") << false << false << "Connection Error"
            << "The Slack team does not match. Please connect the correct Slack workspace." << "Retry connection" << "Back";
        // The counterpart to the Slack rows: with Gmail the same message is passed over and
        // NOT_ORGANIZATION picks the text.
        QTest::newRow("gmail ignores slack codes") << "gmail" << T("NOT_ORGANIZATION") << T("integration_slack.connected") << false << false << "Connection Error"
            << "The logged-in Google account does not belong to the connected workspace domain. Please log in with a valid account." << "Retry connection" << "Back";
        // Neither this code nor the message "other" has a text of its own here, so the network
        // text is the fallback for Slack too.
        QTest::newRow("already connected code") << "slack" << T("ALREADY_CONNECTED") << T("other") << false << false << "Connection Error" << network << "Retry connection" << "Back";
    }
    void errorTexts()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<QString>, code);
        QFETCH(std::optional<QString>, message);
        QFETCH(bool, connectFailed);
        QFETCH(bool, loginRequired);
        QFETCH(QString, title);
        QFETCH(QString, box);
        QFETCH(QString, retry);
        QFETCH(QString, back);
        // The table holds connector types as plain names; fromName turns them into the enum that
        // the configuration takes.
        const auto config = ConnectorErrorConfig::fromType(connector_type::fromName(type), code, message, connectFailed,
                                                           loginRequired);
        QCOMPARE(config.title, title);
        QCOMPARE(config.errorBoxMessage, box);
        QCOMPARE(config.retryButtonText, retry);
        QCOMPARE(config.backButtonText, back);
        // The flag is handed through unchanged. The flow's dialog map carries it too, as
        // failedBeforeShowsTheErrorFirst checks.
        QCOMPARE(config.isConnectFailed, connectFailed);
    }

    // Without an earlier failure the description names the service. With one, a general sentence
    // takes its place, tried here with Slack.
    void errorDescriptions_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("connectFailed");
        QTest::addColumn<QString>("description");
        QTest::newRow("gmail") << "gmail" << false << "We couldn't connect to Google. Review the steps and try again, or contact the support team.";
        QTest::newRow("drive") << "google_drive" << false << "We couldn't connect to Google Drive. Review the steps and try again, or contact the support team.";
        QTest::newRow("slack") << "slack" << false << "We couldn't connect to Slack. Review the steps and try again, or contact the support team.";
        QTest::newRow("failed before") << "slack" << true << "The connection could not be established. Please review the details below and try again.";
    }
    void errorDescriptions()
    {
        QFETCH(QString, type);
        QFETCH(bool, connectFailed);
        QFETCH(QString, description);
        // Code and message are both absent, so the description can only come from the type and the
        // connectFailed flag.
        QCOMPARE(ConnectorErrorConfig::fromType(connector_type::fromName(type), std::nullopt, std::nullopt, connectFailed,
                                                false)
                     .description,
                 description);
    }

    // The phone's flow speaks the interface language, the desktop's English;
    // Slack's own error description reads the same in both.
    void phoneTextsFollowTheLanguage()
    {
        S::load(QStringLiteral("ko_KR"));
        // The loaded language is global, and a failing QCOMPARE returns from the function at once.
        // The guard puts English back on that path too; without it a failure here would leave
        // Korean loaded for the tests that follow.
        const auto back = qScopeGuard([] { S::load(QStringLiteral("en_US")); });
        const S &s = S::current();
        const auto phone = ConnectorErrorConfig::fromType(ConnectorType::googleDrive, QStringLiteral("AUTHENTICATION"),
                                                          std::nullopt, false, false, FlowTexts::Catalogue);
        QCOMPARE(phone.title, s.connector_dialog_error_title_default());
        // The comparison above would also pass if the catalogue's title were the English one. This
        // check makes sure that the phone's title really differs from the desktop's.
        QVERIFY(phone.title != QStringLiteral("Connection Error"));
        QCOMPARE(phone.errorBoxMessage, s.connector_dialog_error_auth_failed());
        QCOMPARE(phone.retryButtonText, s.connector_dialog_error_button_retry());
        QCOMPARE(phone.description, s.connector_dialog_error_desc_default());
        // With the last argument left out, the desktop's English is expected although Korean is
        // still loaded. The calls without Catalogue to stepConfig and successConfig below check
        // the same for their texts.
        const auto desk = ConnectorErrorConfig::fromType(ConnectorType::googleDrive, QStringLiteral("AUTHENTICATION"),
                                                         std::nullopt, false, false);
        QCOMPARE(desk.title, QStringLiteral("Connection Error"));
        QCOMPARE(ConnectorErrorConfig::fromType(ConnectorType::slack, std::nullopt, std::nullopt, false, false,
                                                FlowTexts::Catalogue)
                     .description,
                 QStringLiteral("We couldn't connect to Slack. Review the steps and try again, or contact the support team."));

        const QVariantMap steps = connector_flow_texts::stepConfig(ConnectorType::slack, {}, {}, FlowTexts::Catalogue);
        QCOMPARE(steps.value(QStringLiteral("introTitle")).toString(), s.connector_step_intro_slack_title());
        QCOMPARE(steps.value(QStringLiteral("configTitle")).toString(), s.connector_step_config_title_slack());
        QCOMPARE(steps.value(QStringLiteral("startButtonText")).toString(), s.connector_step_intro_button_start());
        QCOMPARE(connector_flow_texts::stepConfig(ConnectorType::slack, {}, {}).value(QStringLiteral("startButtonText")).toString(),
                 QStringLiteral("Start Connection"));
        const QVariantMap done = connector_flow_texts::successConfig(ConnectorType::gmail, FlowTexts::Catalogue);
        QCOMPARE(done.value(QStringLiteral("title")).toString(), s.connector_dialog_success_title());
        QCOMPARE(done.value(QStringLiteral("buttonText")).toString(), s.connector_dialog_success_button());
        QCOMPARE(connector_flow_texts::successConfig(ConnectorType::gmail).value(QStringLiteral("title")).toString(),
                 QStringLiteral("You're done!"));
    }

    // Turns the error text stored for a connector into the upper-case codes that the dialog's
    // texts are chosen by. An unknown text and an absent one both become AUTHENTICATION.
    void initialErrorCode_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("code");
        using T = std::optional<QString>;
        QTest::newRow("mismatch") << T("email_missmatch") << "EMAIL_MISS_MATCH";
        QTest::newRow("super admin") << T("user_is_not_super_admin") << "NOT_SUPER_ADMIN";
        QTest::newRow("organisation") << T("user_not_in_organization") << "NOT_ORGANIZATION";
        // The whole text has to match: having email_missmatch somewhere inside is not enough.
        // Slack's codes in errorTexts differ in this, as they are found within a longer message.
        QTest::newRow("inside a longer text") << T("error: email_missmatch") << "AUTHENTICATION";
        QTest::newRow("none") << T() << "AUTHENTICATION";
    }
    void initialErrorCode()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, code);
        // The namespace has to be written out, because inside this slot the plain name would find
        // the slot itself and not the function under test.
        QCOMPARE(connectors::initialErrorCode(stored), code);
    }

    // The preparation step's texts: each bold phrase at its first
    // occurrence, taken in order from what is left; special characters
    // escaped; the Admin console's name as a link in a title.
    void formattedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The phrase contains characters that need escaping, so it must be found in the text and
        // still come out escaped inside the bold tags.
        QTest::newRow("path") << "In the Admin Console, go to: Security > API Controls > Domain-Wide Delegation"
                              << "In the Admin Console, go to: <b>Security &gt; API Controls &gt; Domain-Wide Delegation</b>";
        QTest::newRow("button") << "Click: Add new" << "Click: <b>Add new</b>";
        QTest::newRow("two phrases in order")
            << "Once done, return to this screen and click Confirm connection to finish"
            << "Once done, <b>return to this screen</b> and click <b>Confirm connection</b> to finish";
        // "Add new" is looked for before "Confirm connection". It is found at the very end,
        // nothing is left after it, and so the "Confirm connection" at the start is not made bold.
        QTest::newRow("an earlier phrase after a later one stays plain")
            << "Confirm connection, then Add new" << "Confirm connection, then <b>Add new</b>";
        QTest::newRow("only the first occurrence") << "Add new and Add new" << "<b>Add new</b> and Add new";
        // Mark-up that is already in the text is escaped and shown as typed, so only tags added by
        // the function take effect. Two newlines give two line breaks.
        QTest::newRow("line breaks and mark-up") << "a <b>\n\nb" << "a &lt;b&gt;<br><br>b";
        // None of the English phrases occurs here, so the text comes back as it was, with nothing
        // made bold.
        QTest::newRow("other language") << "연결을 확인하세요" << "연결을 확인하세요";
    }
    void formattedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(connector_flow_texts::formattedText(text), shown);
    }
    // A title is rich text whether or not it holds the link, so an ampersand has to be escaped in
    // a title without one too.
    void instructionTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("link") << "Open Google Admin Console"
                              << "Open <a href=\"https://admin.google.com/\">Google Admin Console</a>";
        QTest::newRow("plain") << "Save the configuration" << "Save the configuration";
        QTest::newRow("escaped") << "Fields & scopes" << "Fields &amp; scopes";
    }
    void instructionTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(connector_flow_texts::instructionTitle(title), shown);
    }

    // The ticked ids may have the markers all_public and auto_include among them, which are not
    // channel ids and must not be handed on. What is left keeps its order with duplicates dropped,
    // so C1 twice gives C1 once, and a selection of markers alone gives an empty list.
    void channelsHandedOn_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("handedOn");
        QTest::newRow("order of ticking") << QStringList{"C2", "C1"} << QStringList{"C2", "C1"};
        QTest::newRow("markers left out") << QStringList{"all_public", "C1", "auto_include"} << QStringList{"C1"};
        QTest::newRow("only markers") << QStringList{"all_public", "auto_include"} << QStringList{};
        QTest::newRow("twice") << QStringList{"C1", "C1"} << QStringList{"C1"};
    }
    void channelsHandedOn()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, handedOn);
        QCOMPARE(ConnectorFlowState::channelIdsToHandOn(ticked), handedOn);
    }

    // Slack authorises first, because its channels are chosen before connecting. Drive connects
    // first, because its drives are known only after the Google sign-in.
    void stepsByKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("gmail") << "gmail" << QStringList{"intro", "preparation", "connecting"};
        QTest::newRow("drive") << "google_drive" << QStringList{"intro", "preparation", "connecting", "drives"};
        QTest::newRow("slack") << "slack" << QStringList{"intro", "slackWaiting", "channels", "connecting"};
    }
    void stepsByKind()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, steps);
        // Read before start: the steps follow from the type given to open, not from how far the
        // flow has got.
        QCOMPARE(open(connector_type::fromName(type)).stepKinds(), steps);
    }

    // Gmail: the administrator's Google account is signed in with the
    // connector's scopes, its access token goes to the service, and the
    // success dialog's button ends the flow connected.
    void gmailConnects()
    {
        ConnectorFlowState &flow = open(ConnectorType::gmail);
        // Attached before start, so that a finish coming too early would be counted as well.
        QSignalSpy finished(&flow, &ConnectorFlowState::finished);
        flow.start();
        flow.next();
        QCOMPARE(flow.stepKind(), QStringLiteral("preparation"));
        // Leaving the preparation starts the sign-in. The step and isConnecting change within the
        // call, so plain checks do for them, while the outcome has to be waited for.
        flow.next();
        QCOMPARE(flow.stepKind(), QStringLiteral("connecting"));
        QVERIFY(flow.isConnecting());
        QTRY_VERIFY(flow.successDialogShown());
        // Must come after the wait for the success dialog, since last() needs at least one
        // recorded request.
        const standin::Request sync = m_env->standin().requests("POST", kGmailSync).last();
        // The empty default makes a missing field fail the comparison as an empty text.
        QCOMPARE(QString::fromStdString(sync.json().value("subject", "")), kMinjiEmail);
        QCOMPARE(QString::fromStdString(sync.json().value("hd", "")), QStringLiteral("kestrum-labs.example"));
        const QUrlQuery asked(m_browser->opened.first());
        // FullyDecoded turns the percent-escapes back into characters, so the scope can be
        // searched for as a plain address. contains is used because the parameter can list several
        // scopes.
        QVERIFY(asked.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded)
                    .contains(QStringLiteral("https://www.googleapis.com/auth/gmail.readonly")));
        // Showing the success dialog does not end the flow by itself; finished may only follow
        // once the dialog is closed.
        QVERIFY(finished.isEmpty());
        flow.closeSuccessDialog();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    // A refusal shows the code's text and the service message inline; the
    // failure is reported; back ends the flow unconnected, retry signs in again.
    void gmailRefused()
    {
        // Has to be set before the connecting step is reached. It stays in place afterwards, so
        // the retry further down is refused as well.
        connectorData()["gmailSyncError"] = "user_is_not_super_admin";
        ConnectorFlowState &flow = open(ConnectorType::gmail);
        QSignalSpy finished(&flow, &ConnectorFlowState::finished);
        flow.start();
        flow.next();
        flow.next();
        QTRY_VERIFY(flow.errorDialogShown());
        QVERIFY(!flow.isConnecting());
        // connectingError keeps the service's own message as it came, while the dialog's box below
        // holds the text chosen for it.
        QCOMPARE(flow.connectingError(), QStringLiteral("user_is_not_super_admin"));
        QVERIFY(flow.errorDialog().value(QStringLiteral("errorBoxMessage")).toString().startsWith(
            QStringLiteral("The currently logged-in account does not have Google Workspace Super Admin")));
        // Counted before the retry, which is refused again, so exactly one report belongs to the
        // first refusal.
        QCOMPARE(m_env->standin().requests("POST", QStringLiteral("/v1/connector/failed-provider")).size(), 1);
        // The dialog looks the same after both refusals. Only a grown number of opened pages shows
        // that the retry really signed in again.
        const int signIns = m_browser->opened.size();
        flow.answerErrorDialog(true);
        QTRY_VERIFY(flow.errorDialogShown());
        QVERIFY(m_browser->opened.size() > signIns);
        flow.answerErrorDialog(false);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
    }

    // Google Drive: the sign-in lists the shared drives, none ticked; the
    // ticks go to the service in ticking order.
    void driveConnects()
    {
        ConnectorFlowState &flow = open(ConnectorType::googleDrive);
        QSignalSpy finished(&flow, &ConnectorFlowState::finished);
        flow.start();
        flow.next();
        flow.next();
        // next is not called for this step: once the sign-in has succeeded, the flow goes on from
        // connecting to drives by itself.
        QTRY_COMPARE(flow.stepKind(), QStringLiteral("drives"));
        // For Drive the sign-in is not yet the end; success is shown only after the confirmed
        // drives have been sent.
        QVERIFY(!flow.successDialogShown());
        QCOMPARE(flow.drives().size(), 3);
        for (const QVariant &drive : flow.drives())
            QVERIFY(!drive.toMap().value(QStringLiteral("selected")).toBool());
        flow.toggleDrive(QStringLiteral("drv-engineering"));
        flow.toggleDrive(QStringLiteral("drv-marketing"));
        // Ticked here and unticked by the next line, so the archive drive must be absent from the
        // ids sent.
        flow.toggleDrive(QStringLiteral("drv-archive"));
        flow.toggleDrive(QStringLiteral("drv-archive"));
        flow.confirmDrives();
        QTRY_VERIFY(flow.successDialogShown());
        const Json ids = m_env->standin().requests("POST", kDriveSync).last().json()["driveIds"];
        // JSON arrays compare element by element, so this checks the ticking order as well. The
        // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(ids, (Json{"drv-engineering", "drv-marketing"}));
        flow.closeSuccessDialog();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    // Confirming drives before a Google sign-in only says so, on the
    // desktop for four seconds, on the phone in the interface language;
    // nothing is sent.
    void drivesWithoutSignIn_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::newRow("desktop") << false;
        QTest::newRow("phone") << true;
    }
    void drivesWithoutSignIn()
    {
        QFETCH(bool, phone);
        S::load(QStringLiteral("ko_KR"));
        const auto back = qScopeGuard([] { S::load(QStringLiteral("en_US")); });
        // Takes the place of the environment from init, so the browser and the sign-in added there
        // are gone with it and m_browser must not be used in this test. The flow is opened only
        // after the exchange, because it works on the container it is given.
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.fakeClock = true});
        ConnectorFlowState &flow = open(ConnectorType::googleDrive);
        // Chooses between the catalogue's texts and the desktop's English. It is set apart from
        // open, which passes only the type, the connector id and the scopes.
        flow.setProperty("catalogueTexts", phone);
        ToastHelper &toasts = m_env->container().get<ToastHelper>();
        flow.start();
        // Called straight after start, without next, so no Google sign-in has taken place.
        flow.confirmDrives();
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(lastToast(), phone ? S::current().error_authentication_failed()
                                    : QStringLiteral("Authentication error. Please try again."));
        QCOMPARE(toasts.kindAt(0), int(ToastHelper::Error));
        if (!phone) {
            // The fake clock moves by what advance is given, so the limit can be met exactly:
            // after 3999 ms the toast is still there, and one more makes 4000 and takes it away.
            m_env->clock().advance(3999);
            QCOMPARE(toasts.count(), 1);
            m_env->clock().advance(1);
            QCOMPARE(toasts.count(), 0);
        }
        QVERIFY(m_env->standin().requests("POST", kDriveSync).isEmpty());
        QVERIFY(!flow.errorDialogShown());
    }

    // A failed sync shows the error dialog; either button leaves the person
    // on the drive selection to try again.
    void driveSyncFails()
    {
        // Affects only the sync. The sign-in and the list of drives still succeed, so the flow
        // gets as far as the drive selection.
        connectorData()["driveSyncError"] = "drive_sync_unavailable";
        ConnectorFlowState &flow = open(ConnectorType::googleDrive);
        flow.start();
        flow.next();
        flow.next();
        QTRY_COMPARE(flow.stepKind(), QStringLiteral("drives"));
        // No drive is ticked, and none has to be: the sync is sent all the same, and its refusal
        // brings up the dialog.
        flow.confirmDrives();
        QTRY_VERIFY(flow.errorDialogShown());
        flow.answerErrorDialog(true);
        // The step is drives before and after the answer, so waiting with QTRY_COMPARE would pass
        // at once. Running the pending events first gives a wrong move to another step the chance
        // to show.
        drainEvents();
        QCOMPARE(flow.stepKind(), QStringLiteral("drives"));
        QVERIFY(!flow.successDialogShown());
    }

    // Slack: the authorisation page opens with a fresh state; a redirect
    // with another state is refused and the wait goes on; the right one
    // moves to the channels with the saved ones ticked.
    void slackConnects()
    {
        // With answers off the test plays the redirect itself: it works out the return address
        // from the opened page and hands it to SchemeAuthorization. That leaves room to deliver a
        // wrong one first.
        m_browser->answers = false;
        // The saved list holds the same channel twice. Further down it counts once, both in the
        // field's text and in the ids sent.
        connectorData()["slackSettings"][kLabsWorkspace.toStdString()] = Json{"C02PRODUCT", "C02PRODUCT"};
        ConnectorFlowState &flow = open(ConnectorType::slack);
        QSignalSpy finished(&flow, &ConnectorFlowState::finished);
        flow.start();
        flow.next();
        QCOMPARE(flow.stepKind(), QStringLiteral("slackWaiting"));
        QTRY_COMPARE(m_browser->opened.size(), 1);
        const QUrl page = m_browser->opened.first();
        QCOMPARE(QUrlQuery(page).queryItemValue(QStringLiteral("client_id")), m_env->container().env().slackClientId);
        const QString back = slackReturnAddress(page);
        QVERIFY(back.startsWith(QStringLiteral("kestrum://")));

        auto &authorization = m_env->container().get<platform::SchemeAuthorization>();
        QString forged = back;
        // Only the value of state is exchanged and the rest of the address stays as it was, so the
        // refusal can have no other cause.
        forged.replace(QRegularExpression(QStringLiteral("state=[^&]*")), QStringLiteral("state=forged"));
        // deliver returns true for this address too, so its result does not say that the state
        // matched. Whether the authorisation is over is told by isWaiting.
        QVERIFY(authorization.deliver(forged));
        drainEvents();
        QVERIFY(authorization.isWaiting());
        QCOMPARE(flow.stepKind(), QStringLiteral("slackWaiting"));

        // The refused address has not used up the wait: the right one still completes it, without
        // another page being opened.
        QVERIFY(authorization.deliver(back));
        QTRY_COMPARE(flow.stepKind(), QStringLiteral("channels"));
        // The channels step can be reached while its list is still loading, so the end of loading
        // is waited for before the team and the channels are read.
        QTRY_VERIFY(!flow.isLoadingChannels());
        QCOMPARE(flow.teamNameText(), QStringLiteral("Kestrum Labs"));
        QCOMPARE(flow.channels().size(), 3);
        QCOMPARE(flow.channelFieldText(), QStringLiteral("#product"));
        flow.toggleChannel(QStringLiteral("C01GENERAL"));
        // C01GENERAL was ticked second but stands first here, whereas the request below has
        // C02PRODUCT first. The field's text does not follow the order of ticking; the ids sent
        // do.
        QCOMPARE(flow.channelFieldText(), QStringLiteral("#general, #product"));
        flow.confirmChannels();
        QCOMPARE(flow.stepKind(), QStringLiteral("connecting"));
        QTRY_VERIFY(flow.successDialogShown());
        QCOMPARE(m_env->standin().requests("POST", kSlackSettings).last().json()["channels"],
                 (Json{"C02PRODUCT", "C01GENERAL"}));
        flow.closeSuccessDialog();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    // Declined on Slack's page: the waiting step stays with a notice.
    void slackDeclined()
    {
        m_browser->answers = false;
        // Set before the return address is asked for. A refusal comes back through the same scheme
        // as an approval, so it is delivered in the same way.
        connectorData()["slackDecline"] = true;
        ConnectorFlowState &flow = open(ConnectorType::slack);
        flow.start();
        flow.next();
        QTRY_COMPARE(m_browser->opened.size(), 1);
        QVERIFY(m_env->container().get<platform::SchemeAuthorization>().deliver(
            slackReturnAddress(m_browser->opened.first())));
        // The toast is what shows that the return has been handled. The step is slackWaiting
        // before and after, so checking it without this wait would prove nothing.
        QTRY_COMPARE(lastToast(), QStringLiteral("Sign in cancelled"));
        QCOMPARE(flow.stepKind(), QStringLiteral("slackWaiting"));
    }

    // Already connected elsewhere: "Confirm" ends the flow unconnected;
    // "Connect another slack workspace" starts a new authorisation.
    void slackAlreadyConnected()
    {
        m_browser->answers = false;
        // The authorisation itself goes through, and the refusal comes when its result is
        // exchanged. It stays in place, so the second round ends at the same question.
        connectorData()["slackExchangeError"] = "integration_slack.connected";
        ConnectorFlowState &flow = open(ConnectorType::slack);
        QSignalSpy finished(&flow, &ConnectorFlowState::finished);
        flow.start();
        flow.next();
        QTRY_COMPARE(m_browser->opened.size(), 1);
        auto &authorization = m_env->container().get<platform::SchemeAuthorization>();
        QVERIFY(authorization.deliver(slackReturnAddress(m_browser->opened.first())));
        QTRY_VERIFY(flow.alreadyConnectedShown());
        // true stands for connecting another workspace. The flow goes back to the introduction and
        // opens the second page by itself, without next being called.
        flow.answerAlreadyConnected(true);
        QTRY_COMPARE(flow.stepKind(), QStringLiteral("intro"));
        QTRY_COMPARE(m_browser->opened.size(), 2);
        // Taken from the last page, because a new authorisation has a new state and the first
        // page's return address would no longer match it.
        QVERIFY(authorization.deliver(slackReturnAddress(m_browser->opened.last())));
        QTRY_VERIFY(flow.alreadyConnectedShown());
        flow.answerAlreadyConnected(false);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
    }

    // Opened for a connector that failed before: the error dialog first;
    // retry walks the steps again from the introduction.
    void failedBeforeShowsTheErrorFirst()
    {
        ConnectorFlowState &flow = open(ConnectorType::gmail);
        // Has to be set between open and start, since it is start that brings up the dialog.
        flow.setProperty("isConnectFailed", true);
        // Given in the service's wording, the form that initialErrorCode takes, and not as one of
        // the upper-case codes.
        flow.setProperty("errorType", QStringLiteral("user_is_not_super_admin"));
        flow.start();
        QTRY_VERIFY(flow.errorDialogShown());
        QCOMPARE(flow.errorDialog().value(QStringLiteral("title")).toString(), QStringLiteral("Connection failed"));
        QVERIFY(flow.errorDialog().value(QStringLiteral("isConnectFailed")).toBool());
        // Here retry leads back to the introduction and waits there, unlike in gmailRefused, where
        // it signs in again at once.
        flow.answerErrorDialog(true);
        drainEvents();
        QCOMPARE(flow.stepKind(), QStringLiteral("intro"));
        QVERIFY(!flow.errorDialogShown());
    }
};

// The class has Q_OBJECT in a source file, so the generated moc code has to be included below it,
// where the class is complete.
KESTRUM_REGISTER_TEST(TestConnectorFlow)
#include "tst_connector_flow.moc"
