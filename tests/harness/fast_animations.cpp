#include "harness/fast_animations.h"

namespace kestrum::testing {

namespace {
FastAnimations *g_ambient = nullptr;
int g_suspended = 0;
} // namespace

void suspendAmbientAnimations()
{
    if (g_ambient && g_suspended++ == 0)
        g_ambient->uninstall();
}

void resumeAmbientAnimations()
{
    if (g_ambient && g_suspended > 0 && --g_suspended == 0)
        g_ambient->install();
}

qint64 ambientAnimationTicks()
{
    return g_ambient ? g_ambient->ticks() : 0;
}

FastAnimations::FastAnimations(int factor)
    : m_factor(factor)
{
    suspendAmbientAnimations();
    // A frame's time at the usual rate: the animations move in bigger steps,
    // not in more of them.
    m_ticks.setInterval(16);
    QObject::connect(&m_ticks, &QTimer::timeout, this, [this] {
        ++m_ticksRun;
        advance();
    });
    install();
}

FastAnimations::~FastAnimations()
{
    if (g_ambient == this) {
        g_ambient = nullptr;
        if (g_suspended == 0)
            uninstall();
        g_suspended = 0;
        return;
    }
    uninstall();
    resumeAmbientAnimations();
}

void FastAnimations::makeAmbient()
{
    // Constructed, it suspended the ambient one before it (there is none).
    g_ambient = this;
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
