#include "quick_items.h"

#include <QQuickItem>

namespace kestrum::testing {

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == objectName)
            found << child;
        found << itemsNamed(child, objectName);
    }
    return found;
}

} // namespace kestrum::testing
