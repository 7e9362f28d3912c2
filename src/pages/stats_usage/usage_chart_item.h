#pragma once

// The usage chart of the desktop page as one painted item: the credit axis, the
// gridlines, one stacked bar per day sharing the width, and the date axis.
// While a bar with usage is under the pointer the other bars are dimmed.

#include "pages/stats_usage/usage_chart_data.h"

#include <QQuickPaintedItem>
#include <qqmlintegration.h>

namespace kestrum {

class UsageChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::UsageChartData chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex WRITE setHoveredIndex NOTIFY hoveredIndexChanged)
    // How far the bars other than the hovered one are dimmed, 0 to 1: the
    // view eases it in and out.
    Q_PROPERTY(qreal dimming READ dimming WRITE setDimming NOTIFY dimmingChanged)
    // Where the tooltip of the hovered bar starts, from the item's left.
    Q_PROPERTY(qreal tooltipX READ tooltipX NOTIFY hoveredIndexChanged)
public:
    static constexpr qreal kPlotHeight = 330;
    static constexpr qreal kAxisWidth = 40;
    static constexpr qreal kAxisGap = 8;
    static constexpr qreal kStripGap = 6;
    static constexpr qreal kStripHeight = 14;
    static constexpr qreal kTooltipWidth = 192;
    static constexpr qreal kDimmed = 0.42;

    explicit UsageChartItem(QQuickItem *parent = nullptr);

    UsageChartData chartData() const { return m_data; }
    void setChartData(const UsageChartData &data);
    int hoveredIndex() const { return m_hovered; }
    qreal dimming() const { return m_dimming; }
    void setDimming(qreal dimming);
    void setHoveredIndex(int index);
    qreal tooltipX() const;

    // The middle of bar `index`, from the item's left (for pointing at it).
    Q_INVOKABLE qreal barCentre(int index) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void dimmingChanged();
    void chartDataChanged();
    void hoveredIndexChanged();
    // The pointer moved onto bar `index`, or off every bar (-1).
    void pointedAt(int index);

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    qreal barAreaWidth() const;
    int dayCount() const;

    UsageChartData m_data;
    int m_hovered = -1;
    // The bar that stays bright while the dimming eases out.
    int m_lit = -1;
    qreal m_dimming = 0;
    int m_pointed = -1;
};

} // namespace kestrum
