/*
 * Checks AppRoute without a window: which names its stack holds after a series of navigation
 * steps, which QML page a name gives in each layout, and what its observers and the navigator are
 * told. The stack tests write navigation as short strings, which run() turns into calls on an
 * AppRoute taken from a new container, so no stack is carried from one row to the next. The page
 * tests compare the file names that getScreen and generateRoute give. The device type is held in a
 * process-wide detector, so it is set before each test and reset after the last.
 */
#include "app/device_type_detector.h"
#include "app/routes/app_route.h"
#include "app/routes/web_view_data_model.h"
#include "core/coro.h"
#include "harness/scene.h"
#include "harness/test_registry.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

// Keeps the last part of the page's address, so the tables hold plain file names and a page can
// change folder without touching them.
QString fileOf(const RoutePage &page)
{
    return page.source.fileName();
}

// Runs one navigation step written as "push:/name", "fade:/name",
// "navigate:/name", "pop", "start", "clear" or "generate:/name".
void run(AppRoute &route, const QString &step)
{
    // Takes all that follows the first colon: "push:/webview" gives "/webview", "push:" gives an
    // empty name (a route without a name), and "pop" gives an empty name that its branch ignores.
    const QString name = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("push:")))
        route.pushNamed(name);
    else if (step.startsWith(QLatin1String("fade:")))
        route.navigateWithFade(name);
    else if (step.startsWith(QLatin1String("navigate:")))
        core::spawn(route.navigateToRoute(QVariant(), name), "test navigation");
    else if (step == QLatin1String("pop"))
        route.pop();
    else if (step == QLatin1String("start"))
        route.start();
    else if (step == QLatin1String("clear"))
        route.clearToSignIn();
    else if (step.startsWith(QLatin1String("generate:")))
        route.generateRoute(RouteSettings{name, QVariant()});
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

} // namespace

class TestAppRoute : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before every data row, so a row that switched to the handheld layout
    // does not affect the next one.
    void init() { testing::useDeviceType(DeviceType::Desktop); }
    void cleanupTestCase() { DeviceTypeDetector::instance().resetForTesting(); }

    // Each row gives the steps, the name expected in currentRoute() and the whole stack, bottom
    // first. The name is a column of its own because it is not always the top of the stack.
    void currentRouteFollowsEveryNavigation_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("first route") << QStringList{"start"} << "/splash-screen" << QStringList{"/splash-screen"};
        QTest::newRow("splash fades to home") << QStringList{"start", "fade:/home"} << "/home" << QStringList{"/home"};
        QTest::newRow("splash fades to sign-in")
            << QStringList{"start", "fade:/sign-in"} << "/sign-in" << QStringList{"/sign-in"};
        QTest::newRow("pushed route")
            << QStringList{"start", "fade:/sign-in", "push:/sign-in-otp"} << "/sign-in-otp"
            << QStringList{"/sign-in", "/sign-in-otp"};
        QTest::newRow("pushed and popped")
            << QStringList{"start", "fade:/sign-in", "push:/sign-in-otp", "pop"} << "/sign-in"
            << QStringList{"/sign-in"};
        // The navigation is a coroutine that goes on waiting, yet its route must be on the stack
        // as soon as run() returns: the test compares without running the event loop.
        QTest::newRow("navigated to")
            << QStringList{"start", "fade:/home", "navigate:/webview"} << "/webview" << QStringList{"/home", "/webview"};
        QTest::newRow("navigated to and popped")
            << QStringList{"start", "fade:/home", "navigate:/webview", "pop"} << "/home" << QStringList{"/home"};
        // An empty name is a real entry: the pop removes "/webview" and leaves "/splash-screen"
        // and "" on the stack, with "" as the current name.
        QTest::newRow("popped back to a route without a name")
            << QStringList{"start", "push:", "push:/webview", "pop"} << "" << QStringList{"/splash-screen", ""};
        // The fade replaced the splash, so "/home" is alone on the stack and the pop has to leave
        // it there.
        QTest::newRow("the last route is never popped")
            << QStringList{"start", "fade:/home", "pop"} << "/home" << QStringList{"/home"};
        // Clearing drops both "/home" and "/webview" and leaves one sign-in route, not a sign-in
        // on top of them.
        QTest::newRow("sign-out rule leaves sign-in alone")
            << QStringList{"start", "fade:/home", "push:/webview", "clear"} << "/sign-in" << QStringList{"/sign-in"};
        // generateRoute changes the current name but not the stack, so the two differ here:
        // "/elsewhere" is current while the stack still holds "/splash-screen".
        QTest::newRow("generator request records the name")
            << QStringList{"start", "generate:/elsewhere"} << "/elsewhere" << QStringList{"/splash-screen"};
    }

    void currentRouteFollowsEveryNavigation()
    {
        QFETCH(QStringList, steps);
        core::Container container;
        AppRoute &route = container.get<AppRoute>();
        // Nothing is current until start() puts the first route on the stack.
        QCOMPARE(route.currentRoute(), QString());
        for (const QString &step : steps)
            run(route, step);
        QTEST(route.currentRoute(), "current");
        QTEST(route.routeNames(), "stack");
    }

    void screenOfEachRoute_data()
    {
        QTest::addColumn<DeviceType>("layout");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        const auto desktop = DeviceType::Desktop;
        const auto handheld = DeviceType::Mobile;
        QTest::newRow("desktop splash") << desktop << "/splash-screen" << "SplashScreen.qml";
        QTest::newRow("handheld splash") << handheld << "/splash-screen" << "SplashScreen.qml";
        QTest::newRow("desktop sign-in") << desktop << "/sign-in" << "SignInDesktopScreen.qml";
        QTest::newRow("handheld sign-in") << handheld << "/sign-in" << "SignInScreen.qml";
        QTest::newRow("desktop code") << desktop << "/sign-in-otp" << "SignInOTPDesktopScreen.qml";
        QTest::newRow("handheld code") << handheld << "/sign-in-otp" << "SignInOTPScreen.qml";
        QTest::newRow("desktop join") << desktop << "/join-workspace" << "DesktopJoinWorkspaceScreen.qml";
        QTest::newRow("handheld join") << handheld << "/join-workspace" << "JoinWorkspaceScreen.qml";
        QTest::newRow("desktop home") << desktop << "/home" << "DesktopNavigationShell.qml";
        QTest::newRow("handheld home") << handheld << "/home" << "HomeScreen.qml";
        // The desktop shows knowledge and canvases inside the same shell file as home, while the
        // handheld has a page for each.
        QTest::newRow("desktop knowledge: the shell") << desktop << "/knowledge" << "DesktopNavigationShell.qml";
        QTest::newRow("handheld knowledge") << handheld << "/knowledge" << "KnowledgeScreen.qml";
        QTest::newRow("desktop canvases: the shell") << desktop << "/canvas-list" << "DesktopNavigationShell.qml";
        QTest::newRow("handheld canvases") << handheld << "/canvas-list" << "CanvasListPage.qml";
        QTest::newRow("web page") << desktop << "/webview" << "Webview.qml";
        // A name that no route has, or an empty one, gives the empty page and not a failure, in
        // either layout.
        QTest::newRow("unknown name") << desktop << "/nowhere" << "EmptyRoutePage.qml";
        QTest::newRow("no name") << handheld << "" << "EmptyRoutePage.qml";
    }

    void screenOfEachRoute()
    {
        QFETCH(DeviceType, layout);
        QFETCH(QString, route);
        // Replaces the desktop layout that init() set. It has to come before getScreen, which
        // picks the file for the layout in use when it is called.
        testing::useDeviceType(layout);
        QTEST(fileOf(AppRoute::getScreen(route, QVariant())), "file");
    }

    void generatorKnowsTwoNames_data()
    {
        QTest::addColumn<DeviceType>("layout");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        QTest::newRow("splash") << DeviceType::Desktop << "/splash-screen" << "SplashScreen.qml";
        // The sign-in screen of the layout in use (the desktop one on the desktop).
        QTest::newRow("desktop sign-in") << DeviceType::Desktop << "/sign-in" << "SignInDesktopScreen.qml";
        QTest::newRow("handheld sign-in") << DeviceType::Mobile << "/sign-in" << "SignInScreen.qml";
        // getScreen knows "/home", but the generator does not: it answers with the empty page for
        // names other than the splash and sign-in.
        QTest::newRow("any other name") << DeviceType::Desktop << "/home" << "EmptyRoutePage.qml";
        QTest::newRow("the root") << DeviceType::Desktop << "/" << "EmptyRoutePage.qml";
    }

    void generatorKnowsTwoNames()
    {
        QFETCH(DeviceType, layout);
        QFETCH(QString, route);
        testing::useDeviceType(layout);
        core::Container container;
        AppRoute &routes = container.get<AppRoute>();
        QTEST(fileOf(routes.generateRoute(RouteSettings{route, QVariant()})), "file");
        // The name is recorded even when the page is the empty one: the "/home" row ends with
        // "/home" as the current route.
        QCOMPARE(routes.currentRoute(), route);
    }

    void routeArguments()
    {
        // getScreen turns a route's arguments into the properties its page is given; here the
        // email goes through under the same key.
        RoutePage otp = AppRoute::getScreen(AppRoute::kSignInOtp, QVariantMap{{"email", "mina@example.com"}});
        QCOMPARE(otp.properties.value("email").toString(), QStringLiteral("mina@example.com"));

        const WebViewDataModel terms{QStringLiteral("https://example.com/terms"), QStringLiteral("Terms of service")};
        // C++ callers pass the typed model, wrapped in a QVariant; both of its fields must come
        // out as separate page properties.
        RoutePage web = AppRoute::getScreen(AppRoute::kWebview, QVariant::fromValue(terms));
        QCOMPARE(web.properties.value("url").toString(), terms.url);
        QCOMPARE(web.properties.value("title").toString(), terms.title);
        // QML passes a plain object.
        web = AppRoute::getScreen(AppRoute::kWebview, QVariantMap{{"url", terms.url}, {"title", terms.title}});
        QCOMPARE(web.properties.value("title").toString(), terms.title);
    }

    // The three ways a route can leave the stack: popped off, replaced by another, or removed with
    // the rest by clearToSignIn().
    void navigateToRouteEndsWhenTheRouteLeaves_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("popped") << "pop";
        QTest::newRow("replaced") << "fade:/home";
        QTest::newRow("cleared away") << "clear";
    }

    void navigateToRouteEndsWhenTheRouteLeaves()
    {
        QFETCH(QString, leave);
        core::Container container;
        AppRoute &route = container.get<AppRoute>();
        route.start();
        bool ended = false;
        // The coroutine reaches route and ended through the lambda's captures, which live in the
        // lambda object and not in the coroutine's frame. The lambda therefore needs a name and
        // must outlive the wait; a temporary one would leave the resumed code with dangling
        // references.
        auto navigate = [&]() -> QCoro::Task<void> {
            co_await route.navigateToRoute(QVariant(), AppRoute::kWebview);
            ended = true;
        };
        core::spawn(navigate(), "test");
        QVERIFY(!ended);
        // The stack is now splash, "/webview", "/knowledge". The pop takes "/knowledge" only, so
        // the awaited route is on top again but has not left.
        route.pushNamed(AppRoute::kKnowledge);
        route.pop(); // the route above it goes: it still waits
        QVERIFY(!ended);
        run(route, leave);
        // Polls while the event loop runs, since the waiting coroutine may be resumed on a later
        // turn.
        QTRY_VERIFY(ended);
    }

    void observersHearEveryChange()
    {
        core::Container container;
        AppRoute &route = container.get<AppRoute>();
        // The spies are connected before start(), because the first route is itself reported, as a
        // replacement.
        QSignalSpy pushed(&route.routeObserver(), &MyRouteObserver::routePushed);
        QSignalSpy popped(&route.routeObserver(), &MyRouteObserver::routePopped);
        QSignalSpy replaced(&route.routeObserver(), &MyRouteObserver::routeReplaced);
        QSignalSpy toNavigator(&route, &AppRoute::navigatorPush);
        route.start();
        route.navigateWithFade(AppRoute::kHome);
        route.pushNamed(AppRoute::kWebview, QVariantMap{{"url", "https://example.com"}, {"title", "Example"}});
        route.pop();
        // One replacement comes from start() and one from the fade to home. The signal carries the
        // new name first, then the one it replaced.
        QCOMPARE(replaced.size(), 2);
        QCOMPARE(replaced.at(1), (QVariantList{"/home", "/splash-screen"}));
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.at(0), (QVariantList{"/webview", "/home"}));
        QCOMPARE(popped.size(), 1);
        // For a pop the first name is the route that left and the second the one back in view, so
        // the pair equals that of the push.
        QCOMPARE(popped.at(0), (QVariantList{"/webview", "/home"}));
        // navigatorPush is emitted for the push alone; the start, the fade and the pop do not use
        // it. Its second argument holds the page's properties and its third the transition as a
        // number.
        QCOMPARE(toNavigator.size(), 1);
        QCOMPARE(toNavigator.at(0).at(1).toMap().value("title").toString(), QStringLiteral("Example"));
        QCOMPARE(toNavigator.at(0).at(2).toInt(), int(AppRoute::Transition::Push));
    }
};

KESTRUM_REGISTER_TEST(TestAppRoute)
#include "tst_app_route.moc"
