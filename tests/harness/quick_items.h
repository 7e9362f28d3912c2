#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace kestrum::core {
class Container;
}

namespace kestrum::testing {

// Every item below `root` in the visual tree called `objectName` (rows made
// by a Repeater or a ListView are not QObject children of the screen).
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName);

// Scrolls the flickable `page` so that `item`, when it lies inside it, stands
// a third of the way down, as a person scrolls to what they are about to click.
void scrollIntoView(QQuickItem *page, QQuickItem *item);

// Readies `engine` for the app's QML module over `container` (fonts, the
// module, the container's objects, the interface language) and `window` at
// the size screens are looked at, on white.
void prepareScene(core::Container &container, QQmlEngine &engine, QQuickWindow &window);

// Makes the scene written in `qml` (named `fileName` under qrc:/tests/) with
// its initial properties and puts it into `window`'s content; nothing, with
// the component's errors printed, when it does not load.
QQuickItem *createScene(QQmlEngine &engine, QQuickWindow &window, const QByteArray &qml, const QString &fileName,
                        const QVariantMap &initial = {});

} // namespace kestrum::testing
