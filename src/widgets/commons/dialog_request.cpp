/*
 * Fits the card between the insets: width 324, inset 24, window 360 gives 312.
 */
#include "widgets/commons/dialog_request.h"

#include <algorithm>

namespace kestrum {

qreal DialogRequest::cardWidth(qreal windowWidth) const
{
    const qreal room = std::max<qreal>(0, windowWidth - 2 * sideInset);
    return width > 0 ? std::min(width, room) : room;
}

} // namespace kestrum
