// The yardstick of scripts/measure-first-frame: a minimal Qt Quick window
// (a fresh engine and one rectangle, as bench_startup's floor) at the
// program's window size, started as a program of its own. It logs its first
// frame the way the program logs its root view's ("first frame" in
// kestrum.startup) and runs on until it is ended.

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

Q_LOGGING_CATEGORY(lcStartup, "kestrum.startup")

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1366, 768);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"white\" }\n",
                      QUrl(QStringLiteral("qrc:/bench/Minimal.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item)
        return 1;
    item->setParentItem(window.contentItem());
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, item, [] { qCDebug(lcStartup) << "first frame"; },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    window.show();
    return QGuiApplication::exec();
}
