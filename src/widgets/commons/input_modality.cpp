/*
 * Keeps one flag, whether the last input was a key or a pointer press, by filtering the events of
 * the application object. Each press passes through eventFilter into setKeyboard, which signals
 * only when the flag flips.
 */
#include "widgets/commons/input_modality.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace kestrum {

InputModality &InputModality::instance()
{
    // Made with the application and gone with it.
    static QPointer<InputModality> watch;
    // The application owns the watcher as its parent; the QPointer turns null when it is deleted,
    // so no dangling pointer is returned.
    if (!watch)
        watch = new InputModality(QCoreApplication::instance());
    return *watch;
}

InputModality::InputModality(QObject *parent)
    : QObject(parent)
{
    if (parent)
        parent->installEventFilter(this);

}

bool InputModality::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // A modifier alone (Shift held for a click) is no use of the keyboard.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            break;
        default:
            setKeyboard(true);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboard(false);
        break;
    default:
        break;
    }
    // The base filter returns false, so watched events still reach their receivers.
    return QObject::eventFilter(watched, event);
}

void InputModality::setKeyboard(bool keyboard)
{
    // One press can pass the filter several times, for the window and then for its items; repeats
    // stop here.
    if (keyboard == m_keyboard)
        return;
    m_keyboard = keyboard;
    Q_EMIT keyboardInUseChanged();
}

} // namespace kestrum
