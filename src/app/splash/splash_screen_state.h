#pragma once

#include "app/splash/splash_screen_ui_model.h"
#include "core/notifier.h"

#include <QObject>
#include <QSizeF>

namespace kestrum {

// The start routing of the splash screen. Created with the screen, it waits
// at least 2400 ms (on the container's clock) while it loads the stored
// sign-in and workspace, then fades to "/join-workspace" (signed in, no
// workspace), "/home" (both) or "/sign-in"; while the stored sign-in sits in a
// locked keyring it waits until the person unlocks it or goes on signed
// out (the root view's keyring notice). When signed in it also starts the
// profile refresh without waiting for it. Destroyed with its screen, it does
// nothing more.
// The QML tools cannot follow a template base: they are shown the
// non-template one, which holds every signal and property QML reaches.
#ifdef Q_MOC_RUN
class SplashScreenState : public kestrum::core::NotifierBase {
#else
class SplashScreenState : public core::Notifier<SplashScreenUIModel> {
#endif
    Q_OBJECT
    // Registered for QML by the start module (start/start_types.h).
    Q_PROPERTY(kestrum::SplashScreenUIModel state READ state NOTIFY stateChanged)
    // The logo's packaged animation.
    Q_PROPERTY(QString logoPath READ logoPath CONSTANT)
public:
    static constexpr int kMinimumDurationMs = 2400;

    explicit SplashScreenState(QObject *parent = nullptr);
    // Tests: a state outside QML, started by hand.
    explicit SplashScreenState(core::Container &container, QObject *parent = nullptr);

    // Starts the routing (once).
    void start();

    // The logo: the animation's frame fitted to cover `screen`, at half size.
    Q_INVOKABLE static QSizeF logoSize(const QSizeF &screen);
    static QString logoPath();

Q_SIGNALS:
    // The route the splash went to.
    void routed(const QString &routeName);

protected:
    void started() override { start(); }

private:
    QCoro::Task<void> initRoute();

    bool m_started = false;
};

} // namespace kestrum
