#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace kestrum {

namespace anchored_menu {

// Where a small menu of `menuWidth` (counted as 88 high) opens beside its
// anchor button in a window of `window` size: right-aligned with the button
// and 8 below it; above it when less than 88 is left below and there is more
// room above; never past the window's left or right edge (8 clear).
QPointF place(const QRectF &anchor, const QSizeF &window, qreal menuWidth);

} // namespace anchored_menu

// The drive's item menu.
namespace file_context_menu {

inline constexpr qreal kWidth = 204;
inline constexpr qreal kEntryHeight = 30;
inline constexpr qreal kPadding = 16;
inline constexpr qreal kEdge = 8;
inline constexpr qreal kAnchorGap = 8;

// Where the menu with `entryCount` entries opens in a window of `window`
// size: below the anchor (a button: right edges aligned, 8 apart; a pointer:
// at the pointer), above it when it does not fit below and there is more
// room above, never closer than 8 to the window's left or right edge.
QPointF place(const QRectF &anchor, bool anchored, const QSizeF &window, int entryCount);

} // namespace file_context_menu

} // namespace kestrum
