/*
 * Paints the usage chart and reports which bar the pointer is on. The hover handlers only emit
 * pointedAt; the highlight changes when the owner sets hoveredIndex and dimming, and these
 * setters, like setChartData, ask for a repaint when their value changes. paint() draws gridlines
 * and credit labels, then the stacked bars, then the dates. Bars stand at a pitch of bar width
 * plus 2, right of the axis and its gap, and paint() and barCentre() must agree on it.
 */
#include "pages/stats_usage/usage_chart_item.h"

#include "app/theme/app_colors.h"
#include "pages/stats_usage/usage_figures.h"
#include "pages/stats_usage/usage_numbers.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrum {

UsageChartItem::UsageChartItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAcceptHoverEvents(true);
    setImplicitHeight(kPlotHeight + kStripGap + kStripHeight);
}

void UsageChartItem::setChartData(const UsageChartData &data)
{
    // Equality compares the shared pointer, so a new result repaints even when its figures are the
    // same.
    if (data == m_data)
        return;
    m_data = data;
    Q_EMIT chartDataChanged();
    update();
}

void UsageChartItem::setHoveredIndex(int index)
{
    if (index == m_hovered)
        return;
    m_hovered = index;
    if (index >= 0)
        m_lit = index;
    Q_EMIT hoveredIndexChanged();
    update();
}

void UsageChartItem::setDimming(qreal dimming)
{
    dimming = std::clamp(dimming, 0.0, 1.0);
    // qFuzzyCompare is relative and does not work against 0; adding 1 to both sides makes the test
    // hold there too.
    if (qFuzzyCompare(dimming + 1, m_dimming + 1))
        return;
    m_dimming = dimming;
    Q_EMIT dimmingChanged();
    update();
}

int UsageChartItem::dayCount() const
{
    return m_data.result ? int(m_data.result->days.size()) : 0;
}

qreal UsageChartItem::barAreaWidth() const
{
    return std::max<qreal>(0, width() - kAxisWidth - kAxisGap);
}

qreal UsageChartItem::tooltipX() const
{
    // New data does not reset the hovered index, so it may lie past the end of a shorter chart.
    if (m_hovered < 0 || m_hovered >= dayCount())
        return 0;
    return kAxisWidth + kAxisGap + stats_usage::tooltipLeft(m_hovered, dayCount(), barAreaWidth(), kTooltipWidth);
}

qreal UsageChartItem::barCentre(int index) const
{
    // With bars 10 wide, bar 3 has its middle at 40 + 8 + 3 * 12 + 5 = 89.
    const qreal bw = stats_usage::barWidth(dayCount(), barAreaWidth());
    return kAxisWidth + kAxisGap + index * (bw + 2) + bw / 2;
}

void UsageChartItem::paint(QPainter *painter)
{
    const qreal area = barAreaWidth();
    const qreal left = kAxisWidth + kAxisGap;
    QFont font = QGuiApplication::font();
    font.setPixelSize(10);
    painter->setFont(font);
    const QColor axisColor = AppColors::of(AppColors::kGray400);

    // Gridlines, then the credit axis beside them.
    const double yMax = m_data.result ? m_data.result->yMax : 0;
    painter->setPen(QPen(AppColors::of(AppColors::kGray100), 1));
    for (int i = 0; i <= 4; ++i) {
        // Half a pixel in from either edge keeps the 1 pixel line whole: the lines lie at 0.5,
        // 82.5, 165, 247.5 and 329.5.
        const qreal y = std::clamp<qreal>(kPlotHeight * i / 4.0, 0.5, kPlotHeight - 0.5);
        painter->drawLine(QPointF(left, y), QPointF(left + area, y));
    }
    painter->setPen(axisColor);
    for (int i = 0; i <= 4; ++i) {
        // Labels are 10 high and spread over 320, so the first and last stay inside the plot. A
        // yMax of 100 gives 100, 75, 50, 25 and 0 from the top.
        const qreal y = (kPlotHeight - 10) * i / 4.0;
        painter->drawText(QRectF(0, y, kAxisWidth, 10), Qt::AlignRight | Qt::AlignVCenter, stats_usage::axisLabel(yMax * (4 - i) / 4.0));
    }

    const int n = dayCount();
    // Also guards the division by yMax below; such a chart keeps its gridlines and credit labels
    // but gets no dates.
    if (n == 0 || yMax <= 0)
        return;
    const QList<stats_usage::DayPoint> &days = m_data.result->days;
    const qreal bw = stats_usage::barWidth(n, area);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const stats_usage::DayPoint &day = days[i];
        if (day.total <= 0 || day.segments.isEmpty())
            continue;
        // Works out as 1 - 0.58 * m_dimming: 1 at rest, 0.71 half way, 0.42 in full.
        painter->setOpacity(m_lit >= 0 && m_lit != i ? 1.0 - (1.0 - kDimmed) * m_dimming : 1.0);
        const qreal x = left + i * (bw + 2);
        const qreal barHeight = day.total / yMax * kPlotHeight;
        qreal bottom = kPlotHeight;
        for (const stats_usage::SeriesSegment &segment : day.segments) {
            // With yMax 200, a day of 100 is 165 high and its segment of 60 takes 99. The next
            // segment starts 1 higher to leave a gap; one under a pixel is skipped and takes no
            // room.
            const qreal h = segment.value / day.total * barHeight;
            if (h < 1)
                continue;
            painter->setBrush(segment.color);
            painter->drawRoundedRect(QRectF(x, bottom - h, bw, h), 1, 1);
            bottom -= h + 1;
        }
    }
    painter->setOpacity(1.0);

    // The date axis under the bars.
    painter->setPen(axisColor);
    const int step = stats_usage::axisLabelStep(n);
    const QLocale locale;
    for (int i = 0; i < n; i += step) {
        const QDate date = QDate::fromString(days[i].date, Qt::ISODate);
        const QString label = date.isValid() ? locale.toString(date, QStringLiteral("MMM dd")) : days[i].date;
        // Under its bar, 20 left of the bar's middle, but never past the end.
        const qreal textWidth = painter->fontMetrics().horizontalAdvance(label);
        const qreal x = i == 0 ? left : std::min(left + i * (bw + 2) + bw / 2 - 20, width() - textWidth);
        painter->drawText(QRectF(x, kPlotHeight + kStripGap, textWidth + 1, kStripHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          label);
    }
}

// The pointer's first position over the chart comes as the enter alone: a
// pointer that lands on a bar and stays points at it.
void UsageChartItem::hoverEnterEvent(QHoverEvent *event)
{
    hoverMoveEvent(event);
}

void UsageChartItem::hoverMoveEvent(QHoverEvent *event)
{
    const qreal y = event->position().y();
    const int index = y >= 0 && y <= kPlotHeight
        ? stats_usage::barAt(event->position().x() - kAxisWidth - kAxisGap, dayCount(), barAreaWidth())
        : -1;
    // m_pointed is the bar last reported, so moves within one bar emit nothing.
    if (index != m_pointed) {
        m_pointed = index;
        Q_EMIT pointedAt(index);
    }
}

void UsageChartItem::hoverLeaveEvent(QHoverEvent *)
{
    if (m_pointed != -1) {
        m_pointed = -1;
        Q_EMIT pointedAt(-1);
    }
}

} // namespace kestrum
