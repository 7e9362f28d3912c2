#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>

class QQmlEngine;
class QQuickWindow;

namespace kestrum {

// Makes what QML creates asynchronously in the interface thread's idle time
// between a window's frames: the rows a list makes ahead of its view
// (ListView's cacheBuffer), which without a controller an engine makes at
// once, inside the frame that scrolled them near.
//
// What a frame starts (its list scrolled, the rows ahead asked for) waits
// for that frame to be drawn; then it is made in short slices, each from a
// zero timer, while nothing else is to be done. A frame or an input event
// that comes meanwhile waits at most one slice, and frames drawn back to
// back each carry one. It works alike whichever render loop draws the
// window (the threaded one, or the software renderer's, which has no turn
// of its own for this).
class IdleIncubation : public QObject, public QQmlIncubationController {
public:
    // Milliseconds of one slice: what a frame due meanwhile may wait.
    static constexpr int kSliceMs = 2;
    // When no frame comes (nothing changed on screen), the making starts
    // after about one frame's time all the same.
    static constexpr int kNoFrameMs = 16;

    using QObject::QObject;

    // Becomes `engine`'s controller, between the frames of `window`. Either
    // may go first: the engine lets go of its controller, and a controller
    // of its engine.
    void attach(QQmlEngine &engine, QQuickWindow &window);

protected:
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void frameSwapped();

    QBasicTimer m_timer;
};

} // namespace kestrum
