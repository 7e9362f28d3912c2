#include "app/utils/unfocus_keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>
#include <QQuickWindow>

namespace kestrum {

void unfocusKeyboard()
{
    auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow());
    if (!window)
        return;
    QQuickItem *focused = window->activeFocusItem();
    if (!focused || !(focused->flags() & QQuickItem::ItemAcceptsInputMethod))
        return;
    // The input gives up its focus; inside a focus scope the scope keeps the
    // active focus, which takes no text.
    focused->setFocus(false, Qt::OtherFocusReason);
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->hide();
}

} // namespace kestrum
