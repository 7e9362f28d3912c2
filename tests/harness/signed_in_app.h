#pragma once

#include "harness/standin_fixture.h"
#include "harness/test_app.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QQuickItem;

namespace kestrum::testing {

// The whole app against the stand-in, signed in as Minji in her own
// workspace ("Kestrum Labs") unless told another, and on its way to the home
// destination: the start of the tests that drive the shell through its root
// view.
class SignedInApp {
public:
    struct Options {
        // The layout, and the window's size (none: the layout's frame,
        // 1366 x 768 or 390 x 844).
        DeviceType deviceType = DeviceType::Desktop;
        std::optional<QSize> size;
        QString workspace = QStringLiteral("org_01HX40A1KL");
        QString workspaceName = QStringLiteral("Kestrum Labs");
        // The interface language from the start (none: the app's own).
        QString locale;
        // Who is signed in: one of the stand-in's seeded people.
        QString token = QStringLiteral("standin-access-minji");
        QString email = QStringLiteral("minji.kim@kestrum-labs.example");
        // Registers platform doubles before the app starts.
        std::function<void(platform::PlatformServices &)> platform;
    };

    SignedInApp() : SignedInApp(Options{}) {}
    explicit SignedInApp(Options options);
    SignedInApp(const SignedInApp &) = delete;
    SignedInApp &operator=(const SignedInApp &) = delete;

    TestApp &app() { return m_app; }
    core::Container &container() { return m_app.container(); }
    QQuickWindow &window() { return m_app.window(); }
    FakeClock &clock() { return m_app.clock(); }
    standin::Server &standin() { return m_standin.server(); }

    // What a person sees and touches: the first visible item called `name`,
    // its "text" (empty without one), a click at its centre once the window
    // has drawn (false when there is nothing to click; by name, the item is
    // looked for in the frame just drawn), and a wait of up to ten seconds
    // for it to show.
    QQuickItem *find(const QString &name);
    QString textOf(const QString &name);
    bool click(QQuickItem *item);
    bool click(const QString &name);
    bool waitFor(const QString &name);

private:
    StandinFixture m_standin;
    TestApp m_app;
    StandinEnvScope m_scope;
};

// The centre of `item` in its window; off the window (and a warning) for a
// missing item, so that the test fails on its checks rather than crashes.
QPoint centreOf(QQuickItem *item);

} // namespace kestrum::testing
