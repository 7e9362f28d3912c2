#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The durations, in milliseconds, of the views' own motion
// (`duration: Theme.durations.dialogEnter`).
struct AppDurations {
    Q_GADGET
    QML_VALUE_TYPE(appDurations)
    // A general dialog's entry: its fade and its growth to full size.
    Q_PROPERTY(int dialogEnter READ dialogEnter CONSTANT)
    // The dimming of the other bars while one is under the pointer.
    Q_PROPERTY(int hoverDim READ hoverDim CONSTANT)
    // A paged view's slide from one page to the next.
    Q_PROPERTY(int pageChange READ pageChange CONSTANT)
public:
    static constexpr int dialogEnter() { return 200; }
    static constexpr int hoverDim() { return 100; }
    static constexpr int pageChange() { return 300; }
};

} // namespace kestrum
