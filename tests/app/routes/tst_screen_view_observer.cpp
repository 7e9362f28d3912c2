/*
 * Checks which screen names reach the analytics sink as the routes change. The fixture connects a
 * real AppRoute, ScreenViewObserver and AnalyticsService to a fake sink; a test runs navigation
 * steps and then reads the recorded "screen_view" events back in order. Consent is set before the
 * first step, so it covers the first route as well.
 */
#include "app/routes/app_route.h"
#include "app/routes/screen_view_observer.h"
#include "core/container.h"
#include "core/coro.h"
#include "harness/test_registry.h"
#include "os/fake_analytics_sink.h"
#include "os/platform_services.h"
#include "services/analytics/analytics_service.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace kestrum;

namespace {

// The services are declared before the container, which is given a pointer to them: members are
// destroyed in reverse order, so the container goes first. The sink belongs to the services and
// the route to the container; the fixture just keeps pointers to both.
struct ObserverFixture {
    platform::PlatformServices services;
    core::Container container;
    platform::FakeAnalyticsSink *sink = nullptr;
    AppRoute *route = nullptr;

    explicit ObserverFixture(bool consent = true)
    {
        sink = &services.add(std::make_unique<platform::FakeAnalyticsSink>());
        container.setPlatform(&services);
        container.get<AnalyticsService>().setConsent(consent);
        route = &container.get<AppRoute>();
        // The observer has to be added before any step runs, or the first route would go
        // unreported.
        route->addObserver(&container.get<ScreenViewObserver>());
    }

    // The screen names reported so far, in order.
    QStringList screens() const
    {
        // Passes over events of other kinds and those without parameters. A "screen_view" without
        // a "screen_name" makes at() throw, so it cannot go unnoticed.
        QStringList names;
        for (const auto &event : sink->events) {
            if (event.name == QLatin1String("screen_view") && event.params)
                names << json::toQString(event.params->at("screen_name").get<std::string>());
        }
        return names;
    }

    // "start", "push:/name", "fade:/name", "navigate:/name", "pop" or "clear".
    void run(const QString &step)
    {
        // An empty name after "push:" is passed on as it is; the rows use it for a route without a
        // name.
        const QString name = step.section(QLatin1Char(':'), 1);
        if (step == QLatin1String("start"))
            route->start();
        else if (step.startsWith(QLatin1String("push:")))
            route->pushNamed(name);
        else if (step.startsWith(QLatin1String("fade:")))
            route->navigateWithFade(name);
        else if (step.startsWith(QLatin1String("navigate:")))
            core::spawn(route->navigateToRoute(QVariant(), name), "test navigation");
        else if (step == QLatin1String("pop"))
            route->pop();
        else if (step == QLatin1String("clear"))
            route->clearToSignIn();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
};

} // namespace

class TestScreenViewObserver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportsTheRouteThatComesIntoView_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("screens");
        QTest::newRow("first route") << QStringList{"start"} << QStringList{"/splash-screen"};
        QTest::newRow("splash fades to sign-in")
            << QStringList{"start", "fade:/sign-in"} << QStringList{"/splash-screen", "/sign-in"};
        // Four steps give four reports: the pop reports "/sign-in" a second time, because it is in
        // view again.
        QTest::newRow("push, then pop shows the route below again")
            << QStringList{"start", "fade:/sign-in", "push:/sign-in-otp", "pop"}
            << QStringList{"/splash-screen", "/sign-in", "/sign-in-otp", "/sign-in"};
        QTest::newRow("navigated to and back")
            << QStringList{"start", "fade:/home", "navigate:/webview", "pop"}
            << QStringList{"/splash-screen", "/home", "/webview", "/home"};
        // Two routes leave at once, but there is one report, for the sign-in that comes into view;
        // "/home" is not reported on the way down.
        QTest::newRow("sign-out rule")
            << QStringList{"start", "fade:/home", "push:/knowledge", "clear"}
            << QStringList{"/splash-screen", "/home", "/knowledge", "/sign-in"};
        // The pop changes nothing, so the splash is not reported again.
        QTest::newRow("the last route is never popped")
            << QStringList{"start", "pop"} << QStringList{"/splash-screen"};
        // The route without a name is passed over twice: when it is pushed, and when the pop
        // brings it back into view.
        QTest::newRow("routes without a name are left out")
            << QStringList{"start", "push:", "push:/webview", "pop"}
            << QStringList{"/splash-screen", "/webview"};
        // The name is cut at the "?", so "/webview?token=abc#part" is reported as "/webview".
        QTest::newRow("arguments never travel")
            << QStringList{"start", "push:/webview?token=abc#part"} << QStringList{"/splash-screen", "/webview"};
    }
    void reportsTheRouteThatComesIntoView()
    {
        QFETCH(QStringList, steps);
        ObserverFixture f;
        for (const QString &step : steps)
            f.run(step);
        QTEST(f.screens(), "screens");
    }

    void nothingWithoutConsent()
    {
        ObserverFixture f(false);
        f.run(QStringLiteral("start"));
        f.run(QStringLiteral("push:/home"));
        f.run(QStringLiteral("pop"));
        // With consent these steps would report the splash, "/home" and the splash again. The
        // check is on the sink's whole list, so an event of any other kind fails it too.
        QVERIFY(f.sink->events.isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestScreenViewObserver)
#include "tst_screen_view_observer.moc"
