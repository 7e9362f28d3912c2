/*
 * Runs an action once on a single-shot timer that each call starts again: with a delay of 100 ms,
 * calls at 0 and 80 run it at 180.
 */
#include "core/debouncer.h"

namespace kestrum::core {

Debouncer::Debouncer(Clock &clock, int delayMs, std::function<void()> action)
    : m_timer(clock.createTimer())
    , m_delayMs(delayMs)
    , m_action(std::move(action))
{
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &ClockTimer::timeout, [this] { m_action(); });
}

void Debouncer::call()
{
    m_timer->start(m_delayMs);
}

void Debouncer::flush()
{
    if (!m_timer->isActive())
        return;
    // Stopped before the action, so that a call() made inside it starts a new wait.
    m_timer->stop();
    m_action();
}

void Debouncer::cancel()
{
    m_timer->stop();
}

bool Debouncer::isPending() const
{
    return m_timer->isActive();
}

} // namespace kestrum::core
