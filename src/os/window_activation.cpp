#include "os/window_activation.h"

#include <QGuiApplication>
#include <QWindow>

namespace kestrum::platform {

void bringToFront(QWindow &window, const QString &activationToken)
{
    if (!window.isVisible())
        return;
    if (window.windowStates() & Qt::WindowMinimized)
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    // Qt's Wayland shell hands the compositor the token it finds here with
    // the next activation request.
    if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window.raise();
    window.requestActivate();
}

} // namespace kestrum::platform
