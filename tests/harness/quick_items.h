#pragma once

#include <QList>
#include <QString>

class QQuickItem;

namespace kestrum::testing {

// Every item below `root` in the visual tree called `objectName` (rows made
// by a Repeater or a ListView are not QObject children of the screen).
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName);

} // namespace kestrum::testing
