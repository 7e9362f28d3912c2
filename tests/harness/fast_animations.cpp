#include "harness/fast_animations.h"

namespace kestrum::testing {

FastAnimations::FastAnimations(int factor)
    : m_factor(factor)
{
    // A frame's time at the usual rate: the animations move in bigger steps,
    // not in more of them.
    m_ticks.setInterval(16);
    QObject::connect(&m_ticks, &QTimer::timeout, this, [this] { advance(); });
    install();
}

FastAnimations::~FastAnimations()
{
    uninstall();
}

qint64 FastAnimations::elapsed() const
{
    return m_wall.isValid() ? m_wall.elapsed() * m_factor : 0;
}

void FastAnimations::start()
{
    m_wall.start();
    m_ticks.start();
    QAnimationDriver::start();
}

void FastAnimations::stop()
{
    m_ticks.stop();
    QAnimationDriver::stop();
}

} // namespace kestrum::testing
