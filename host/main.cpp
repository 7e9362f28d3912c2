#include "main_window.h"
#include "platform_plugins.h"

#include "app/app_entry.h"
#include "platform/platform_services.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    kestrum::prepareProcess();

    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kestrum"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrum"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kestrum"));
    QGuiApplication::setQuitOnLastWindowClosed(true);

    MainWindow window;
    window.show();

    kestrum::platform::PlatformServices services;
    registerPlatformPlugins(services);

    return kestrum::appMain(window, services);
}
