#pragma once

namespace kestrum {

// The thresholds and measures of the handheld touch controls. Distances
// are in design height units (H), speeds in design height units per second.
struct AppGestures {
    // A bottom sheet dragged down further than this part of its height
    // closes when let go; less springs back.
    static constexpr double sheetCloseFraction() { return 1.0 / 3.0; }
    // A sheet let go while moving down at least this fast closes however
    // little it moved ...
    static constexpr double sheetFlickSpeed() { return 1000; }
    // ... once it moved at least this far.
    static constexpr double sheetFlickDistance() { return 8; }
    // A list pulled down at its top further than this asks for a refresh
    // when let go.
    static constexpr double pullRefreshDistance() { return 80; }
    // The part of the window a bottom sheet may take at most, unless told.
    static constexpr double sheetMaximumFraction() { return 0.9; }
    // The gap between a popover's anchor and the popover.
    static constexpr double popoverGap() { return 4; }
};

} // namespace kestrum
