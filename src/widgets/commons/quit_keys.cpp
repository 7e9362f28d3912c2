#include "widgets/commons/quit_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace kestrum {

QuitKeys::QuitKeys(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

QuitKeys::~QuitKeys()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool QuitKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    // Asked whether it keeps the keys for itself, the control with the
    // keyboard is not asked: the keys go to the shortcut.
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_Q))
        return false;
    event->ignore();
    return true;
}

} // namespace kestrum
