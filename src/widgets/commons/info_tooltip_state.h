#pragma once

#include "app/theme/app_text_style.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// The explanatory bubble behind an info icon: a tap on the trigger opens
// it; while it is open a transparent barrier covers the window and a tap on
// it (the trigger included) closes it. Also the bubble's look.
class InfoTooltipState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor borderColor READ borderColor CONSTANT)
    Q_PROPERTY(QColor barrierColor READ barrierColor CONSTANT)
    Q_PROPERTY(qreal radius READ radius CONSTANT)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    Q_PROPERTY(qreal arrowTipDistance READ arrowTipDistance CONSTANT)
    Q_PROPERTY(qreal arrowLength READ arrowLength CONSTANT)
    Q_PROPERTY(qreal arrowBaseWidth READ arrowBaseWidth CONSTANT)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle messageStyle READ messageStyle CONSTANT)
    Q_PROPERTY(QColor messageColor READ messageColor CONSTANT)
public:
    enum Direction { Up, Down };
    Q_ENUM(Direction)

    using QObject::QObject;

    bool isOpen() const { return m_open; }
    // The trigger was tapped: opens the bubble (one at most).
    Q_INVOKABLE void show();
    // The barrier was tapped.
    Q_INVOKABLE void close();

    // The message shown: the given text, the empty text for none.
    Q_INVOKABLE static QString messageText(const QVariant &message);
    // A content view replaces the message; an empty message shows nothing.
    Q_INVOKABLE static bool showsMessage(bool hasContent, const QVariant &message)
    {
        return !hasContent && !messageText(message).isEmpty();
    }
    // The bubble's top-left against the trigger's box (in the same
    // coordinates): centred on the trigger, opening up or down with the
    // arrow's tip `arrowTipDistance` away from it, kept inside `bounds`.
    Q_INVOKABLE static QPointF bubblePosition(const QRectF &trigger, const QSizeF &bubble, int direction,
                                              const QRectF &bounds);

    static QColor backgroundColor();
    static QColor borderColor() { return backgroundColor(); }
    static QColor barrierColor();
    static qreal radius() { return 6; }
    static qreal padding() { return 10; }
    static qreal arrowTipDistance() { return 10; }
    static qreal arrowLength() { return 9; }
    static qreal arrowBaseWidth() { return 8; }
    static int fadeMs() { return 150; }
    // White semi-bold, 16 points on the desktop and 12 on a handheld.
    static AppTextStyle messageStyle();
    static QColor messageColor();

Q_SIGNALS:
    void openChanged();

private:
    bool m_open = false;
};

} // namespace kestrum
