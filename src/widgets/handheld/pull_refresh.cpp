#include "widgets/handheld/pull_refresh.h"

#include "app/theme/app_gestures.h"

#include <algorithm>

namespace kestrum {

void PullRefresh::setOvershoot(qreal overshoot)
{
    if (qFuzzyCompare(m_overshoot, overshoot))
        return;
    m_overshoot = overshoot;
    updateArmed();
    emit changed();
}

void PullRefresh::setDragging(bool dragging)
{
    if (m_dragging == dragging)
        return;
    m_dragging = dragging;
    // Let go: an armed pull asks once, whatever the list does next.
    const bool asks = !dragging && m_armed && !m_refreshing;
    if (!dragging)
        m_armed = false;
    updateArmed();
    emit changed();
    if (asks)
        emit refresh();
}

void PullRefresh::setUnit(qreal unit)
{
    if (qFuzzyCompare(m_unit, unit))
        return;
    m_unit = unit;
    updateArmed();
    emit changed();
}

void PullRefresh::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit changed();
}

qreal PullRefresh::distance() const
{
    return std::max(0.0, -m_overshoot);
}

qreal PullRefresh::threshold() const
{
    return AppGestures::pullRefreshDistance() * m_unit;
}

qreal PullRefresh::progress() const
{
    const qreal limit = threshold();
    return limit > 0 ? std::min(1.0, distance() / limit) : 0.0;
}

void PullRefresh::updateArmed()
{
    // Armed only by a drag; once armed, a pull back above the threshold
    // before letting go disarms it.
    if (m_dragging)
        m_armed = distance() >= threshold();
}

} // namespace kestrum
