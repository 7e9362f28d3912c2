// The connectors page through the real shell over the stand-in: each
// connector connected through its flow (Google sign-in in a fetching
// browser, Slack's answer handed to the running app over its
// single-instance channel), channels and drives picked, and disconnected;
// what a member is offered; every step looked at in both languages.

#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/fetching_browser.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/slack_return.h"
#include "harness/stepped_animations.h"
#include "harness/test_registry.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "os/linux_shared_content_intake.h"
#include "os/loopback_google_sign_in.h"
#include "os/scheme_authorization.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::platform;
using standin::Json;

namespace {

const std::string kLabs = "org_01HX40A1KL";

class ConnectorsFixture : public testing::SignedInApp {
public:
    explicit ConnectorsFixture(const QString &locale, testing::FetchingBrowser **browser, const QString &socket)
        : SignedInApp({.locale = locale, .platform = [browser, socket](PlatformServices &services) {
              auto fetching = std::make_unique<testing::FetchingBrowser>();
              *browser = fetching.get();
              services.add<UrlOpener>(std::move(fetching));
              services.add<GoogleSignIn>(std::make_unique<LoopbackGoogleSignIn>());
              auto intake = std::make_unique<LinuxSharedContentIntake>(socket, QStringList(), QStringLiteral("/"));
              intake->claim();
              services.add<SharedContentIntake>(std::move(intake));
          }})
    {
    }

    bool openConnectors()
    {
        if (!openDestination(QStringLiteral("settings")))
            return false;
        const bool settingsShown = QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            return find(QStringLiteral("desktopSettingsContent")) && stack && !stack->property("busy").toBool();
        }, 10000);
        if (!settingsShown)
            return false;
        click(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::AiConnectors)));
        return QTest::qWaitFor([this] {
            return find(QStringLiteral("connectorPage")) && !container().get<connectors::AIConnectorsProvider>().isLoading();
        }, 10000);
    }
    void setRole(const QString &role)
    {
        models::OrgInviteResponse workspace = container().get<CacheAuth>().originalWorkspace();
        workspace.userRole = role;
        container().get<CacheAuth>().saveOriginalWorkspace(workspace, false);
    }
    // The connect flow's pages stand still: at most one is shown (while
    // they slide, the outgoing and the incoming page both are).
    bool pagesStill()
    {
        QQuickItem *pages = find(QStringLiteral("connectorFlowPages"));
        if (!pages)
            return true;
        const QList<QQuickItem *> all = pages->childItems();
        return std::count_if(all.begin(), all.end(), [](QQuickItem *page) { return page->isVisible(); }) <= 1;
    }
    // Shown, and, as a person waits for a page of the flow to come in
    // before touching it, the pages stand still.
    bool waitFor(const QString &name)
    {
        return SignedInApp::waitFor(name) && QTest::qWaitFor([this] { return pagesStill(); }, 10000);
    }
    bool clickWhenShown(const QString &name)
    {
        return waitFor(name) && click(name);
    }
    // Waits until the page stops changing, then keeps a picture of it.
    void look(const QString &name)
    {
        testing::waitUntilStill(window(), {QStringLiteral("connectorFlowSpinner")});
        QVERIFY(!testing::grabScreenshot(window(), name).isEmpty());
    }
    // A notice with this text shows, and goes after `ms` on the app's clock.
    bool noticeStaysFor(const QString &text, int ms)
    {
        ToastHelper &toasts = container().get<ToastHelper>();
        const auto shown = [&toasts, &text] {
            for (int row = 0; row < toasts.count(); ++row) {
                if (toasts.messageAt(row) == text)
                    return true;
            }
            return false;
        };
        if (!QTest::qWaitFor(shown, 10000))
            return false;
        clock().advance(ms - 1);
        if (!shown())
            return false;
        clock().advance(1);
        return !shown();
    }
    // Disconnects the row's connector through its settings menu.
    bool disconnect(const QString &type)
    {
        return clickWhenShown(QStringLiteral("connectorSettings_") + type)
               && clickWhenShown(QStringLiteral("connectorMenu_disconnect"))
               && clickWhenShown(QStringLiteral("connectorDisconnectConfirm"))
               && clickWhenShown(QStringLiteral("connectorDisconnectedDone"))
               && QTest::qWaitFor([this, type] { return !find(QStringLiteral("connectorRow_") + type); }, 10000);
    }
};

} // namespace

class TestDesktopConnectorsScreen : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString socket() const { return m_dir.filePath(QStringLiteral("intake")); }

private Q_SLOTS:
    void locales_data()
    {
        kestrum::testing::addLocaleRows();
    }

    // The page: Gmail synced, Slack without channels, Google Drive to connect.
    void page_data() { locales_data(); }
    void page()
    {
        QFETCH(QString, locale);
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(locale, &browser, socket());
        QVERIFY(f.openConnectors());
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_gmail")));
        QVERIFY(f.find(QStringLiteral("connectorRow_slack")));
        QVERIFY(!f.find(QStringLiteral("connectorRow_google_drive")));
        QVERIFY(f.find(QStringLiteral("connectorCard_google_drive")));
        QVERIFY(!f.find(QStringLiteral("connectorCard_gmail")));
        QVERIFY(!f.find(QStringLiteral("connectorReloadFailure")));
        f.look(QStringLiteral("desktop-connectors-") + locale.left(2));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorSettings_slack")));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_connected_channels")));
        QVERIFY(f.find(QStringLiteral("connectorMenu_disconnect")));
        f.look(QStringLiteral("desktop-connectors-menu-") + locale.left(2));
    }

    // Google Drive: card, introduction, preparation, the Google sign-in,
    // the drives, success; then its drives managed and it is disconnected.
    void googleDrive_data() { locales_data(); }
    void googleDrive()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(locale, &browser, socket());
        QVERIFY(f.openConnectors());
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_google_drive")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_intro")));
        f.look(QStringLiteral("desktop-connector-drive-intro-") + lang);
        QVERIFY(f.click(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_preparation")));
        f.look(QStringLiteral("desktop-connector-drive-preparation-") + lang);
        // Each scope reads whole, the client identifier too.
        QCOMPARE(testing::clippedTexts(f.window()), QStringList());
        // The first instruction's "Google Admin Console" opens the console
        // in the browser (not fetched here).
        QQuickItem *title = f.find(QStringLiteral("connectorInstructionTitle_1"));
        QVERIFY(title);
        browser->answers = false;
        const qsizetype opened = browser->opened.size();
        const QPointF onLink(title->property("contentWidth").toReal() * 0.7, title->height() / 2);
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, title->mapToScene(onLink).toPoint());
        QTRY_COMPARE(browser->opened.size(), opened + 1);
        QCOMPARE(browser->opened.constLast(), QUrl(QStringLiteral("https://admin.google.com/")));
        browser->answers = true;
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmConnection")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_drives")));
        f.look(QStringLiteral("desktop-connector-drive-drives-") + lang);
        QVERIFY(f.click(QStringLiteral("driveRow_drv-engineering")));
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmDrives")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        f.look(QStringLiteral("desktop-connector-drive-success-") + lang);
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/connector/sync-drive-delegate")).last().json()["driveIds"],
                 (Json{"drv-engineering"}));
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_google_drive")));
        QVERIFY(!f.find(QStringLiteral("connectorFlowCancel")));
        // The page says so for four seconds.
        QVERIFY(f.noticeStaysFor(connectors::connector_type::displayName(connectors::ConnectorType::googleDrive)
                                     + QStringLiteral(" connected successfully"),
                                 4000));

        // Manage drives: the synced one comes ticked; a change is confirmed.
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorSettings_google_drive")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorMenu_manage_drives")));
        QVERIFY(f.waitFor(QStringLiteral("driveRow_drv-marketing")));
        f.look(QStringLiteral("desktop-connector-manage-drives-") + lang);
        QVERIFY(f.click(QStringLiteral("driveRow_drv-marketing")));
        QVERIFY(f.click(QStringLiteral("manageDrivesConfirm")));
        QVERIFY(f.clickWhenShown(QStringLiteral("confirmManageDrivesConfirm")));
        QTRY_VERIFY(!f.find(QStringLiteral("manageDrivesCancel")));
        QVERIFY(f.noticeStaysFor(QStringLiteral("Drives updated successfully"), 4000));
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/connector/sync-drive-delegate")).last().json()["driveIds"],
                 (Json{"drv-engineering", "drv-marketing"}));

        QVERIFY(f.clickWhenShown(QStringLiteral("connectorSettings_google_drive")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.waitFor(QStringLiteral("connectorDisconnectCancel")));
        f.look(QStringLiteral("desktop-connector-disconnect-") + lang);
        QVERIFY(f.click(QStringLiteral("connectorDisconnectConfirm")));
        QVERIFY(f.waitFor(QStringLiteral("connectorDisconnectedDone")));
        f.look(QStringLiteral("desktop-connector-disconnected-") + lang);
        // Sent is sent: the list is loaded again with the answer, before the
        // notice is closed.
        QTRY_VERIFY(!f.find(QStringLiteral("connectorRow_google_drive")));
        QVERIFY(f.click(QStringLiteral("connectorDisconnectedDone")));
        QVERIFY(f.waitFor(QStringLiteral("connectorCard_google_drive")));
    }

    // Every shared drive a person ticks stays ticked, wherever its row lies
    // over the page under the dialog, and the confirmation saves them all.
    void everyTickedDriveIsSaved_data() { locales_data(); }
    void everyTickedDriveIsSaved()
    {
        QFETCH(QString, locale);
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(locale, &browser, socket());
        QVERIFY(f.openConnectors());
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_google_drive")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowConfirmConnection")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_drives")));
        const QStringList ticked{QStringLiteral("drv-marketing"), QStringLiteral("drv-engineering"), QStringLiteral("drv-archive")};
        for (const QString &drive : ticked) {
            QQuickItem *row = f.find(QStringLiteral("driveRow_") + drive);
            QVERIFY(row);
            QTest::mouseMove(&f.window(), testing::centreOf(row));
            QVERIFY(f.click(row));
            testing::drainEvents();
            QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_drives")));
            QVERIFY(!f.find(QStringLiteral("connectorFlowStep_intro")));
        }
        f.look(QStringLiteral("desktop-connector-drive-ticked-") + locale.left(2));
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmDrives")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/connector/sync-drive-delegate")).last().json()["driveIds"],
                 (Json{"drv-marketing", "drv-engineering", "drv-archive"}));
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
    }

    // No browser could be opened for the Google sign-in: the error dialog
    // says so in the sign-in screen's words, not as a failed Admin Console
    // set-up; with a browser, the retry goes on to the drives.
    void noBrowser_data() { locales_data(); }
    void noBrowser()
    {
        QFETCH(QString, locale);
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(locale, &browser, socket());
        QVERIFY(f.openConnectors());
        browser->missing = true;
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_google_drive")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowConfirmConnection")));
        QVERIFY(f.waitFor(QStringLiteral("connectorErrorMessage")));
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorErrorMessage")), GoogleSignInResult::kNoBrowserMessage);
        f.look(QStringLiteral("desktop-connector-no-browser-") + locale.left(2));
        browser->missing = false;
        QVERIFY(f.click(QStringLiteral("connectorErrorRetry")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_drives")));
        QVERIFY(f.click(QStringLiteral("connectorFlowCancel")));
    }

    // The flow's pages slide: the next page comes in from the right while
    // the one before goes out to the left, clipped to the dialog, and once
    // the slide has run only the new page stands, in the dialog's place.
    // A flow opened on a later step shows it at once.
    void pagesSlide_data() { locales_data(); }
    void pagesSlide()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(locale, &browser, socket());
        QVERIFY(f.openConnectors());
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_google_drive")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_intro")));
        f.look(QStringLiteral("desktop-connector-drive-intro-") + lang);
        QQuickItem *pages = f.find(QStringLiteral("connectorFlowPages"));
        QQuickItem *intro = f.find(QStringLiteral("connectorFlowStep_intro"));
        QVERIFY(pages && intro);
        QQuickItem *view = pages->parentItem();
        const QPointF place = view->mapToScene(QPointF(0, 0));
        const qreal width = view->width();
        QVERIFY(view->clip());
        // Left of the dialog, level with its buttons: the dimmed page behind.
        const QPointF outside(place.x() - 12, place.y() + view->height() - 92);
        const QColor behind = testing::pixelAt(f.window(), outside);

        {
            testing::SteppedAnimations time;
            QVERIFY(f.click(QStringLiteral("connectorFlowStart")));
            time.step(0);
            QQuickItem *preparation = testing::itemsNamed(pages, QStringLiteral("connectorFlowStep_preparation")).value(0);
            QVERIFY(preparation);
            // Half-way (150 of 300 ms on a symmetric ease-in-out curve):
            // both pages show, each half in the dialog.
            time.step(150);
            QVERIFY(intro->isVisible());
            QVERIFY(preparation->isVisible());
            const qreal coming = preparation->mapToScene(QPointF(0, 0)).x() - place.x();
            QCOMPARE(coming, width / 2);
            QVERIFY(qAbs(intro->mapToScene(QPointF(0, 0)).x() - place.x() - (coming - width)) < 0.5);
            // The outgoing page draws nothing beyond the dialog.
            QCOMPARE(testing::pixelAt(f.window(), outside), behind);
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-connector-drive-slide-") + lang).isEmpty());
            // Still under way just before the end, over once it has run.
            time.step(140);
            QVERIFY(intro->isVisible());
            time.step(20);
            QCOMPARE(preparation->mapToScene(QPointF(0, 0)), place);
            QVERIFY(!intro->isVisible());
            QVERIFY(f.find(QStringLiteral("connectorFlowStep_preparation")) == preparation);
            QVERIFY(f.pagesStill());
        }
        f.look(QStringLiteral("desktop-connector-drive-preparation-") + lang);
        QVERIFY(f.click(QStringLiteral("connectorFlowCancel")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorFlowPages")));

        // Slack's connected channels: the flow opens on its channel step,
        // which stands in place at once (the animations' time stands still).
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorSettings_slack")));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_connected_channels")));
        testing::SteppedAnimations time;
        QVERIFY(f.click(QStringLiteral("connectorMenu_connected_channels")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_channels")));
        QQuickItem *channels = f.find(QStringLiteral("connectorFlowStep_channels"));
        QCOMPARE(channels->mapToScene(QPointF(0, 0)), f.find(QStringLiteral("connectorFlowPages"))->parentItem()->mapToScene(QPointF(0, 0)));
        QVERIFY(!f.find(QStringLiteral("connectorFlowStep_intro")));
        QVERIFY(!f.find(QStringLiteral("connectorFlowStep_slackWaiting")));
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorFlowTeamName")), QStringLiteral("Kestrum Labs"));
        QVERIFY(f.click(QStringLiteral("connectorFlowCancel")));
    }

    // "Connect" in the home composer's plus menu runs the same flow over the
    // home: Google Drive connects and the composer's connectors are loaded
    // again, without leaving the home.
    void fromTheComposer()
    {
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(QStringLiteral("en_US"), &browser, socket());
        auto &connectors = f.container().get<connectors::AIConnectorsProvider>();
        QVERIFY(f.waitFor(QStringLiteral("homePrompt")));
        QTRY_VERIFY(f.app().navigatorSettled() && !connectors.isLoading());
        const auto holdsDrive = [&connectors] {
            for (const auto &connector : connectors.state().connectedConnectors) {
                if (connector.type == connectors::ConnectorType::googleDrive)
                    return true;
            }
            return false;
        };
        QVERIFY(!holdsDrive());
        const qsizetype loads = f.standin().requests("GET", QStringLiteral("/v1/connector/list")).size();
        QVERIFY(f.clickWhenShown(QStringLiteral("plusButton")));
        QVERIFY(f.waitFor(QStringLiteral("plusConnector_google_drive")));
        QQuickItem *connect = testing::itemsNamed(f.find(QStringLiteral("plusConnector_google_drive")),
                                                  QStringLiteral("connectorConnect")).value(0);
        QVERIFY(connect && connect->isVisible());
        QVERIFY(f.click(connect));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_intro")));
        f.look(QStringLiteral("desktop-connector-from-composer-en"));
        QVERIFY(f.click(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowConfirmConnection")));
        QVERIFY(f.clickWhenShown(QStringLiteral("driveRow_drv-engineering")));
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmDrives")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
        // Connected: the composer's connector list is loaded again.
        QTRY_VERIFY(holdsDrive());
        QVERIFY(f.standin().requests("GET", QStringLiteral("/v1/connector/list")).size() > loads);
        QVERIFY(!f.find(QStringLiteral("connectorFlowCancel")));
        QVERIFY(f.find(QStringLiteral("homePrompt")));
        QVERIFY(!f.find(QStringLiteral("connectorPage")));
    }

    // Slack: disconnected, then connected again: the authorisation's answer
    // comes back as another launch of the program hands it over.
    void slack_data() { locales_data(); }
    void slack()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(locale, &browser, socket());
        browser->answers = false;
        QVERIFY(f.openConnectors());
        QVERIFY(f.disconnect(QStringLiteral("slack")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_slack")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_intro")));
        f.look(QStringLiteral("desktop-connector-slack-intro-") + lang);
        QVERIFY(f.click(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_slackWaiting")));
        // Slack's page opens a moment after the waiting step shows.
        f.clock().advance(300);
        QTRY_COMPARE(browser->opened.size(), 1);
        f.look(QStringLiteral("desktop-connector-slack-waiting-") + lang);

        const QString back = testing::slackReturnAddress(browser->opened.first());
        QVERIFY(back.startsWith(QStringLiteral("kestrum://")));
        LinuxSharedContentIntake launch(socket(), {back}, QStringLiteral("/"));
        QCOMPARE(launch.claim(), LinuxSharedContentIntake::Role::Forwarded);

        QVERIFY(f.waitFor(QStringLiteral("connectorFlowStep_channels")));
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorFlowTeamName")), QStringLiteral("Kestrum Labs"));
        QQuickItem *body = f.find(QStringLiteral("connectorFlowStepBody"));
        testing::scrollIntoView(body, f.find(QStringLiteral("connectorFlowChannelField")));
        QVERIFY(f.click(QStringLiteral("connectorFlowChannelField")));
        QVERIFY(f.waitFor(QStringLiteral("connectorFlowChannel_G03LEADS")));
        testing::scrollIntoView(body, f.find(QStringLiteral("connectorFlowChannel_G03LEADS")));
        QVERIFY(f.click(QStringLiteral("connectorFlowChannel_C01GENERAL")));
        // The list is drawn again with its tick before the next one is picked.
        QTRY_COMPARE(f.textOf(QStringLiteral("connectorFlowChannelFieldText")), QStringLiteral("#general"));
        testing::scrollIntoView(body, f.find(QStringLiteral("connectorFlowChannel_G03LEADS")));
        QVERIFY(f.click(QStringLiteral("connectorFlowChannel_G03LEADS")));
        QCOMPARE(f.textOf(QStringLiteral("connectorFlowChannelFieldText")), QStringLiteral("#general, #leads"));
        f.look(QStringLiteral("desktop-connector-slack-channels-") + lang);
        QVERIFY(f.click(QStringLiteral("connectorFlowConfirmChannels")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        f.look(QStringLiteral("desktop-connector-slack-success-") + lang);
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/connector/slack/sync-settings")).last().json()["channels"],
                 (Json{"C01GENERAL", "G03LEADS"}));
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_slack")));
        // Nothing of the answer reached the composer's shared text.
        QVERIFY(!f.container().get<platform::SchemeAuthorization>().isWaiting());
    }

    // Gmail: disconnected, then connected again through the Google sign-in;
    // a refusal first shows the error dialog.
    void gmail_data() { locales_data(); }
    void gmail()
    {
        QFETCH(QString, locale);
        const QString lang = locale.left(2);
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(locale, &browser, socket());
        QVERIFY(f.openConnectors());
        QVERIFY(f.disconnect(QStringLiteral("gmail")));
        f.standin().data()[QStringLiteral("connector")]["gmailSyncError"] = "user_is_not_super_admin";
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorCard_gmail")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowStart")));
        QVERIFY(f.clickWhenShown(QStringLiteral("connectorFlowConfirmConnection")));
        QVERIFY(f.waitFor(QStringLiteral("connectorErrorRetry")));
        QVERIFY(f.find(QStringLiteral("connectorFlowInlineError")));
        f.look(QStringLiteral("desktop-connector-gmail-error-") + lang);
        f.standin().data()[QStringLiteral("connector")].erase("gmailSyncError");
        QVERIFY(f.click(QStringLiteral("connectorErrorRetry")));
        QVERIFY(f.waitFor(QStringLiteral("connectorSuccessGotIt")));
        f.look(QStringLiteral("desktop-connector-gmail-success-") + lang);
        QVERIFY(f.click(QStringLiteral("connectorSuccessGotIt")));
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_gmail")));
    }

    // A plain member: Slack's menu offers only the disconnection, with no
    // divider above it; Gmail's settings do not open; a card only tells
    // who may connect.
    void member()
    {
        testing::FetchingBrowser *browser = nullptr;
        ConnectorsFixture f(QStringLiteral("en_US"), &browser, socket());
        QVERIFY(f.openConnectors());
        // The workspace list read on the way says Minji owns it: she is a
        // member from here on, and the page is entered again.
        f.setRole(QStringLiteral("member"));
        QVERIFY(f.click(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::General))));
        QVERIFY(f.clickWhenShown(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::AiConnectors))));
        QTRY_VERIFY(f.container().get<connectors::AIConnectorsProvider>().isMemberRole());
        QVERIFY(f.waitFor(QStringLiteral("connectorRow_slack")));
        QVERIFY(f.click(QStringLiteral("connectorSettings_slack")));
        QVERIFY(f.waitFor(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(!f.find(QStringLiteral("connectorMenu_connected_channels")));
        QCOMPARE(f.find(QStringLiteral("connectorMenu_disconnect"))->parentItem()->height(), 36.0);
        f.look(QStringLiteral("desktop-connector-menu-member-en"));
        // A press beside the menu closes it; Gmail's settings open nothing.
        QVERIFY(f.click(QStringLiteral("connectorSettings_gmail")));
        QTRY_VERIFY(!f.find(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.click(QStringLiteral("connectorSettings_gmail")));
        testing::drainEvents();
        QVERIFY(!f.find(QStringLiteral("connectorMenu_disconnect")));
        QVERIFY(f.click(QStringLiteral("connectorCard_google_drive")));
        QVERIFY(f.waitFor(QStringLiteral("connectorPermissionConfirm")));
        QVERIFY(!f.find(QStringLiteral("connectorFlowCancel")));
        f.look(QStringLiteral("desktop-connector-permission-en"));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopConnectorsScreen)
#include "tst_desktop_connectors_screen.moc"
