#include "widgets/commons/covered_area_mask.h"

#include <QQuickItem>

namespace kestrum {

namespace {

// A handler that acts on presses (a TapHandler, a DragHandler, ...); a
// HoverHandler only watches.
bool holdsPressHandler(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickPointerHandler") && !child->inherits("QQuickHoverHandler")
            && child->property("enabled").toBool())
            return true;
    }
    return false;
}

// Whether `item` or one of its children takes the pointer at `scenePoint`.
bool takesPointer(const QQuickItem *item, QPointF scenePoint)
{
    if (!item->isVisible() || !item->isEnabled())
        return false;
    const bool inside = item->contains(item->mapFromScene(scenePoint));
    if (!inside && item->clip())
        return false;
    // The overlay of the popups fills the window while one is open; what
    // it shows decides.
    const bool overlay = item->inherits("QQuickOverlay");
    if (inside && !overlay && (item->acceptedMouseButtons() != Qt::NoButton || holdsPressHandler(item)))
        return true;
    const QList<QQuickItem *> children = item->childItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (takesPointer(*child, scenePoint))
            return true;
    }
    return false;
}

} // namespace

void CoveredAreaMask::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
}

bool CoveredAreaMask::contains(const QPointF &point) const
{
    if (!m_item || point.x() < 0 || point.y() < 0 || point.x() >= m_item->width() || point.y() >= m_item->height())
        return false;
    return !isCovered(m_item, m_item->mapToScene(point));
}

bool CoveredAreaMask::isCovered(const QQuickItem *item, QPointF scenePoint)
{
    // Above an item are its later siblings (or those of a higher z) and
    // those of each of its ancestors.
    for (const QQuickItem *below = item; below && below->parentItem(); below = below->parentItem()) {
        const QList<QQuickItem *> siblings = below->parentItem()->childItems();
        const qsizetype at = siblings.indexOf(const_cast<QQuickItem *>(below));
        for (qsizetype index = 0; index < siblings.size(); ++index) {
            const QQuickItem *sibling = siblings.at(index);
            if (sibling == below)
                continue;
            const bool above = sibling->z() > below->z() || (sibling->z() == below->z() && index > at);
            if (above && takesPointer(sibling, scenePoint))
                return true;
        }
    }
    return false;
}

} // namespace kestrum
