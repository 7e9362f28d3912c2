#include "app/idle_incubation.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimerEvent>

namespace kestrum {

void IdleIncubation::attach(QQmlEngine &engine, QQuickWindow &window)
{
    engine.setIncubationController(this);
    // The threaded render loop swaps on its own thread: queued to this one.
    connect(&window, &QQuickWindow::frameSwapped, this, &IdleIncubation::frameSwapped, Qt::QueuedConnection);
}

void IdleIncubation::incubatingObjectCountChanged(int count)
{
    // Asked for within a frame's work (a scroll): after that frame.
    if (count > 0 && !m_timer.isActive())
        m_timer.start(kNoFrameMs, this);
}

void IdleIncubation::frameSwapped()
{
    if (incubatingObjectCount() > 0)
        m_timer.start(0, this);
}

void IdleIncubation::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    incubateFor(kSliceMs);
    if (incubatingObjectCount() > 0)
        m_timer.start(0, this);
    else
        m_timer.stop();
}

} // namespace kestrum
