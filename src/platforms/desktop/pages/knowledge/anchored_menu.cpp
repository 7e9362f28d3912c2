/*
 * Works out the top left corner of two popup menus from the anchor, the window size and the menu's
 * size; the first counts on a fixed height, the second derives its height from the number of
 * entries.
 */
#include "platforms/desktop/pages/knowledge/anchored_menu.h"

#include <algorithm>

namespace kestrum::anchored_menu {

namespace {
constexpr qreal kAssumedHeight = 88;
constexpr qreal kGap = 8;
} // namespace

QPointF place(const QRectF &anchor, const QSizeF &window, qreal menuWidth)
{
    qreal left = anchor.x() + anchor.width() - menuWidth;
    if (left < 0)
        left = kGap;
    else if (left + menuWidth > window.width())
        left = window.width() - menuWidth - kGap;
    const qreal below = window.height() - (anchor.y() + anchor.height());
    // With an anchor at y 500, 32 high, in a window 560 high, 28 is left below, so the menu goes
    // above at 500 - 88 - 8 = 404.
    const bool above = below < kAssumedHeight && anchor.y() > below;
    const qreal top = above ? anchor.y() - kAssumedHeight - kGap : anchor.y() + anchor.height() + kGap;
    return {left, top};
}

} // namespace kestrum::anchored_menu

namespace kestrum::file_context_menu {

QPointF place(const QRectF &anchor, bool anchored, const QSizeF &window, int entryCount)
{
    const qreal height = kEntryHeight * entryCount + kPadding;
    const qreal x = anchor.x();
    const qreal y = anchor.y();
    const qreal w = anchored ? anchor.width() : 0;
    const qreal h = anchored ? anchor.height() : 0;
    const qreal spaceBelow = window.height() - (y + h);
    const bool upward = height > spaceBelow && y > spaceBelow;
    const qreal gap = anchored ? kAnchorGap : 0;
    const qreal wanted = anchored ? x + w - kWidth : x;
    // std::clamp needs its upper bound no lower than the lower one; the max ensures that in
    // windows narrower than 220, where left becomes 8.
    const qreal left = std::clamp(wanted, kEdge, std::max(kEdge, window.width() - kWidth - kEdge));
    const qreal top = upward ? y - height - gap : y + h + gap;
    return {left, top};
}

} // namespace kestrum::file_context_menu
