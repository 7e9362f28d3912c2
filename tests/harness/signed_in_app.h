#pragma once

#include "harness/locale_scope.h"
#include "harness/standin_fixture.h"
#include "harness/test_app.h"

#include <QPoint>
#include <Qt>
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
        // The interface language from the start (none: the app's own). The
        // language from before comes back when the app ends, however it was
        // switched meanwhile.
        QString locale;
        // Who is signed in: one of the stand-in's seeded people.
        QString token = QStringLiteral("standin-access-minji");
        QString email = QStringLiteral("minji.kim@kestrum-labs.example");
        // The id the stored sign-in gives the user (the stand-in's own id
        // of the person where a screen tells their own things apart).
        QString userId = QStringLiteral("user-1");
        // Registers platform doubles before the app starts.
        std::function<void(platform::PlatformServices &)> platform;
        // Installs state doubles (Container::overrideWith) before the app
        // starts.
        std::function<void(core::Container &)> container;
        // The person agreed to analytics before this run.
        bool analyticsConsent = false;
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
    // its "text" (empty without one), a click at its centre once it is
    // visible, enabled and in view (clickItem / clickNamed: false when there
    // is nothing to click), and a wait of up to ten seconds for it to show.
    QQuickItem *find(const QString &name);
    QString textOf(const QString &name);
    bool click(QQuickItem *item, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton);
    bool click(const QString &name);
    bool doubleClick(QQuickItem *item);
    bool waitFor(const QString &name);

    // Switches the interface language; the one from before the app comes
    // back when it ends.
    void setLocale(const QString &locale);

    // Opens a destination of the desktop shell as a person does: once the
    // shell has settled, a click on its sidebar entry (`key`: "chat",
    // "canvas", "drive", "agents", "settings", ...); then, when `page` is
    // named, waits until it shows and the shell's content has ended its
    // transition. False when the entry or the page did not show in time.
    bool openDestination(const QString &key, const QString &page = {});

private:
    StandinFixture m_standin;
    TestApp m_app;
    StandinEnvScope m_scope;
    LocaleScope m_language;
};

// The centre of `item` in its window; off the window (and a warning) for a
// missing item, so that the test fails on its checks rather than crashes.
QPoint centreOf(QQuickItem *item);

} // namespace kestrum::testing
