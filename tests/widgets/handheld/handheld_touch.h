#pragma once

#include "harness/fake_clock.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QPointingDevice>
#include <QScopeGuard>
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

// A finger put down at `from`, moved to `to` in `steps` even moves with
// `stepMs` of `clock` between them, and lifted. A drag is never a long
// press: the hold interval runs on the wall clock, and a busy machine can
// hold the first move back past it (each move waits for a frame), so it is
// put out of reach while the finger is down.
inline bool dragByTouch(QQuickWindow &window, FakeClock &clock, QPoint from, QPoint to, int steps, int stepMs)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const int holdInterval = hints->mousePressAndHoldInterval();
    hints->setMousePressAndHoldInterval(24 * 60 * 60 * 1000);
    const auto restore = qScopeGuard([&] { hints->setMousePressAndHoldInterval(holdInterval); });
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
    QTest::touchEvent(&window, device).press(0, point, &window);
    lastPress.start();
    lastPoint = point;
    QTest::qWait(30);
    QTest::touchEvent(&window, device).release(0, point, &window);
}

} // namespace kestrum::testing
