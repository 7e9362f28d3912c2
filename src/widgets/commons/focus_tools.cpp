#include "widgets/commons/focus_tools.h"

#include "widgets/commons/input_modality.h"

#include <QMetaMethod>
#include <QQuickItem>

#include <algorithm>

namespace kestrum {

FocusTools::FocusTools(QObject *parent)
    : QObject(parent)
{
    connect(&InputModality::instance(), &InputModality::keyboardInUseChanged, this, &FocusTools::keyboardInUseChanged);
}

bool FocusTools::keyboardInUse()
{
    return InputModality::instance().keyboardInUse();
}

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

namespace {

// The row `index` of a list view, a repeater or a container.
QQuickItem *rowAt(QObject *view, int index)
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

// The first row of `view` whose `property` passes `wanted`.
template <class Wanted>
QQuickItem *firstRow(QObject *view, const QString &property, Wanted wanted)
{
    if (!view)
        return nullptr;
    const QByteArray name = property.toUtf8();
    const int count = view->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *row = rowAt(view, i);
        if (row && wanted(row->property(name.constData())))
            return row;
    }
    return nullptr;
}

} // namespace

QQuickItem *FocusTools::rowWhere(QObject *view, const QString &property, const QVariant &value)
{
    return firstRow(view, property, [&value](const QVariant &held) { return held == value; });
}

QQuickItem *FocusTools::rowWith(QObject *view, const QString &property)
{
    return firstRow(view, property, [](const QVariant &held) { return held.isValid() && !held.isNull(); });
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
