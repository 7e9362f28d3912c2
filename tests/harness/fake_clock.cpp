#include "harness/fake_clock.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <limits>

namespace kestrum::testing {

class FakeClockTimer final : public core::ClockTimer {
public:
    explicit FakeClockTimer(FakeClock &clock)
        : m_clock(&clock)
    {
    }
    void start(int intervalMs) override
    {
        m_interval = std::max(0, intervalMs);
        // A timer that outlived its clock (held by a coroutine of an app
        // that has ended) never falls due.
        if (!m_clock)
            return;
        m_dueAt = m_clock->m_elapsedMs + m_interval;
        m_active = true;
    }
    void forgetClock()
    {
        m_clock = nullptr;
        m_active = false;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    qint64 dueAt() const { return m_dueAt; }

    void fire()
    {
        if (isSingleShot())
            m_active = false;
        else
            m_dueAt += std::max(1, m_interval);
        Q_EMIT timeout();
    }

private:
    FakeClock *m_clock;
    int m_interval = 0;
    qint64 m_dueAt = 0;
    bool m_active = false;
};

FakeClock::FakeClock(QDateTime start)
    : m_start(std::move(start))
{
}

FakeClock::~FakeClock()
{
    for (const auto &pointer : m_timers) {
        if (pointer)
            static_cast<FakeClockTimer *>(pointer.data())->forgetClock();
    }
}

QDateTime FakeClock::now() const
{
    return m_start.addMSecs(m_elapsedMs);
}

void FakeClock::setNow(const QDateTime &now)
{
    m_start = now.addMSecs(-m_elapsedMs);
}

std::unique_ptr<core::ClockTimer> FakeClock::createTimer()
{
    auto timer = std::make_unique<FakeClockTimer>(*this);
    m_timers.emplace_back(timer.get());
    return timer;
}

bool FakeClock::advanceUntil(const std::function<bool()> &done, int stepMs, int timeoutMs)
{
    return QTest::qWaitFor(
        [&] {
            if (done())
                return true;
            advance(stepMs);
            return false;
        },
        timeoutMs);
}

bool FakeClock::advanceUntilMoved(const std::function<bool()> &done, int stepMs, qint64 clockMs, int hangMs)
{
    const qint64 until = m_elapsedMs + clockMs;
    return QTest::qWaitFor(
               [&] {
                   if (done() || m_elapsedMs >= until)
                       return true;
                   advance(stepMs);
                   return false;
               },
               hangMs)
        && done();
}

int FakeClock::activeTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(),
                             [](const QPointer<core::ClockTimer> &t) { return t && t->isActive(); }));
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = m_elapsedMs + std::max<qint64>(0, ms);
    for (;;) {
        m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                      [](const QPointer<core::ClockTimer> &t) { return t.isNull(); }),
                       m_timers.end());
        FakeClockTimer *next = nullptr;
        qint64 nextDue = std::numeric_limits<qint64>::max();
        for (const auto &pointer : m_timers) {
            auto *timer = static_cast<FakeClockTimer *>(pointer.data());
            if (timer->isActive() && timer->dueAt() <= target && timer->dueAt() < nextDue) {
                next = timer;
                nextDue = timer->dueAt();
            }
        }
        if (!next)
            break;
        m_elapsedMs = std::max(m_elapsedMs, nextDue);
        next->fire();
        // Continuations that awaited the timer through a queued connection
        // (QCoro) run before time moves on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    m_elapsedMs = target;
}

} // namespace kestrum::testing
