/*
 * Places a popup along the vertical axis or clamps it along either, by arithmetic alone.
 */
#include "widgets/commons/popup_placement.h"

#include <algorithm>

namespace kestrum::popup_placement {

qreal topBeside(qreal anchorTop, qreal anchorHeight, qreal popupHeight, qreal windowHeight, qreal gap)
{
    const qreal below = anchorTop + anchorHeight + gap;
    if (below + popupHeight <= windowHeight)
        return below;
    // Anchor top 500, height 40, gap 8, popup 200, window 600: below ends at 748, so 292 is
    // returned.
    const qreal above = anchorTop - gap - popupHeight;
    if (above >= 0)
        return above;
    return inside(below, popupHeight, windowHeight);
}

qreal inside(qreal start, qreal size, qreal windowSize)
{
    return std::max<qreal>(0, std::min(start, windowSize - size));
}

} // namespace kestrum::popup_placement
