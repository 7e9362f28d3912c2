#pragma once

#include <QtGlobal>

namespace kestrum::popup_placement {

// The top of a popup of `popupHeight` opening `gap` below an anchor (its
// top and height) in a window of `windowHeight`: below when it fits there,
// else above when it fits there, else moved up or down as little as it
// takes to lie inside the window (at its top when it is taller than the
// window).
qreal topBeside(qreal anchorTop, qreal anchorHeight, qreal popupHeight, qreal windowHeight, qreal gap);

// `start` of a popup of `size` moved as little as it takes to lie inside
// [0, `windowSize`] (at 0 when it is larger).
qreal inside(qreal start, qreal size, qreal windowSize);

} // namespace kestrum::popup_placement
