#include "stepped_animations.h"

#include <QCoreApplication>

namespace kestrum::testing {

SteppedAnimations::SteppedAnimations()
{
    install();
}

SteppedAnimations::~SteppedAnimations()
{
    uninstall();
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
