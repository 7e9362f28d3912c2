#include "widgets/commons/keyboard_focus.h"

#include <QFocusEvent>
#include <QQuickItem>

namespace kestrum {

QQuickItem *KeyboardFocus::target() const
{
    return m_target;
}

void KeyboardFocus::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    setShown(false);
    Q_EMIT targetChanged();
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            // Brought by the keyboard, or sent on by it.
            setShown(event->type() == QEvent::FocusIn);
            break;
        case Qt::MouseFocusReason:
        case Qt::PopupFocusReason:
            setShown(false);
            break;
        default:
            // The program moving the keyboard about (a row made again, the
            // window given back) keeps what brought it.
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocus::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

} // namespace kestrum
