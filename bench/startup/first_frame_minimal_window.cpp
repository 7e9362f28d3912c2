// The yardstick of scripts/measure-first-frame: a minimal Qt Quick window
// (a fresh engine and one rectangle, bench_startup's floor) at the
// program's window size, started as a program of its own. It logs its first
// frame the way the program logs its root view's ("first frame" in
// kestrum.startup) and runs on until it is ended.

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
    const std::unique_ptr<QObject> root = kestrum::bench::makeMinimalScene(engine, window);
    if (!root)
        return 1;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, root.get(), [] { qCDebug(lcStartup) << "first frame"; },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    window.show();
    return QGuiApplication::exec();
}
