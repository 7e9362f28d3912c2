// The memory probe of the application: starts it as the host does, signs a
// person in (in-memory secret store), shows the desktop shell with its home
// destination and no web content for a few seconds, and prints its resident
// memory.

#include "resident_memory.h"

#include "app/app_entry.h"
#include "app/application.h"
#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "os/platform_services.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    kestrum::prepareProcess();
    QGuiApplication application(argc, argv);
    QTemporaryDir dir;
    QQuickWindow window;
    window.setMinimumSize(QSize(1366, 768));
    window.resize(1366, 768);
    window.show();

    kestrum::platform::PlatformServices services;
    services.add(std::make_unique<kestrum::platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
    services.add(std::make_unique<kestrum::testing::MemorySecretStore>());
    kestrum::Application app(window, services);
    QCoro::waitFor(app.start());

    auto &container = app.container();
    auto &auth = container.get<kestrum::CacheAuth>();
    auth.saveAuth(kestrum::testing::signInRecord(QStringLiteral("probe-token")));
    auth.saveOriginalWorkspace(kestrum::testing::workspaceRecord(QStringLiteral("org-probe"), QStringLiteral("Probe")),
                               false);
    container.get<kestrum::AppRoute>().navigateWithFade(kestrum::AppRoute::kHome);

    QTimer::singleShot(4000, &application, [&container] {
        const QString route = container.get<kestrum::AppRoute>().currentRoute();
        std::printf("shell_rss_kb=%ld shell_pss_kb=%ld route=%s\n", kestrum::bench::residentKb(),
                    kestrum::bench::proportionalKb(), qPrintable(route));
        if (qEnvironmentVariableIsSet("KESTRUM_MEMORY_DETAILS"))
            kestrum::bench::printLargestMappings(15);
        QGuiApplication::quit();
    });
    const int code = QGuiApplication::exec();
    app.finishPendingWork();
    return code;
}
