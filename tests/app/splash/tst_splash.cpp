#include "app/assets/app_assets.h"
#include "app/routes/app_route.h"
#include "app/splash/splash_provider.h"
#include "app/splash/splash_screen_state.h"
#include "app/state/auth_session.h"
#include "app/storage/cache_auth.h"
#include "core/web_origin.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/locale_scope.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

// The token the stand-in knows as Mina's.
const QString kStandinToken = QStringLiteral("standin-token-mina");

// What a previous run left behind: the sign-in (token in the secret store,
// the rest in the preference file) and the current workspace.
struct Stored {
    enum Workspace { NoWorkspace, WithoutIdentifier, EmptyIdentifier, Orbit };
    std::optional<QString> token; // none: nobody signed in
    Workspace workspace = NoWorkspace;
    bool autoLogin = true;
};

void store(const QString &preferencesPath, testing::MemorySecretStore &secrets, const Stored &stored,
           const testing::StandinFixture &service)
{
    QSettings preferences(preferencesPath, QSettings::IniFormat);
    if (stored.token) {
        preferences.setValue(CacheAuth::kSavedKey,
                             models::verifyEmailResponseToStoredJson(testing::signInRecord(*stored.token)));
        // Issued by the stand-in.
        preferences.setValue(CacheAuth::kServiceOriginKey, core::originOf(service.baseUrl()));
        secrets.entries().insert(CacheAuth::kAccessTokenEntry, *stored.token);
    }
    if (stored.workspace != Stored::NoWorkspace) {
        const std::optional<QString> id = stored.workspace == Stored::Orbit ? std::optional<QString>(QStringLiteral("org-1"))
            : stored.workspace == Stored::EmptyIdentifier                   ? std::optional<QString>(QString())
                                                                            : std::nullopt;
        preferences.setValue(CacheAuth::kOriginalWorkspaceKey,
                             models::orgInviteResponseToJson(testing::workspaceRecord(id)));
    }
    if (!stored.autoLogin)
        preferences.setValue(CacheAuth::kAutoLoginKey, false);
}

} // namespace

Q_DECLARE_METATYPE(Stored)

// The profile fixtures these tests sign in with are not members of any
// workspace the stand-in keeps, so what the home screen loads itself is
// answered here (empty) rather than refused as from a stranger.
void answerHomeLoads(testing::StandinFixture &standin)
{
    standin->faults().failWith("GET", QStringLiteral("/v1/chat/settings"), 200, R"({"data":{},"status":true})",
                               standin::FaultSwitches::kAlways);
    standin->faults().failWith("GET", QStringLiteral("/v1/home/tutorial"), 200, R"({"shouldShow":false,"progress":{"completed":0,"total":0,"percentage":0},"tutorials":[]})",
                               standin::FaultSwitches::kAlways);
    standin->faults().failWith("GET", QStringLiteral("/v1/home/recommendations"), 200, R"({"recommendations":{}})",
                               standin::FaultSwitches::kAlways);
    standin->faults().failWith("GET", QStringLiteral("/v1/connector/list"), 200, R"({"data":[],"status":true})",
                               standin::FaultSwitches::kAlways);
    standin->faults().failWith("GET", QStringLiteral("/v1/agent"), 200, R"({"data":[],"status":true})",
                               standin::FaultSwitches::kAlways);
}

class TestSplash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startRouting_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("screen");
        // The home screen asks for the profile once more after its first frame.
        QTest::addColumn<int>("profileRequests");
        QTest::newRow("nothing stored") << Stored{} << "/sign-in" << "signInDesktopScreen" << 0;
        QTest::newRow("signed in with a workspace")
            << Stored{kStandinToken, Stored::Orbit} << "/home" << "desktopNavigationShell" << 2;
        QTest::newRow("signed in, no workspace")
            << Stored{kStandinToken, Stored::NoWorkspace} << "/join-workspace" << "desktopJoinWorkspaceScreen" << 1;
        QTest::newRow("signed in, workspace without identifier")
            << Stored{kStandinToken, Stored::WithoutIdentifier} << "/join-workspace" << "desktopJoinWorkspaceScreen" << 1;
        QTest::newRow("signed in, workspace with an empty identifier")
            << Stored{kStandinToken, Stored::EmptyIdentifier} << "/join-workspace" << "desktopJoinWorkspaceScreen" << 1;
        QTest::newRow("empty token") << Stored{QString(), Stored::Orbit} << "/sign-in" << "signInDesktopScreen" << 0;
        QTest::newRow("auto-login off") << Stored{kStandinToken, Stored::Orbit, false} << "/sign-in"
                                        << "signInDesktopScreen" << 0;
    }

    void startRouting()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, route);
        QFETCH(QString, screen);
        QFETCH(int, profileRequests);

        testing::StandinFixture standin;
        answerHomeLoads(standin);
        testing::TestApp app;
        testing::StandinEnvScope env(standin, app.container());
        auto &secrets = app.platform().add(std::make_unique<testing::MemorySecretStore>());
        store(app.preferencesPath(), secrets, stored, standin);
        // The join-workspace screen loads the person's workspace lists; this
        // session is one of the profile fixtures, which the workspace routes
        // do not know, so its lists are answered here (empty).
        for (const QString &list : {QStringLiteral("/v1/organization/list"), QStringLiteral("/v1/organization/list-invited")})
            standin->faults().failWith("GET", list, 200, R"({"data":[]})", standin::FaultSwitches::kAlways);
        app.start();

        AppRoute &routes = app.container().get<AppRoute>();
        QCOMPARE(routes.currentRoute(), AppRoute::kSplashScreen);
        QVERIFY(app.find(QStringLiteral("splashScreen")));

        // At least 2400 ms of splash.
        app.clock().advance(2399);
        QCOMPARE(routes.routeNames(), QStringList{AppRoute::kSplashScreen});
        app.clock().advance(1);
        QCOMPARE(routes.routeNames(), QStringList{route});
        QCOMPARE(routes.currentRoute(), route);
        QTRY_VERIFY(app.find(screen));
        QTRY_VERIFY(!app.find(QStringLiteral("splashScreen"))); // after the fade

        if (profileRequests > 0) {
            QTRY_COMPARE(standin->requests("GET", QStringLiteral("/v1/auth/me")).size(), profileRequests);
            const auto sent = standin->requests("GET", QStringLiteral("/v1/auth/me")).first();
            QCOMPARE(sent.header("Authorization"), QByteArray("Bearer ") + kStandinToken.toUtf8());
            QVERIFY(!sent.hasHeader("X-Org-Id"));
            // The refreshed profile is stored: the stored sign-in already
            // has the email, only the service's answer brings the language.
            CacheAuth &auth = app.container().get<CacheAuth>();
            QTRY_COMPARE(auth.userInfo().language, std::optional<QString>(QStringLiteral("ko")));
            QCOMPARE(auth.userInfo().email, std::optional<QString>(QStringLiteral("mina@example.com")));
            QTRY_VERIFY(!app.container().get<SplashProvider>().state().isLoading);
        } else {
            testing::drainEvents();
        }
        // Nothing else is asked, but for the lists the join-workspace screen
        // loads itself; what the home screen loads is its own tests' business.
        if (route == AppRoute::kHome)
            return;
        const auto lists = standin->requests("GET", QStringLiteral("/v1/organization/list")).size()
            + standin->requests("GET", QStringLiteral("/v1/organization/list-invited")).size();
        QCOMPARE(standin->requests().size() - lists, profileRequests);
    }

    void aFailedProfileRefreshKeepsTheStoredProfile()
    {
        testing::StandinFixture standin;
        answerHomeLoads(standin);
        standin->faults().failWith("GET", QStringLiteral("/v1/auth/me"), 500, {}, standin::FaultSwitches::kAlways);
        testing::TestApp app;
        testing::StandinEnvScope env(standin, app.container());
        auto &secrets = app.platform().add(std::make_unique<testing::MemorySecretStore>());
        store(app.preferencesPath(), secrets, Stored{kStandinToken, Stored::Orbit}, standin);
        app.start();
        app.clock().advance(2400);
        CacheAuth &auth = app.container().get<CacheAuth>();
        SplashProvider &splash = app.container().get<SplashProvider>();
        // The splash's refresh and the home screen's own both fail.
        QTRY_COMPARE(standin->requests("GET", QStringLiteral("/v1/auth/me")).size(), 2);
        QTRY_VERIFY(!splash.state().isLoading);
        // As the stored sign-in has it.
        QCOMPARE(auth.userInfo().email, std::optional<QString>(QStringLiteral("mina@example.com")));
        QCOMPARE(app.container().get<AppRoute>().currentRoute(), AppRoute::kHome);
        QVERIFY(auth.isLogged());
    }

    void aStoredSignInWithAnExpiredTokenEndsSignedOut()
    {
        testing::StandinFixture standin;
        answerHomeLoads(standin);
        testing::TestApp app;
        testing::StandinEnvScope env(standin, app.container());
        auto &secrets = app.platform().add(std::make_unique<testing::MemorySecretStore>());
        store(app.preferencesPath(), secrets, Stored{QStringLiteral("expired-token"), Stored::Orbit}, standin);
        app.start();
        CacheAuth &auth = app.container().get<CacheAuth>();
        AppRoute &routes = app.container().get<AppRoute>();
        QVERIFY(auth.isLogged()); // as far as this machine knows

        app.clock().advance(2400);
        QCOMPARE(routes.routeNames(), QStringList{AppRoute::kHome});
        // The profile refresh is refused: the sign-in ends (the home screen
        // may have asked as well before it went).
        QTRY_VERIFY(!standin->requests("GET", QStringLiteral("/v1/auth/me")).isEmpty());
        QTRY_VERIFY(!auth.isLogged());
        QTRY_COMPARE(routes.routeNames(), QStringList{AppRoute::kSignIn});
        QCOMPARE(routes.currentRoute(), AppRoute::kSignIn);
        QTRY_VERIFY(app.find(QStringLiteral("signInDesktopScreen")));
        QCOMPARE(auth.xOrgId(), QString());
        QCoro::waitFor(auth.settled());
        QVERIFY(!secrets.entries().contains(CacheAuth::kAccessTokenEntry));
        QSettings preferences(app.preferencesPath(), QSettings::IniFormat);
        QCOMPARE(preferences.value(CacheAuth::kSavedKey).toString(), QString());
        QCOMPARE(preferences.value(CacheAuth::kOriginalWorkspaceKey).toString(), QString());
        QTRY_VERIFY(!app.container().get<SplashProvider>().state().isLoading);
        QCOMPARE(auth.userInfo().email, std::optional<QString>(QString()));
    }

    void aProfileAnsweredAfterTheSignInChangedIsDropped_data()
    {
        QTest::addColumn<QString>("nextToken"); // empty: signed out
        // The profile read after the late answer: the one sign-in's person,
        // nobody's, or the new sign-in's own (the answer about Mina dropped).
        QTest::addColumn<QString>("email");
        QTest::newRow("same sign-in: stored") << kStandinToken << "mina@example.com";
        QTest::newRow("signed out meanwhile") << QString() << "";
        QTest::newRow("another user signed in meanwhile") << QStringLiteral("standin-access-minji")
                                                           << "minji.kim@kestrum-labs.example";
    }

    void aProfileAnsweredAfterTheSignInChangedIsDropped()
    {
        QFETCH(QString, nextToken);
        QFETCH(QString, email);
        testing::StandinFixture standin;
        answerHomeLoads(standin);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        platform::PlatformServices platform;
        auto &secrets = platform.add(std::make_unique<testing::MemorySecretStore>());
        platform.add(std::make_unique<platform::PreferenceStore>(path));
        store(path, secrets, Stored{kStandinToken, Stored::Orbit}, standin);
        core::Container container;
        container.setPlatform(&platform);
        AuthSession::bindTo(container);
        testing::StandinEnvScope env(standin, container);
        auto preferences = platform::openPreferences(platform);
        CacheAuth &auth = container.get<CacheAuth>();
        QCoro::waitFor(auth.getAuth(preferences.get()));
        QVERIFY(auth.isLogged());

        standin->faults().delay("GET", QStringLiteral("/v1/auth/me"), 300);
        SplashProvider &splash = container.get<SplashProvider>();
        bool done = false;
        auto refresh = [](SplashProvider &provider, bool &finished) -> QCoro::Task<void> {
            co_await provider.getMe();
            finished = true;
        };
        auto task = refresh(splash, done);
        QTRY_COMPARE(standin->requests("GET", QStringLiteral("/v1/auth/me")).size(), 1);
        if (nextToken.isEmpty())
            auth.logout();
        else if (nextToken != kStandinToken)
            auth.saveAuth(testing::signInRecord(nextToken, QStringLiteral("minji.kim@kestrum-labs.example")));
        QTRY_VERIFY(done);
        QVERIFY(!splash.state().isLoading);

        QCOMPARE(auth.userInfo().email, std::optional<QString>(email));
        preferences->sync();
        // The profile is held in memory only, never written to the settings.
        QVERIFY(!preferences->value(CacheAuth::kUserInfoKey).isValid());
    }

    void closingTheSplashEarlyStopsIt()
    {
        testing::StandinFixture standin;
        answerHomeLoads(standin);
        QTemporaryDir dir;
        platform::PlatformServices platform;
        auto &secrets = platform.add(std::make_unique<testing::MemorySecretStore>());
        platform.add(std::make_unique<platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
        store(dir.filePath(QStringLiteral("p.ini")), secrets, Stored{kStandinToken, Stored::Orbit}, standin);
        core::Container container;
        container.setPlatform(&platform);
        AuthSession::bindTo(container);
        testing::StandinEnvScope env(standin, container);
        auto clock = std::make_unique<testing::FakeClock>();
        testing::FakeClock &time = *clock;
        container.setClock(std::move(clock));
        auto preferences = platform::openPreferences(platform);
        QCoro::waitFor(container.get<CacheAuth>().getAuth(preferences.get()));

        auto *state = new SplashScreenState(container);
        QSignalSpy routed(state, &SplashScreenState::routed);
        state->start();
        time.advance(1000);
        delete state;
        time.advance(5000);
        testing::drainEvents();
        QCOMPARE(routed.size(), 0);
        QCOMPARE(container.get<AppRoute>().depth(), 0);
        QCOMPARE(standin->requests().size(), 0);
    }

    // A stored sign-in whose token sits in a locked keyring: the splash
    // stays and the notice says so; the person's answer decides the route,
    // and so does an unlock from outside (no button: the keyring's own
    // prompt).
    void aLockedKeyringAtStartWaitsForThePerson_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("profileRequests");
        QTest::newRow("unlock") << "keyringNoticeUnlock" << "/home" << 2; // the splash's and the home's
        QTest::newRow("continue signed out") << "keyringNoticeDismiss" << "/sign-in" << 0;
        QTest::newRow("unlocked elsewhere") << "" << "/home" << 2;
    }

    void aLockedKeyringAtStartWaitsForThePerson()
    {
        QFETCH(QString, button);
        QFETCH(QString, route);
        QFETCH(int, profileRequests);
        testing::StandinFixture standin;
        answerHomeLoads(standin);
        testing::TestApp app;
        testing::StandinEnvScope env(standin, app.container());
        auto &secrets = app.platform().add(std::make_unique<testing::MemorySecretStore>());
        store(app.preferencesPath(), secrets, Stored{kStandinToken, Stored::Orbit}, standin);
        secrets.setLocked(true);
        app.start();

        QQuickItem *notice = app.find(QStringLiteral("keyringNotice"));
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(app.find(QStringLiteral("keyringNoticeText"))->property("text").toString(),
                 S::current().keyring_locked_message());
        AppRoute &routes = app.container().get<AppRoute>();
        app.clock().advance(5000);
        testing::drainEvents();
        QCOMPARE(routes.routeNames(), QStringList{AppRoute::kSplashScreen}); // no silent sign-out
        QCOMPARE(standin->requests().size(), 0);
        if (button == QLatin1String("keyringNoticeUnlock")) {
            QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("keyring-locked-at-start")).isEmpty());
            testing::LocaleScope korean(app.container(), QStringLiteral("ko_KR"));
            QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("keyring-locked-at-start-ko")).isEmpty());
            korean.restore();
        }

        if (button.isEmpty()) {
            secrets.unlockElsewhere();
        } else {
            QQuickItem *clicked = app.find(button);
            QVERIFY(clicked);
            QTest::mouseClick(&app.window(), Qt::LeftButton, {},
                              clicked->mapToScene(QPointF(clicked->width() / 2, clicked->height() / 2)).toPoint());
        }
        QTRY_COMPARE(routes.currentRoute(), route);
        QTRY_VERIFY(!notice->isVisible());
        QTRY_COMPARE(standin->requests("GET", QStringLiteral("/v1/auth/me")).size(), profileRequests);
        if (profileRequests > 0)
            QCOMPARE(standin->requests("GET", QStringLiteral("/v1/auth/me")).first().header("Authorization"),
                     QByteArray("Bearer ") + kStandinToken.toUtf8());
        QCOMPARE(secrets.entries().value(CacheAuth::kAccessTokenEntry), kStandinToken); // nothing lost
    }

    void logoCoversTheScreenAtHalfSize()
    {
        // The logo's frame is square.
        QCOMPARE(SplashScreenState::logoSize(QSizeF(1366, 768)), QSizeF(683, 683));
        QCOMPARE(SplashScreenState::logoSize(QSizeF(390, 844)), QSizeF(422, 422));
        QCOMPARE(SplashScreenState::logoSize(QSizeF()), QSizeF());
    }

    // The logo moves while the splash waits, and it is drawn at least as
    // large as it shows in the smallest window, so it is not a blurred
    // enlargement.
    void logoAnimatesSharply()
    {
        const QSizeF frame = AppAssets::animationSizeOf(AppAssets::init().varnholdLogoJson().path);
        const QSizeF shown = SplashScreenState::logoSize(QSizeF(1366, 768));
        QVERIFY(frame.width() >= shown.width() && frame.height() >= shown.height());

        testing::TestApp app;
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        QQuickItem *logo = app.find(QStringLiteral("splashLogo"));
        QVERIFY(logo);
        QQuickItem *player = app.find(QStringLiteral("assetAnimationPlayer"));
        QVERIFY(player);
        QVERIFY(player->property("autoPlay").toBool());
        constexpr int kReady = 2; // LottieAnimation.Ready
        QTRY_COMPARE(player->property("status").toInt(), kReady);
        // The clip plays once, for two seconds of the wall clock, which a busy
        // machine can spend before the first grab: the frames are stepped
        // here instead, and two frames of it must draw differently.
        const QRect box = logo->mapRectToScene(QRectF(0, 0, logo->width(), logo->height())).toRect();
        QVERIFY(QMetaObject::invokeMethod(player, "gotoAndStop", Q_ARG(int, 0)));
        QImage first;
        QImage previous;
        // The player draws on a thread of its own: the first frame is the one
        // that two grabs in a row agree on.
        QTRY_VERIFY((previous = first, first = app.window().grabWindow().copy(box), !previous.isNull() && first == previous));
        const int middle = (player->property("startFrame").toInt() + player->property("endFrame").toInt()) / 2;
        QVERIFY(QMetaObject::invokeMethod(player, "gotoAndStop", Q_ARG(int, middle)));
        QTRY_VERIFY(app.window().grabWindow().copy(box) != first);
    }

    // On the desktop at 1366 x 768, on the handheld at 390 x 844.
    void looksRight_data()
    {
        testing::addLayoutAndLocaleRows();
    }

    void looksRight()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, locale);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), desktop ? QStringLiteral("desktop") : QStringLiteral("mobile"));
        testing::TestApp app(environment);
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        const testing::LocaleScope language(app.container(), locale);
        const QString suffix = QStringLiteral("-%1-%2").arg(desktop ? u"desktop" : u"handheld", locale.left(2));
        QCOMPARE(app.window().size(), desktop ? QSize(1366, 768) : QSize(390, 844));
        QVERIFY(app.find(QStringLiteral("splashLogo")));
        QTRY_VERIFY(testing::hasDrawn(app.find(QStringLiteral("splashLogo")))); // the logo animation is under way
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("splash-screen") + suffix).isEmpty());
        app.clock().advance(2400);
        QTRY_VERIFY(app.find(desktop ? QStringLiteral("signInDesktopScreen") : QStringLiteral("signInScreen")));
        QTRY_VERIFY(!app.find(QStringLiteral("splashScreen"))); // after the fade
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("splash-to-sign-in") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestSplash)
#include "tst_splash.moc"
