#include "widgets/commons/focus_tools.h"

#include <QMetaMethod>
#include <QQuickItem>

#include <algorithm>

namespace kestrum {

bool FocusTools::isAncestorOf(const QQuickItem *ancestor, const QQuickItem *item)
{
    if (!ancestor || !item)
        return false;
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

bool FocusTools::holds(const QQuickItem *container, const QQuickItem *item)
{
    return container && (item == container || isAncestorOf(container, item));
}

QQuickItem *FocusTools::rowAt(QObject *view, int index)
{
    // A list view's rows by index; `itemAt(x, y)` is another thing there.
    const QMetaObject *meta = view->metaObject();
    const char *method = meta->indexOfMethod("itemAtIndex(int)") >= 0 ? "itemAtIndex"
        : meta->indexOfMethod("itemAt(int)") >= 0                    ? "itemAt"
                                                                     : nullptr;
    QQuickItem *row = nullptr;
    if (method)
        QMetaObject::invokeMethod(view, method, Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

QQuickItem *FocusTools::rowWhere(QObject *view, const QString &property, const QVariant &value)
{
    if (!view)
        return nullptr;
    const QByteArray name = property.toUtf8();
    const int count = view->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *row = rowAt(view, i);
        if (row && row->property(name.constData()) == value)
            return row;
    }
    return nullptr;
}

QQuickItem *FocusTools::rowWith(QObject *view, const QString &property)
{
    if (!view)
        return nullptr;
    const QByteArray name = property.toUtf8();
    const int count = view->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *row = rowAt(view, i);
        if (!row)
            continue;
        const QVariant held = row->property(name.constData());
        if (held.isValid() && !held.isNull())
            return row;
    }
    return nullptr;
}

void FocusTools::scrollIntoView(QQuickItem *item)
{
    if (!item)
        return;
    QQuickItem *flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (!flickable)
        return;
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return;
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal shown = flickable->property("contentY").toReal();
    const qreal height = flickable->height();
    if (top < shown)
        flickable->setProperty("contentY", top);
    else if (top + item->height() > shown + height)
        flickable->setProperty("contentY", std::min(top, top + item->height() - height));
}

QQuickItem *FocusTools::handBack(QQuickItem *opener, QQuickItem *fallback, int reason)
{
    QQuickItem *taker = opener && opener->isVisible() ? opener : fallback;
    if (taker)
        taker->forceActiveFocus(Qt::FocusReason(reason));
    return taker;
}

} // namespace kestrum
