/*
 * Paints a list of values as rounded bars, scaled so that the largest fills the height. The
 * setters ignore an equal value; otherwise they store it, signal the change and ask for a repaint.
 */
#include "pages/stats_usage/usage_sparkline_item.h"

#include <QPainter>

#include <algorithm>

namespace kestrum {

UsageSparklineItem::UsageSparklineItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setImplicitHeight(24);
}

void UsageSparklineItem::setValues(const QList<qreal> &values)
{
    if (values == m_values)
        return;
    m_values = values;
    Q_EMIT valuesChanged();
    update();
}

void UsageSparklineItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void UsageSparklineItem::paint(QPainter *painter)
{
    if (m_values.isEmpty())
        return;
    const qreal largest = *std::max_element(m_values.begin(), m_values.end());
    // This keeps the division below from meeting zero; a list without a positive value draws
    // nothing.
    if (largest <= 0)
        return;
    const qsizetype n = m_values.size();
    const qreal bw = std::max<qreal>(0, (width() - (n - 1) * 2.0) / n);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    for (qsizetype i = 0; i < n; ++i) {
        // Small and zero values keep 8 per cent of the height, so in a height of 24 they still
        // show 1.92.
        const qreal h = std::max(m_values[i] / largest, 0.08) * height();
        painter->drawRoundedRect(QRectF(i * (bw + 2), height() - h, bw, h), 1, 1);
    }
}

} // namespace kestrum
