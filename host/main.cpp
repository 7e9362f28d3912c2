#include "main_window.h"
#include "platform_plugins.h"

#include "app/app_entry.h"
#include "app/window_frame.h"
#include "os/linux_shared_content_intake.h"
#include "os/platform_services.h"
#include "os/scheme_handler_entry.h"
#include "os/window_activation.h"
#include "start/start_module.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    kestrum::prepareProcess();
    preferDesktopFileChooser();

    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kestrum"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrum"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kestrum"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // The window belongs to the installed desktop entry (its application id
    // on Wayland; on X11 the entry's StartupWMClass names the class
    // "Kestrum", from the application name).
    QGuiApplication::setDesktopFileName(kestrum::platform::kApplicationId);

    // One instance per user: a second launch hands its files and addresses
    // to the running one, says so on its terminal and ends; the running
    // window comes to the front.
    using kestrum::platform::LinuxSharedContentIntake;
    auto intake = std::make_unique<LinuxSharedContentIntake>(
        LinuxSharedContentIntake::defaultSocketName(), QGuiApplication::arguments().mid(1), QDir::currentPath());
    if (intake->claim() == LinuxSharedContentIntake::Role::Forwarded)
        return 0;

    // The layout decides the window's size, so it is decided first. The
    // window shows once its root view exists (appMain).
    MainWindow window(kestrum::WindowFrame::of(kestrum::decideDeviceType()));
    // The window shows the application's icon (to the window list and the
    // title bar) from right after its first frame: drawn from its SVG, the
    // icon loads the SVG icon engine and library, which that frame does
    // without.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/app/svg/varnhold_icon.svg"))); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    LinuxSharedContentIntake *handOvers = intake.get();
    QObject::connect(intake.get(), &LinuxSharedContentIntake::activationRequested, &window, [&window, handOvers] {
        kestrum::platform::bringToFront(window, handOvers->takeActivationToken());
    });

    kestrum::platform::PlatformServices services;
    registerPlatformPlugins(services, std::move(intake));

    return kestrum::appMain(window, services, kestrum::start::rootView());
}
