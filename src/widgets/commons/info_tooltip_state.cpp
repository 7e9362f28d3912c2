/*
 * The tooltip's open flag changes in show() and close() alone, and openChanged fires just on a
 * real change. The remaining functions are static and hold no state: they work out the bubble's
 * position, text and look from their arguments, the theme and the device type.
 */
#include "widgets/commons/info_tooltip_state.h"

#include "app/device_type_detector.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_text_styles.h"

#include <QPointF>
#include <QRectF>
#include <QVariant>

#include <algorithm>

namespace kestrum {

void InfoTooltipState::show()
{
    if (m_open)
        return;
    m_open = true;
    Q_EMIT openChanged();
}

void InfoTooltipState::close()
{
    if (!m_open)
        return;
    m_open = false;
    Q_EMIT openChanged();
}

QString InfoTooltipState::messageText(const QVariant &message)
{
    return message.isNull() ? QString() : message.toString();
}

QPointF InfoTooltipState::bubblePosition(const QRectF &trigger, const QSizeF &bubble, int direction,
                                         const QRectF &bounds)
{
    // With the arrow's 10 and 9 the gap is 19, so a bubble 40 high opening Up from a trigger whose
    // top is at 100 lands at y = 41.
    const qreal gap = arrowTipDistance() + arrowLength();
    qreal x = trigger.center().x() - bubble.width() / 2;
    qreal y = direction == Up ? trigger.top() - gap - bubble.height() : trigger.bottom() + gap;
    // Bounds without a positive width and height leave the position unclamped.
    if (bounds.isValid()) {
        // std::clamp needs its upper limit no lower than its lower one; the inner max ensures
        // that, and pins a bubble wider than the bounds to their left edge.
        x = std::clamp(x, bounds.left(), std::max(bounds.left(), bounds.right() - bubble.width()));
        y = std::clamp(y, bounds.top(), std::max(bounds.top(), bounds.bottom() - bubble.height()));
    }
    return QPointF(x, y);
}

QColor InfoTooltipState::backgroundColor()
{
    return AppColors::gray800();
}

QColor InfoTooltipState::barrierColor()
{
    return AppColors::transparent();
}

AppTextStyle InfoTooltipState::messageStyle()
{
    return DeviceTypeDetector::instance().isDesktop() ? AppTextStyles::text16SemiBold()
                                                      : AppTextStyles::text12SemiBold();
}

QColor InfoTooltipState::messageColor()
{
    return AppColors::white();
}

} // namespace kestrum
