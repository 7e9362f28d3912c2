#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <qqmlintegration.h>

namespace kestrum {

// The spinner's arc: three quarters of a circle (`span` degrees) with round
// ends, in `color` and `strokeWidth` inside the item, starting `angle`
// degrees clockwise from three o'clock; a progress ring sets the span. The drawing turns, not the item, so nothing is drawn
// outside it. (A Qt Quick Shape here crashed the software renderer now and
// then when a spinner came and went.)
class SpinnerArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY angleChanged)
    Q_PROPERTY(qreal span READ span WRITE setSpan NOTIFY spanChanged)

public:
    explicit SpinnerArc(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    qreal angle() const { return m_angle; }
    void setAngle(qreal angle);
    qreal span() const { return m_span; }
    void setSpan(qreal span);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void strokeWidthChanged();
    void angleChanged();
    void spanChanged();

private:
    QColor m_color;
    qreal m_strokeWidth = 2;
    qreal m_angle = 0;
    qreal m_span = 270;
};

} // namespace kestrum
