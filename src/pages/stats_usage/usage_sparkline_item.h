#pragma once

// A key figure's sparkline: one bar per value (at most 22), scaled to the
// largest; nothing when no value is above 0.

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <qqmlintegration.h>

namespace kestrum {

class UsageSparklineItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit UsageSparklineItem(QQuickItem *parent = nullptr);

    QList<qreal> values() const { return m_values; }
    void setValues(const QList<qreal> &values);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void valuesChanged();
    void colorChanged();

private:
    QList<qreal> m_values;
    QColor m_color;
};

} // namespace kestrum
