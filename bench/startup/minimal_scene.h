#pragma once

// The floor of the start-up measurements (bench_startup and
// scripts/measure-first-frame): one white rectangle filling the window, made
// by the given engine. Null when it could not be made.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace kestrum::bench {

inline std::unique_ptr<QObject> makeMinimalScene(QQmlEngine &engine, QQuickWindow &window)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { anchors.fill: parent; color: \"white\" }\n",
                      QUrl(QStringLiteral("qrc:/bench/Minimal.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item)
        return nullptr;
    item->setParentItem(window.contentItem());
    return root;
}

} // namespace kestrum::bench
