// The yardsticks of scripts/measure-first-frame: a minimal Qt Quick window
// (a fresh engine and one rectangle, bench_startup's floor) at the
// program's window size, started as a program of its own; with
// `--logo FILE`, the rectangle holds the splash screen's logo animation as
// the splash shows it. It logs its first frame the way the program logs its
// root view's ("first frame" in kestrum.startup) and runs on until it is
// ended.

#include "minimal_scene.h"

#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStartup, "kestrum.startup")

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1366, 768);
    QQmlEngine engine;
    const QStringList arguments = application.arguments();
    const qsizetype logo = arguments.indexOf(QLatin1String("--logo"));
    const std::unique_ptr<QObject> root = logo > 0 && logo + 1 < arguments.size()
        ? kestrum::bench::makeLogoScene(engine, window, arguments.at(logo + 1))
        : kestrum::bench::makeMinimalScene(engine, window);
    if (!root)
        return 1;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, root.get(), [] { qCDebug(lcStartup) << "first frame"; },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    window.show();
    return QGuiApplication::exec();
}
