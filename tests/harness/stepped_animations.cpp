#include "stepped_animations.h"

#include "harness/fast_animations.h"

#include <QCoreApplication>

namespace kestrum::testing {

SteppedAnimations::SteppedAnimations()
{
    suspendAmbientAnimations();
    install();
    m_keepRunning.setStartValue(0);
    m_keepRunning.setEndValue(1);
    m_keepRunning.setDuration(1000);
    m_keepRunning.setLoopCount(-1);
    m_keepRunning.start();
    // The animation timer starts this clock from the event loop.
    QCoreApplication::processEvents();
    advanceAnimation();
}

SteppedAnimations::~SteppedAnimations()
{
    m_keepRunning.stop();
    uninstall();
    resumeAmbientAnimations();
}

void SteppedAnimations::step(qint64 ms)
{
    // Animations started since the last step join in first (they are
    // started from the event loop).
    QCoreApplication::processEvents();
    m_elapsed += ms;
    advanceAnimation();
}

void SteppedAnimations::start()
{
    // The animation timer counts from the moment it started this driver.
    m_elapsed = 0;
    QAnimationDriver::start();
}

} // namespace kestrum::testing
