#include "core/clock.h"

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

namespace {
// Resumes the awaiting coroutine straight from the timer's signal, so that a
// fake clock's advance() runs the continuation before it returns.
struct TimeoutAwaiter {
    ClockTimer *timer;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        QObject::connect(timer, &ClockTimer::timeout, timer, [handle] { handle.resume(); }, Qt::SingleShotConnection);
    }
    void await_resume() const noexcept {}
};
} // namespace

QCoro::Task<void> Clock::sleep(int ms)
{
    std::unique_ptr<ClockTimer> timer = createTimer();
    timer->setSingleShot(true);
    timer->start(ms);
    co_await TimeoutAwaiter{timer.get()};
    // We are inside the timer's own signal: let it finish before it goes.
    timer.release()->deleteLater();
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
    return m_elapsed.elapsed();
}

std::unique_ptr<ClockTimer> SystemClock::createTimer()
{
    return std::make_unique<SystemClockTimer>();
}

} // namespace kestrum::core
