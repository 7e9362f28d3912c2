/*
 * Supplies real time and Qt timers behind the Clock interface, and builds sleep() on createTimer()
 * alone, so that it follows whichever clock it is called on.
 */
#include "core/clock.h"

#include "core/completion.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>

namespace kestrum::core {

namespace {
class SystemClockTimer final : public ClockTimer {
public:
    SystemClockTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
    }
    void start(int intervalMs) override
    {
        // The flag is handed over only here, so changing it on a running timer waits for the next
        // start().
        m_timer.setSingleShot(isSingleShot());
        m_timer.start(intervalMs);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};
} // namespace

QCoro::Task<void> Clock::sleep(int ms)
{
    std::unique_ptr<ClockTimer> timer = createTimer();
    timer->setSingleShot(true);
    Completion<> elapsed;
    QObject::connect(timer.get(), &ClockTimer::timeout, timer.get(), [elapsed]() mutable { elapsed.complete(); });
    timer->start(ms);
    // Resumes on a later turn of the event loop, so the timer is not destroyed inside its own
    // signal.
    co_await elapsed;
}

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

SystemClock::SystemClock()
{
    m_elapsed.start();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::monotonicMs() const
{
    // Counts from this object's construction; readings of two clocks don't compare.
    return m_elapsed.elapsed();
}

std::unique_ptr<ClockTimer> SystemClock::createTimer()
{
    return std::make_unique<SystemClockTimer>();
}

} // namespace kestrum::core
