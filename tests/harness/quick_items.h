#pragma once

#include <QList>
#include <QString>

class QQuickItem;

namespace kestrum::testing {

// Every item below `root` in the visual tree called `objectName` (rows made
// by a Repeater or a ListView are not QObject children of the screen).
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName);

// Scrolls the flickable `page` so that `item`, when it lies inside it, stands
// a third of the way down, as a person scrolls to what they are about to click.
void scrollIntoView(QQuickItem *page, QQuickItem *item);

} // namespace kestrum::testing
