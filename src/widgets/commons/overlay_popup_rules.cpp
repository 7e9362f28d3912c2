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
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_overlay = overlay;
    m_window = overlay ? overlay->window() : nullptr;
    if (m_overlay) {
        connect(m_overlay, &QQuickItem::childrenChanged, this, &OverlayPopupRules::keepInside);
        keepInside();
    }
    if (m_window) {
        m_window->installEventFilter(this);
        // Looked at once the focus change is over (a closing menu gives
        // the keyboard back before the dialog it opened takes it).
        connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &OverlayPopupRules::handOnKeyboard,
                Qt::QueuedConnection);
    }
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
    // Once open, it is looked at again: a menu that closed as it opened
    // (the one it was chosen from) may have given the keyboard back behind it.
    if (popup->property("modal").toBool() && popup->property("dim").toBool() && !m_watched.contains(popup)) {
        m_watched.insert(popup);
        connect(popup, &QObject::destroyed, this, [this, popup] { m_watched.remove(popup); });
        const int opened = popup->metaObject()->indexOfSignal("opened()");
        if (opened >= 0)
            connect(popup, popup->metaObject()->method(opened), this,
                    metaObject()->method(metaObject()->indexOfSlot("handOnKeyboard()")), Qt::QueuedConnection);
    }
}

namespace {

// A pressable read as a menu's entry: what our own menus are made of.
bool isMenuEntry(QQuickItem *item)
{
    if (!qobject_cast<ClickableItem *>(item) || !item->isVisible() || !item->isEnabled())
        return false;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    return node && node->role() == QAccessible::MenuItem;
}

// The first entry of a Qt Quick Controls menu that can be chosen, its index
// beside it; none (-1) for another popup or a menu with none.
std::pair<QQuickItem *, int> firstMenuEntry(QObject *popup)
{
    if (!popup->inherits("QQuickMenu"))
        return {nullptr, -1};
    const int count = popup->property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(popup, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, index));
        if (entry && entry->isVisible() && entry->isEnabled() && entry->inherits("QQuickMenuItem"))
            return {entry, index};
    }
    return {nullptr, -1};
}

} // namespace

void OverlayPopupRules::handOnKeyboard()
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    if (!focused || !m_overlay)
        return;
    // Behind an open dialog, where nothing takes the keys: back into the
    // topmost one.
    if (!FocusTools::inPopup(focused)) {
        // The window's own dialogs (DialogHost's layer) stand over every popup.
        for (const QQuickItem *up = focused; up; up = up->parentItem()) {
            if (up->objectName() == QLatin1String("dialogLayer"))
                return;
        }
        // One of them shows while what lies behind took the keyboard back
        // (a page's list as the press that opened it ended): back into the
        // topmost, on the control it had.
        for (QQuickItem *child : m_overlay->childItems()) {
            QObject *popup = child->isVisible() ? popupOf(child) : nullptr;
            auto *layer = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
            if (!layer || layer->objectName() != QLatin1String("dialogLayer"))
                continue;
            QQuickItem *dialog = nullptr;
            for (QQuickItem *each : layer->childItems()) {
                if (each->objectName() == QLatin1String("dialog") && each->isVisible() && (!dialog || each->z() >= dialog->z()))
                    dialog = each;
            }
            if (dialog) {
                dialog->forceActiveFocus(Qt::PopupFocusReason);
                return;
            }
        }
        QQuickItem *top = nullptr;
        for (QQuickItem *child : m_overlay->childItems()) {
            QObject *popup = child->isVisible() ? popupOf(child) : nullptr;
            if (popup && popup->property("modal").toBool() && popup->property("dim").toBool()
                && popup->property("opened").toBool() && (!top || child->z() >= top->z()))
                top = child;
        }
        if (top && !FocusTools::focusInto(top, Qt::PopupFocusReason))
            top->forceActiveFocus(Qt::PopupFocusReason);
        return;
    }
    // The popup's own item: the one the overlay holds.
    QQuickItem *item = focused;
    while (item->parentItem() && item->parentItem() != m_overlay)
        item = item->parentItem();
    QObject *popup = item->parentItem() == m_overlay ? popupOf(item) : nullptr;
    if (!popup || !item->inherits("QQuickPopupItem") || !item->isVisible())
        return;
    // The keyboard is on the popup's own item, which only holds its
    // controls: a menu's arrows have no start there, so its first entry
    // takes it; and without a name of its own a screen reader reads
    // nothing there, so its first stop takes it. What a view gave it to
    // inside (a field, a chosen row) keeps it.
    if (focused != item)
        return;
    if (const auto [entry, index] = firstMenuEntry(popup); entry) {
        popup->setProperty("currentIndex", index);
        entry->forceActiveFocus(Qt::TabFocusReason);
        return;
    }
    // Our own menus (a popup that dims nothing, its entries pressables
    // read as menu items) open on their first entry too, named or not.
    if (!popup->property("dim").toBool()) {
        QQuickItem *next = item;
        for (int step = 0; step < 500; ++step) {
            next = next->nextItemInFocusChain(true);
            if (!next || next == item)
                break;
            if (item->isAncestorOf(next) && isMenuEntry(next)) {
                next->forceActiveFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    const QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    if (node && !node->text(QAccessible::Name).trimmed().isEmpty())
        return;
    FocusTools::focusInto(item, Qt::TabFocusReason);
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
