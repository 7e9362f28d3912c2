#include "widgets/commons/focus_tools.h"

#include "widgets/commons/accessible_enabled_state.h"
#include "widgets/commons/input_modality.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kestrum {

FocusTools::FocusTools(QObject *parent)
    : QObject(parent)
{
    connect(&InputModality::instance(), &InputModality::keyboardInUseChanged, this, &FocusTools::keyboardInUseChanged);
    // Every control that draws its focus ring asks here first: from then on
    // a screen reader hears which of them are disabled.
    installAccessibleEnabledState();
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

QQuickItem *FocusTools::focusRow(QObject *view, int index, int step)
{
    if (!view || step == 0)
        return nullptr;
    // ListView.Contain: the least scroll that shows the row whole.
    const QMetaObject *type = view->metaObject();
    const int modes = type->indexOfEnumerator("PositionMode");
    const int contain = modes >= 0 ? type->enumerator(modes).keyToValue("Contain") : -1;
    if (contain < 0)
        return nullptr;
    const int count = view->property("count").toInt();
    for (int i = index; i >= 0 && i < count; i += step) {
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, contain));
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
        if (row && row->isEnabled()) {
            row->forceActiveFocus(Qt::TabFocusReason);
            return row;
        }
    }
    return nullptr;
}

QQuickItem *FocusTools::focusPart(QQuickItem *row, int step)
{
    if (!row || step == 0)
        return nullptr;
    const QQmlListReference list(row, "parts");
    QList<QQuickItem *> parts;
    for (qsizetype i = 0; i < list.count(); ++i)
        if (auto *part = qobject_cast<QQuickItem *>(list.at(i)))
            parts.append(part);
    QQuickItem *held = row->window() ? row->window()->activeFocusItem() : nullptr;
    const qsizetype at = std::max<qsizetype>(0, parts.indexOf(held));
    for (qsizetype i = at + step; i >= 0 && i < parts.size(); i += step) {
        QQuickItem *part = parts.at(i);
        if (!part->isVisible() || !part->isEnabled())
            continue;
        // A row does not take the keyboard back from a button on it while
        // the button still holds the focus.
        if (held)
            held->setFocus(false);
        part->forceActiveFocus(Qt::TabFocusReason);
        return part;
    }
    return nullptr;
}

namespace {

// Scrolls each Flickable around `item` (a list in a page, the page around
// it) the least that shows the item whole, from the nearest outwards. An
// item larger than a view shows its top (or left edge) first; with
// `largeStays`, one larger than the view that shows in part already stays.
void bringIntoView(QQuickItem *item, bool largeStays)
{
    for (QQuickItem *flickable = item->parentItem(); flickable; flickable = flickable->parentItem()) {
        if (!flickable->inherits("QQuickFlickable"))
            continue;
        auto *content = flickable->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QPointF corner = item->mapToItem(content, QPointF(0, 0));
        // Along each way the flickable scrolls: down a list, along a row of tools.
        const auto bring = [&](const char *position, qreal start, qreal length, qreal view) {
            const qreal shown = flickable->property(position).toReal();
            if (largeStays && length > view && start < shown + view && start + length > shown)
                return;
            if (start < shown)
                flickable->setProperty(position, start);
            else if (start + length > shown + view)
                flickable->setProperty(position, std::min(start, start + length - view));
        };
        bring("contentY", corner.y(), item->height(), flickable->height());
        if (flickable->property("contentWidth").toReal() > flickable->width())
            bring("contentX", corner.x(), item->width(), flickable->width());
    }
}

} // namespace

void FocusTools::scrollIntoView(QQuickItem *item)
{
    if (item)
        bringIntoView(item, false);
}

bool FocusTools::scrollByKey(QQuickItem *flickable, int key, int modifiers)
{
    if (!flickable || !flickable->inherits("QQuickFlickable"))
        return false;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    constexpr qreal kLine = 40;
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const char *position = across ? "contentX" : "contentY";
    const qreal view = across ? flickable->width() : flickable->height();
    const qreal origin = flickable->property(across ? "originX" : "originY").toReal();
    const qreal length = flickable->property(across ? "contentWidth" : "contentHeight").toReal();
    if (length <= view)
        return false;
    const qreal shown = flickable->property(position).toReal();
    qreal to = shown;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left: to = shown - kLine; break;
    case Qt::Key_Down:
    case Qt::Key_Right: to = shown + kLine; break;
    case Qt::Key_PageUp: to = shown - std::max(kLine, view - kLine); break;
    case Qt::Key_PageDown: to = shown + std::max(kLine, view - kLine); break;
    case Qt::Key_Home: to = origin; break;
    case Qt::Key_End: to = origin + length - view; break;
    default: return false;
    }
    flickable->setProperty(position, std::clamp(to, origin, origin + length - view));
    return true;
}

namespace {

// The first stop of Tab in `item`; past text fields when `pastFields`.
QQuickItem *firstStop(QQuickItem *item, bool pastFields = false)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    if (item->activeFocusOnTab() && !(pastFields && (item->flags() & QQuickItem::ItemAcceptsInputMethod)))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *stop = firstStop(child, pastFields))
            return stop;
    }
    return nullptr;
}

} // namespace

QQuickItem *FocusTools::takeOverFromHidden(QQuickItem *item, int reason)
{
    if (!item || !item->window())
        return nullptr;
    // The window itself holds it once the popup that held it went (its
    // action showed the tab): that is no place either.
    QQuickItem *focused = item->window()->activeFocusItem();
    if (focused && focused->isVisible() && focused != item->window()->contentItem())
        return nullptr;
    // Never a text field: a tab shown by a tap would open the on-screen
    // keyboard, and a search field that takes the keyboard changes its bar.
    QQuickItem *stop = firstStop(item, true);
    if (stop)
        stop->forceActiveFocus(Qt::FocusReason(reason));
    return stop;
}

namespace {

// `item` lies in a popup that is open and not on its way out.
bool inOpenPopup(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return up->parent() && up->parent()->property("opened").toBool();
    }
    return false;
}

// A popup of the window is open or coming in (its enter transition under
// way), not going: a sheet opened as a page came in takes the keyboard once
// it has come in itself.
bool popupComingOrOpen(const QQuickWindow *window)
{
    if (!window || !window->contentItem())
        return false;
    for (const QQuickItem *layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem *item : layer->childItems()) {
            const QObject *popup = item->inherits("QQuickPopupItem") ? item->parent() : nullptr;
            if (!popup || !item->isVisible() || !popup->property("modal").toBool())
                continue;
            if (popup->property("opened").toBool())
                return true;
            const auto *exit = popup->property("exit").value<QObject *>();
            if (!(exit && exit->property("running").toBool()))
                return true;
        }
    }
    return false;
}

} // namespace

QQuickItem *FocusTools::landOn(QQuickItem *page, int reason)
{
    if (!page || !page->window())
        return nullptr;
    // A stop of the page holds it already, or a sheet over the page does;
    // the page itself, which the stack gives it to, is no stop, and a sheet
    // closing as the page came in holds it no longer.
    QQuickItem *focused = page->window()->activeFocusItem();
    if (focused && focused != page && holds(page, focused) && isKeyboardPlace(focused))
        return nullptr;
    if ((focused && inOpenPopup(focused)) || popupComingOrOpen(page->window()))
        return nullptr;
    // Past text fields, as a tab shown does: a page come in by a tap would
    // open the on-screen keyboard.
    QQuickItem *stop = firstStop(page, true);
    if (stop)
        stop->forceActiveFocus(Qt::FocusReason(reason));
    return stop;
}

QQuickItem *FocusTools::landOnArrival(QQuickItem *page, int reason)
{
    if (!page || !page->window() || page->window()->activeFocusItem() != page)
        return nullptr;
    return landOn(page, reason);
}

QQuickItem *FocusTools::enter(QQuickItem *scope, int reason)
{
    if (!scope)
        return nullptr;
    QQuickItem *focused = scope->window() ? scope->window()->activeFocusItem() : nullptr;
    if (focused && focused != scope && scope->isAncestorOf(focused) && focused->isVisible() && isKeyboardPlace(focused))
        return focused;
    QQuickItem *stop = firstStop(scope, true);
    QQuickItem *taker = stop ? stop : scope;
    taker->forceActiveFocus(Qt::FocusReason(reason));
    return taker;
}

QQuickItem *FocusTools::handBack(QQuickItem *opener, QQuickItem *fallback, int reason)
{
    QQuickItem *taker = opener && opener->isVisible() ? opener : fallback;
    if (taker)
        taker->forceActiveFocus(Qt::FocusReason(reason));
    return taker;
}


QQuickItem *FocusTools::focusInto(QQuickItem *item, int reason)
{
    QQuickItem *stop = firstStop(item);
    if (stop)
        stop->forceActiveFocus(Qt::FocusReason(reason));
    return stop;
}

bool FocusTools::inPopup(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

bool FocusTools::isKeyboardPlace(const QQuickItem *item)
{
    if (!item)
        return false;
    return item->activeFocusOnTab() || (item->flags() & QQuickItem::ItemAcceptsInputMethod) || inPopup(item);
}

void FocusKeeper::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_watch)
        disconnect(m_watch);
    m_window = window;
    m_held.clear();
    m_current = window ? window->activeFocusItem() : nullptr;
    if (window)
        m_watch = connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::focusMoved);
    emit windowChanged();
}

bool FocusKeeper::shown(const QQuickItem *item) const
{
    return item && item->window() == m_window && item->isVisible() && item->isEnabled();
}

bool FocusKeeper::leaving(const QQuickItem *item) const
{
    if (!shown(item))
        return true;
    // A popup on its way out (its exit transition) is leaving already.
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return up->parent() && !up->parent()->property("opened").toBool();
    }
    return false;
}

void FocusKeeper::focusMoved()
{
    if (!m_window)
        return;
    QQuickItem *now = m_window->activeFocusItem();
    QPointer<QQuickItem> before = m_current;
    m_current = now;
    if (FocusTools::isKeyboardPlace(now)) {
        // Whatever kind of control took the keyboard comes into view.
        bringIntoView(now, true);
        stopWatching();
        m_held.removeAll(QPointer<QQuickItem>(now));
        m_held.removeAll(QPointer<QQuickItem>());
        m_held.append(now);
        while (m_held.size() > kKept)
            m_held.removeFirst();
        return;
    }
    // The keyboard fell beside the controls. Looked at once the closing
    // view has given it back itself, if it does.
    if (m_fellFrom || m_pending)
        return;
    m_fellFrom = before;
    m_pending = true;
    QTimer::singleShot(0, this, &FocusKeeper::lookAtFall);
}

void FocusKeeper::lookAtFall()
{
    m_pending = false;
    if (!m_window || FocusTools::isKeyboardPlace(m_window->activeFocusItem())) {
        stopWatching();
        return;
    }
    if (leaving(m_fellFrom)) {
        giveBack();
        return;
    }
    // Still shown: taken off a control on purpose, or what held it leaves
    // a moment later (a page sliding away hides once it has left).
    if (!m_fallWatch)
        m_fallWatch = connect(m_fellFrom, &QQuickItem::visibleChanged, this, &FocusKeeper::lookAtFall);
}

void FocusKeeper::stopWatching()
{
    if (m_fallWatch)
        disconnect(m_fallWatch);
    m_fellFrom = nullptr;
}

void FocusKeeper::giveBack()
{
    stopWatching();
    // Back to what lies inside where the keyboard fell: a page that came
    // in over its opener keeps the keyboard for itself.
    QQuickItem *fellTo = !m_window ? nullptr : m_window->activeFocusItem() ? m_window->activeFocusItem() : m_window->contentItem();
    for (qsizetype i = m_held.size() - 1; i >= 0; --i) {
        QQuickItem *item = m_held.at(i);
        if (shown(item) && !leaving(item) && FocusTools::holds(fellTo, item)) {
            item->forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace kestrum
