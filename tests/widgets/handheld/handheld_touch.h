#pragma once

#include "harness/fake_clock.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

namespace kestrum::testing {

// The touch screen the handheld tests put their fingers on.
inline QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// The finger moved to `point`. Qt Quick holds a touch move back until the
// next frame (and merges the moves in between): this waits for that frame,
// so that each move arrives on its own, when it was made.
inline bool moveByTouch(QQuickWindow &window, QPoint point)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    QTest::touchEvent(&window, touchScreen()).move(0, point, &window);
    return frames.wait(1000) || frames.count() > 0;
}

// While it lives, no press is a long press. A tap or a drag never is one,
// but the hold interval runs on the wall clock: a busy machine can let it
// run out between a finger's press and its next move or its lift (a move
// waits for a frame), so the tap and drag below put it out of reach.
class NoLongPress {
public:
    NoLongPress()
        : m_interval(QGuiApplication::styleHints()->mousePressAndHoldInterval())
    {
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(24 * 60 * 60 * 1000);
    }
    ~NoLongPress() { QGuiApplication::styleHints()->setMousePressAndHoldInterval(m_interval); }
    NoLongPress(const NoLongPress &) = delete;
    NoLongPress &operator=(const NoLongPress &) = delete;

private:
    int m_interval;
};

// A finger put down at `from`, moved to `to` in `steps` even moves with
// `stepMs` of `clock` between them, and lifted.
inline bool dragByTouch(QQuickWindow &window, FakeClock &clock, QPoint from, QPoint to, int steps, int stepMs)
{
    const NoLongPress drag;
    QTest::touchEvent(&window, touchScreen()).press(0, from, &window);
    bool delivered = true;
    for (int i = 1; i <= steps; ++i) {
        clock.advance(stepMs);
        delivered = moveByTouch(window, from + (to - from) * i / steps) && delivered;
    }
    QTest::touchEvent(&window, touchScreen()).release(0, to, &window);
    return delivered;
}

// A finger put down at `point`, rested a moment and lifted, as a person's
// tap is (a press and its release in one turn of the event loop can leave a
// pressed area without its release just after a dialog has closed). Qt
// Quick takes two presses near one place within the double-click interval
// for a double tap, whose second press clicks nothing: a tap near the last
// one waits out that interval, as a person's separate taps (on one screen,
// then the next) are apart.
inline void tapByTouch(QQuickWindow &window, QPoint point, QPointingDevice *device = touchScreen())
{
    static QElapsedTimer lastPress;
    static QPoint lastPoint;
    const QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    if (lastPress.isValid() && lastPress.elapsed() <= interval
        && (point - lastPoint).manhattanLength() <= 2 * hints->mouseDoubleClickDistance() + 2)
        QTest::qWait(int(interval - lastPress.elapsed()) + 20);
    const NoLongPress tap;
    QTest::touchEvent(&window, device).press(0, point, &window);
    lastPress.start();
    lastPoint = point;
    QTest::qWait(30);
    QTest::touchEvent(&window, device).release(0, point, &window);
}

} // namespace kestrum::testing
