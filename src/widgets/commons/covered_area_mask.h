#pragma once

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <qqmlintegration.h>

class QQuickItem;

namespace kestrum {

// The part of an item that nothing drawn above it takes the pointer in:
// no open popup, menu or dialog, no layer with a barrier. Given as the
// item's containment mask (with `clip` on, so that the item's children are
// held to it too), a press, a release, a wheel turn or a hover over a
// popup never reaches the item's subtree. Qt stops an event at the item
// that accepts it, but hands it on to the pointer handlers (TapHandler)
// of every item under it, so without the mask a click on a popup's button
// also taps whatever lies under the button.
//
// What takes the pointer: a visible, enabled item drawn above the masked
// one that accepts mouse buttons (a MouseArea, a popup, the barrier of a
// modal popup) or holds a pointer handler other than a HoverHandler. The
// popup overlay itself does not count, only what it shows: a modeless
// popup leaves the window around it free.
class CoveredAreaMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
public:
    using QObject::QObject;

    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);

    // `point` in the item's coordinates: inside it and not covered.
    Q_INVOKABLE bool contains(const QPointF &point) const;

    // Whether anything drawn above `item` takes the pointer at the scene
    // point `scenePoint`.
    static bool isCovered(const QQuickItem *item, QPointF scenePoint);

Q_SIGNALS:
    void itemChanged();

private:
    QPointer<QQuickItem> m_item;
};

} // namespace kestrum
