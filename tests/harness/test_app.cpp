#include "harness/test_app.h"

#include "app/device_type_detector.h"
#include "app/window_frame.h"
#include "os/preference_store.h"
#include "start/start_module.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QTest>

namespace kestrum::testing {

TestApp::TestApp(QProcessEnvironment environment, QString chassis)
{
    // Each test application decides its device type from its own
    // environment; the window takes that layout's frame, as the host's does.
    DeviceTypeDetector::instance().resetForTesting();
    const DeviceTypeDetector::ChassisReader machine = [chassis] { return chassis; };
    WindowFrame::of(DeviceTypeDetector::detect(environment, machine)).applyTo(m_window);
    m_platform.add(std::make_unique<platform::PreferenceStore>(preferencesPath()));
    Application::Options options;
    options.rootView = start::rootView();
    options.environment = std::move(environment);
    options.chassis = machine;
    options.installProductionProfile = false;
    m_app = std::make_unique<Application>(m_window, m_platform, options);
    auto clock = std::make_unique<FakeClock>();
    m_clock = clock.get();
    m_app->container().setClock(std::move(clock));
}

TestApp::~TestApp()
{
    m_app.reset();
    // Going, the application ended the replies still open, and each reply's
    // watch posted its coroutine's resumption to the application object. In
    // the program nothing runs after this (its event loop has ended, and the
    // posted calls go with the application object); here the next test's
    // event loop would resume those coroutines into the objects of the
    // application just gone.
    // Replies the application let go of with deleteLater() go first: a
    // reply's end posts its watch's resumption as it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

QString TestApp::preferencesPath() const
{
    return m_dir.filePath(QStringLiteral("preferences.ini"));
}

void TestApp::start()
{
    QCoro::waitFor(m_app->start());
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qWarning("the test window was not exposed");
    // The root view makes its navigator right after its first frame.
    if (!QTest::qWaitFor([this] { return find(QStringLiteral("appNavigator")) != nullptr; }))
        qWarning("the navigator was not made");
}

bool TestApp::navigatorSettled() const
{
    auto *navigator = find(QStringLiteral("appNavigator"));
    return navigator && !navigator->property("busy").toBool();
}

QQuickItem *TestApp::shownPage() const
{
    auto *navigator = find(QStringLiteral("appNavigator"));
    return navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
}

} // namespace kestrum::testing
