#include "widgets/handheld/back_steps.h"

#include "app/device_type_detector.h"
#include "widgets/commons/overlay_popup_rules.h"
#include "widgets/handheld/handheld_controls.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace kestrum {

namespace {

QList<QPointer<BackStep>> &allSteps()
{
    static QList<QPointer<BackStep>> steps;
    return steps;
}

// A popup's close policy that lets Escape close it (Qt's CloseOnEscape).
constexpr int kCloseOnEscape = 0x10;

// The popup a child of the overlay shows: the popup's own item is its child.
QObject *popupOf(QQuickItem *item)
{
    QObject *owner = item->parent();
    return owner && owner->inherits("QQuickPopup") ? owner : OverlayPopupRules::popupOf(item);
}

} // namespace

BackStep::BackStep(QObject *parent)
    : QObject(parent)
{
}

BackStep::~BackStep()
{
    allSteps().removeAll(this);
}

void BackStep::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

QQuickItem *BackStep::item() const
{
    for (QObject *owner = parent(); owner; owner = owner->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(owner))
            return item;
    }
    return nullptr;
}

void BackStep::componentComplete()
{
    allSteps().append(this);
}

QList<BackStep *> BackStep::steps()
{
    QList<BackStep *> living;
    for (const QPointer<BackStep> &step : std::as_const(allSteps())) {
        if (step)
            living.append(step);
    }
    return living;
}

void HandheldBackKeys::setOverlay(QQuickItem *overlay)
{
    if (m_overlay == overlay)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_overlay = overlay;
    m_window = overlay ? overlay->window() : nullptr;
    if (m_window)
        m_window->installEventFilter(this);
    Q_EMIT overlayChanged();
}

QQuickItem *HandheldBackKeys::topPopupItem() const
{
    if (!m_overlay)
        return nullptr;
    const QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    QQuickItem *top = nullptr;
    QQuickItem *withFocus = nullptr;
    for (QQuickItem *child : m_overlay->childItems()) {
        if (!child->isVisible())
            continue;
        QObject *popup = popupOf(child);
        if (!popup)
            continue;
        if (focused && (child == focused || child->isAncestorOf(focused)))
            withFocus = child;
        // Of equal z the later stands higher.
        if (popup->property("modal").toBool() && (!top || child->z() >= top->z()))
            top = child;
    }
    // A modal popup stands over the rest, whether or not the keyboard
    // followed it there.
    return top ? top : withFocus;
}

bool HandheldBackKeys::goBack()
{
    QQuickItem *popup = topPopupItem();
    QList<BackStep *> shown;
    for (BackStep *step : BackStep::steps()) {
        QQuickItem *item = step->item();
        if (!step->isEnabled() || !item || item->window() != m_window || !item->isVisible())
            continue;
        if (popup && item != popup && !popup->isAncestorOf(item))
            continue;
        shown.append(step);
    }
    // The innermost: the latest of the steps that hold no other.
    BackStep *innermost = nullptr;
    for (BackStep *step : std::as_const(shown)) {
        const bool holdsAnother = std::any_of(shown.cbegin(), shown.cend(), [step](BackStep *other) {
            return other != step && step->item()->isAncestorOf(other->item());
        });
        if (!holdsAnother)
            innermost = step;
    }
    if (innermost) {
        Q_EMIT innermost->taken();
        return true;
    }
    if (!popup)
        return false;
    QObject *shownPopup = popupOf(popup);
    // The policy is a set of flags, which a QVariant does not turn into a
    // number by itself.
    const QVariant policy = shownPopup->property("closePolicy");
    bool isNumber = false;
    int flags = policy.toInt(&isNumber);
    if (!isNumber && policy.metaType().sizeOf() == int(sizeof(int)))
        flags = *static_cast<const int *>(policy.constData());
    if (!(flags & kCloseOnEscape))
        return false;
    // As Escape closes it: a dialog is rejected.
    QMetaObject::invokeMethod(shownPopup, shownPopup->inherits("QQuickDialog") ? "reject" : "close");
    return true;
}

bool HandheldBackKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // A popup takes every key that reaches it: one that got there untaken
    // is the rule's.
    if (m_delivering && watched == m_popupItem) {
        m_reachedPopup = true;
        return true;
    }
    if (watched != m_window || m_delivering)
        return false;
    if (!HandheldControls::isBackKey(key->key(), int(key->modifiers()))
        || DeviceTypeDetector::instance().deviceType() != DeviceType::Mobile)
        return false;
    // The control with the keyboard and those it lies in hear it first.
    m_popupItem = topPopupItem();
    if (m_popupItem)
        m_popupItem->installEventFilter(this);
    m_reachedPopup = false;
    m_delivering = true;
    key->ignore();
    static_cast<QObject *>(m_window.data())->event(key);
    m_delivering = false;
    if (m_popupItem)
        m_popupItem->removeEventFilter(this);
    m_popupItem = nullptr;
    if (!key->isAccepted() || m_reachedPopup)
        goBack();
    key->accept();
    return true;
}

} // namespace kestrum
