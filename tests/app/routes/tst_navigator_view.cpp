/*
 * Runs the whole app with its window and checks that the page on screen follows AppRoute's stack.
 * The tests drive AppRoute directly and then wait for the object name of the shown page, because
 * the QML navigator catches up while the event loop runs. One test covers the desktop screens with
 * push, pop and clear; the other starts the app as a handheld.
 */
#include "app/routes/app_route.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// The environment starts empty and holds this one variable, which makes the app choose the
// handheld layout at start.
QProcessEnvironment handheld()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), QStringLiteral("mobile"));
    return environment;
}

void click(testing::TestApp &app, QQuickItem *item)
{
    QVERIFY(testing::clickItem(app.window(), item));
}

} // namespace

class TestNavigatorView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theNavigatorShowsWhatAppRouteHolds()
    {
        testing::TestApp app;
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        AppRoute &routes = app.container().get<AppRoute>();
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("splashScreen"));

        // The app's clock is a fake one that this test never advances, so the splash cannot move
        // on by itself and each change of route is the test's own.
        routes.navigateWithFade(AppRoute::kSignIn);
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("signInDesktopScreen"));
        routes.pushNamed(AppRoute::kSignInOtp, QVariantMap{{"email", "mina@example.com"}});
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("signInOTPDesktopScreen"));
        // The argument has to arrive as a property of the live page, not just in the route's
        // entry.
        QCOMPARE(app.shownPage()->property("email").toString(), QStringLiteral("mina@example.com"));
        // Waits for the transition to end, so the picture does not show two pages halfway.
        QTRY_VERIFY(app.navigatorSettled());
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("route-placeholder-otp")).isEmpty());

        QVERIFY(routes.pop());
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("signInDesktopScreen"));
        QCOMPARE(routes.currentRoute(), AppRoute::kSignIn);

        routes.pushNamed(QStringLiteral("/no-such-route"));
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("emptyRoutePage"));
        routes.clearToSignIn();
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("signInDesktopScreen"));
        // This is the depth of the QML navigator itself: the sign-in and the unknown route above
        // it must both have made way for a single page there too.
        QTRY_COMPARE(testing::propertyOf(app.find(QStringLiteral("appNavigator")), "depth").toInt(), 1);
    }

    void handheldScreens()
    {
        testing::TestApp app(handheld());
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        AppRoute &routes = app.container().get<AppRoute>();
        routes.navigateWithFade(AppRoute::kHome);
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("homeScreen"));
        // The last argument turns the navigation bar off for this route, which is read back below
        // from the top entry of the stack.
        routes.pushNamed(AppRoute::kKnowledge, QVariant(), false);
        QTRY_COMPARE(app.shownPage()->objectName(), QStringLiteral("knowledgeScreen"));
        QVERIFY(!routes.stack().last().withNavBar);
    }
};

KESTRUM_REGISTER_TEST(TestNavigatorView)
#include "tst_navigator_view.moc"
