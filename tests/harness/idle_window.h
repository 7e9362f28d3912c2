#pragma once

#include <QStringList>

class QQuickWindow;

namespace kestrum::testing {

class FakeClock;

// What a window did while nobody touched it.
struct Idleness {
    // Frames the window swapped.
    int frames = 0;
    // Moves of the animations' clock: it moves only while an animation runs
    // (also one whose item is hidden), and in the program each move draws a
    // frame.
    qint64 animationTicks = 0;
    // What still runs at the end, each with where it lies: animations,
    // repeating timers, animation players.
    QStringList moving;

    bool idle() const { return frames == 0 && animationTicks == 0; }
    // One line for a failure's message.
    QString describe() const;
};

// Leaves `window` alone for `ms` of real time, the fake clock moving along
// at the same pace (the app's own timers fall due as they would), and tells
// what it drew meanwhile.
Idleness watchIdle(QQuickWindow &window, FakeClock &clock, int ms = 2000);

// What runs in `window` now (see Idleness::moving).
QStringList movingIn(QQuickWindow &window);

// What in `window` still loads now, each with where it lies: loaders that
// are making their item, web views loading their page.
QStringList loadingIn(QQuickWindow &window);

// Waits (bounded) until nothing in `window` loads; gives what still loads
// at the end of the wait, nothing once all has loaded.
QStringList waitUntilLoaded(QQuickWindow &window, int timeoutMs = 30000);

} // namespace kestrum::testing
