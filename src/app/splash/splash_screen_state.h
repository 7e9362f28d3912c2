#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QSizeF>
#include <qqmlintegration.h>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

namespace core {
class Container;
}

// The start routing of the splash screen. Created with the screen, it waits
// at least 2400 ms (on the container's clock) while it loads the stored
// sign-in and workspace, then fades to "/join-workspace" (signed in, no
// workspace), "/home" (both) or "/sign-in"; while the stored sign-in sits in a
// locked keyring it waits until the person unlocks it or goes on signed
// out (the root view's keyring notice). When signed in it also starts the
// profile refresh without waiting for it. Destroyed with its screen, it does
// nothing more.
class SplashScreenState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    static constexpr int kMinimumDurationMs = 2400;

    explicit SplashScreenState(QObject *parent = nullptr);
    // Tests: a state outside QML, started by hand.
    explicit SplashScreenState(core::Container &container, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    // Starts the routing (once).
    void start();

    // The logo: the animation's frame fitted to cover `screen`, at half size.
    Q_INVOKABLE static QSizeF logoSize(const QSizeF &screen);

Q_SIGNALS:
    // The route the splash went to.
    void routed(const QString &routeName);

private:
    QCoro::Task<void> initRoute();

    core::Container *m_container = nullptr;
    bool m_started = false;
};

} // namespace kestrum
