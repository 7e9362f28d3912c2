#pragma once

#include "core/device_type.h"

#include <QSize>

class QWindow;

namespace kestrum {

// The main window's size for a layout: the desktop opens at its minimum,
// 1366 x 768; the handheld layout opens at the 390 x 844 design frame and
// may shrink to a small phone's screen. A phone's shell (Phosh, Plasma
// Mobile) then fits the window to the screen; the design units follow.
struct WindowFrame {
    QSize size;
    QSize minimumSize;

    static WindowFrame of(DeviceType type);
    // Gives `window` this frame's minimum and size.
    void applyTo(QWindow &window) const;
};

// Decides the run's device type as start-up does (the environment, else the
// machine's chassis) before the main window exists, so that the host opens
// the window at the layout's size. Start-up later keeps what this decided.
DeviceType decideDeviceType();

} // namespace kestrum
