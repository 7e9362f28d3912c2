#pragma once

#include "app/application.h"
#include "harness/fake_clock.h"
#include "os/platform_services.h"

#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

namespace kestrum::testing {

// The App library in a window of its own, as the host would run it, with
// test doubles: a fake clock, preferences in a temporary file and only the
// platform services a test registers. The active profile is left alone.
// The window opens at the frame of the layout that the environment (and
// `chassis`, the machine's answer, none by default) decides.
class TestApp {
public:
    explicit TestApp(QProcessEnvironment environment = QProcessEnvironment(), QString chassis = {});
    ~TestApp();

    // Register doubles before start().
    platform::PlatformServices &platform() { return m_platform; }
    Application &app() { return *m_app; }
    core::Container &container() { return m_app->container(); }
    FakeClock &clock() { return *m_clock; }
    QQuickWindow &window() { return m_window; }
    QString preferencesPath() const;

    // Runs start-up to the root view and shows the window.
    void start();

    // Whether the navigator has ended its transitions (a push, a pop, a
    // fade between routes).
    bool navigatorSettled() const;
    // The page the navigator shows on top.
    QQuickItem *shownPage() const;

    // The first item below the root view with this objectName.
    template <class T = QQuickItem>
    T *find(const QString &objectName) const
    {
        QQuickItem *root = m_app->rootItem();
        if (!root)
            return nullptr;
        if (root->objectName() == objectName)
            return qobject_cast<T *>(root);
        return root->findChild<T *>(objectName);
    }

private:
    QTemporaryDir m_dir;
    QQuickWindow m_window;
    platform::PlatformServices m_platform;
    FakeClock *m_clock = nullptr;
    std::unique_ptr<Application> m_app;
};

} // namespace kestrum::testing
