/*
 * Paints a round-capped arc whose colour, stroke, start angle and span are set from outside. Each
 * setter ignores an unchanged value, otherwise stores it, signals and requests a repaint, which
 * later runs paint().
 */
#include "widgets/commons/spinner_arc.h"

#include <QPainter>
#include <QPen>

namespace kestrum {

SpinnerArc::SpinnerArc(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SpinnerArc::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void SpinnerArc::setStrokeWidth(qreal width)
{
    if (qFuzzyCompare(width, m_strokeWidth))
        return;
    m_strokeWidth = width;
    Q_EMIT strokeWidthChanged();
    update();
}

void SpinnerArc::setAngle(qreal angle)
{
    if (qFuzzyCompare(angle, m_angle))
        return;
    m_angle = angle;
    Q_EMIT angleChanged();
    update();
}

void SpinnerArc::setSpan(qreal span)
{
    if (qFuzzyCompare(span, m_span))
        return;
    m_span = span;
    Q_EMIT spanChanged();
    update();
}

void SpinnerArc::paint(QPainter *painter)
{
    // The pen straddles the circle's line, so half the stroke is kept free on each side: a stroke
    // of 2 in a box of 40 draws a circle 38 across.
    const qreal inset = m_strokeWidth / 2;
    const QRectF circle = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    if (circle.isEmpty() || m_span <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    // Angles start at three o'clock: angle 90 with span 270 becomes -1440 and -4320, running
    // clockwise from the bottom round to three o'clock.
    painter->setPen(pen);
    // Clockwise on screen (QPainter's angles turn the other way), in
    // sixteenths of a degree.
    painter->drawArc(circle, qRound(-m_angle * 16), qRound(-m_span * 16));
}

} // namespace kestrum
