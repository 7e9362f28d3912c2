#include "platforms/desktop/pages/knowledge/anchored_menu.h"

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
    const bool above = below < kAssumedHeight && anchor.y() > below;
    const qreal top = above ? anchor.y() - kAssumedHeight - kGap : anchor.y() + anchor.height() + kGap;
    return {left, top};
}

} // namespace kestrum::anchored_menu
