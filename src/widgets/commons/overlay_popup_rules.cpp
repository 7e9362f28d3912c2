#include "widgets/commons/overlay_popup_rules.h"

#include "widgets/commons/clickable_item.h"
#include "widgets/commons/dialog_top_edge.h"
#include "widgets/commons/focus_tools.h"

#include <QAccessible>
#include <QKeyEvent>

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace kestrum {


void OverlayPopupRules::setOverlay(QQuickItem *overlay)
{
    if (m_overlay == overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    if (m_window)
        m_window->removeEventFilter(this);
    m_overlay = overlay;
    m_window = overlay ? overlay->window() : nullptr;
    if (m_overlay) {
        connect(m_overlay, &QQuickItem::childrenChanged, this, &OverlayPopupRules::keepInside);
        keepInside();
    }
    if (m_window)
        m_window->installEventFilter(this);
    Q_EMIT overlayChanged();
}

QObject *OverlayPopupRules::popupOf(const QQuickItem *item)
{
    // A popup's item holds its background and content, which the popup
    // (or its style) made, so they are the popup's children.
    for (const QQuickItem *part : item->childItems()) {
        QObject *owner = part->parent();
        if (owner && owner->inherits("QQuickPopup"))
            return owner;
    }
    return nullptr;
}

void OverlayPopupRules::keepInside()
{
    if (!m_overlay)
        return;
    for (QQuickItem *child : m_overlay->childItems()) {
        QObject *popup = popupOf(child);
        // No margins (below 0) lets a popup run past the window's edges;
        // 0 holds it inside.
        if (popup && !popup->inherits("QQuickToolTip") && popup->property("margins").toReal() < 0)
            popup->setProperty("margins", 0);
        if (popup) {
            holdTopEdge(popup, child);
            takeKeyboard(popup);
        }
    }
}

void OverlayPopupRules::holdTopEdge(QObject *popup, QQuickItem *item)
{
    if (popup->property("modal").toBool() && !popup->findChild<DialogTopEdge *>(QString(), Qt::FindDirectChildrenOnly))
        DialogTopEdge::hold(popup, item);
}

void OverlayPopupRules::takeKeyboard(QObject *popup)
{
    // A dialog: modal and dimming what lies behind. A modal dropdown that
    // leaves the rest undimmed (a field's list of choices) keeps the keys
    // in its field. The popup's item is put into the overlay before the
    // popup looks at whether it wants the keyboard, so set here it is
    // given it as it opens.
    if (popup->property("modal").toBool() && popup->property("dim").toBool() && !popup->property("focus").toBool())
        popup->setProperty("focus", true);
}

void OverlayPopupRules::hideTooltips()
{
    if (!m_overlay)
        return;
    for (const QQuickItem *child : m_overlay->childItems()) {
        if (!child->isVisible())
            continue;
        QObject *popup = popupOf(child);
        if (popup && popup->inherits("QQuickToolTip"))
            QMetaObject::invokeMethod(popup, "close");
    }
}

namespace {

bool isMenuEntry(QQuickItem *item)
{
    if (!qobject_cast<ClickableItem *>(item) || !item->isVisible() || !item->isEnabled())
        return false;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    return node && node->role() == QAccessible::MenuItem;
}

} // namespace

bool OverlayPopupRules::stepInMenu(bool forward)
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (!focused || !FocusTools::inPopup(focused) || !isMenuEntry(focused))
        return false;
    // The popup's own item: the one the overlay holds.
    QQuickItem *popup = focused;
    while (popup->parentItem() && popup->parentItem() != m_overlay)
        popup = popup->parentItem();
    // Tab's order inside a popup goes round it; the next entry of the
    // menu along it, past its other stops (a switch, a field).
    QQuickItem *next = focused;
    for (int step = 0; step < 500; ++step) {
        next = next->nextItemInFocusChain(forward);
        if (!next || next == focused)
            return true;
        if (popup->isAncestorOf(next) && isMenuEntry(next)) {
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool OverlayPopupRules::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier
            && stepInMenu(key->key() == Qt::Key_Down))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        hideTooltips();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrum
