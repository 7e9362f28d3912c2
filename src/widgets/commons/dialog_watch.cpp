/*
 * Derives two values from the visible modal popups among an overlay's children: whether a dialog
 * is up, and how far down one reaches. A new overlay or a change in its children runs
 * watchChildren(), which connects the children and then calls refresh(). Changes in a child's
 * visibility, y or height, or in the host count, call refresh() directly.
 */
#include "widgets/commons/dialog_watch.h"

#include "widgets/commons/overlay_popup_rules.h"

#include <QQuickItem>

#include <algorithm>

namespace kestrum {

void DialogWatch::setOverlay(QQuickItem *overlay)
{
    if (m_overlay == overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    if (m_overlay)
        connect(m_overlay, &QQuickItem::childrenChanged, this, &DialogWatch::watchChildren);
    watchChildren();
    Q_EMIT overlayChanged();
}

void DialogWatch::setHostDialogs(int count)
{
    if (m_hostDialogs == count)
        return;
    m_hostDialogs = count;
    Q_EMIT hostDialogsChanged();
    refresh();
}

bool DialogWatch::showsModalPopup(const QQuickItem *overlay)
{
    if (!overlay)
        return false;
    for (const QQuickItem *child : overlay->childItems()) {
        if (!child->isVisible())
            continue;
        const QObject *popup = OverlayPopupRules::popupOf(child);
        if (popup && popup->property("modal").toBool())
            return true;
    }
    return false;
}

void DialogWatch::watchChildren()
{
    // A popup's item may stay in the overlay while it is closed: its
    // visibility tells.
    if (m_overlay) {
        for (QQuickItem *child : m_overlay->childItems()) {
            // This runs again whenever the children change; a unique connection keeps a child from
            // being connected twice.
            connect(child, &QQuickItem::visibleChanged, this, &DialogWatch::refresh, Qt::UniqueConnection);
            connect(child, &QQuickItem::yChanged, this, &DialogWatch::refresh, Qt::UniqueConnection);
            connect(child, &QQuickItem::heightChanged, this, &DialogWatch::refresh, Qt::UniqueConnection);
        }
    }
    refresh();
}

void DialogWatch::refresh()
{
    qreal bottom = 0;
    if (m_overlay) {
        for (const QQuickItem *child : m_overlay->childItems()) {
            const QObject *popup = child->isVisible() ? OverlayPopupRules::popupOf(child) : nullptr;
            if (!popup || !popup->property("modal").toBool())
                continue;
            const qreal edge = child->y() + child->height();
            // In an overlay 800 high, a dialog at y 200 and 300 high gives 500; an edge at 799 or
            // beyond counts as reaching the bottom and is left out.
            if (edge < m_overlay->height() - 1)
                bottom = std::max(bottom, edge);
        }
    }
    // qFuzzyCompare is relative and useless against 0, a usual value here, so both sides are
    // raised by 1.
    if (!qFuzzyCompare(bottom + 1, m_bottom + 1)) {
        m_bottom = bottom;
        Q_EMIT dialogBottomChanged();
    }
    const bool shown = m_hostDialogs > 0 || showsModalPopup(m_overlay);
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT dialogShownChanged();
}

} // namespace kestrum
