#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The durations, in milliseconds, of the views' own motion
// (`duration: Theme.durations.dialogEnter`).
struct AppDurations {
    Q_GADGET
    // A general dialog's entry: its fade and its growth to full size.
    Q_PROPERTY(int dialogEnter READ dialogEnter CONSTANT)
    // The dimming of the other bars while one is under the pointer.
    Q_PROPERTY(int hoverDim READ hoverDim CONSTANT)
    // A paged view's slide from one page to the next.
    Q_PROPERTY(int pageChange READ pageChange CONSTANT)
    // A bottom sheet's rise when it opens and its fall when it closes.
    Q_PROPERTY(int sheetSlide READ sheetSlide CONSTANT)
    // A sheet let go before it closes, going back to its place.
    Q_PROPERTY(int sheetSpringBack READ sheetSpringBack CONSTANT)
    // A popover's fade and short slide down under its anchor.
    Q_PROPERTY(int popoverFade READ popoverFade CONSTANT)
    // The turn of a wheel to the value chosen for it.
    Q_PROPERTY(int wheelTurn READ wheelTurn CONSTANT)
public:
    static constexpr int dialogEnter() { return 200; }
    static constexpr int hoverDim() { return 100; }
    static constexpr int pageChange() { return 300; }
    static constexpr int sheetSlide() { return 250; }
    static constexpr int sheetSpringBack() { return 200; }
    static constexpr int popoverFade() { return 150; }
    static constexpr int wheelTurn() { return 200; }
    // How far back a drag's speed is measured when it is let go: moves
    // older than this do not make a flick.
    static constexpr int flickWindow() { return 100; }
};

} // namespace kestrum
