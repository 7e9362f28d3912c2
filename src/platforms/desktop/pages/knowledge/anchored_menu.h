#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace kestrum::anchored_menu {

// Where a small menu of `menuWidth` (counted as 88 high) opens beside its
// anchor button in a window of `window` size: right-aligned with the button
// and 8 below it; above it when less than 88 is left below and there is more
// room above; never past the window's left or right edge (8 clear).
QPointF place(const QRectF &anchor, const QSizeF &window, qreal menuWidth);

} // namespace kestrum::anchored_menu
