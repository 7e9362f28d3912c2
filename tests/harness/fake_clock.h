#pragma once

#include "core/clock.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <vector>

namespace kestrum::testing {

// A clock that only moves when a test advances it. Timers made by it fire,
// in due order, while `advance()` walks time forward.
class FakeClock final : public core::Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC));
    ~FakeClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override { return m_elapsedMs; }
    std::unique_ptr<core::ClockTimer> createTimer() override;

    // Moves time forward by `ms`, firing every timer that falls due on the
    // way (a repeating timer as often as it falls due). Timers started by a
    // firing timer run too when they fall due within the interval.
    void advance(qint64 ms);
    void setNow(const QDateTime &now);

    // How many timers are running.
    int activeTimers() const;

    // Moves time by `stepMs` at every look at `done` while the event loop
    // runs, until `done` holds or `timeoutMs` of real time pass: answers
    // arrive, and the debounces, reveal ticks and delays they start fall due.
    bool advanceUntil(const std::function<bool()> &done, int stepMs = 32, int timeoutMs = 8000);
    // The same, until `done` holds or this clock has moved by `clockMs`:
    // what runs on this clock (a long answer's reveal takes a hundred looks
    // and more) gets as far however long each look takes on a busy machine.
    // `hangMs` of real time end a wait that would never end.
    bool advanceUntilMoved(const std::function<bool()> &done, int stepMs, qint64 clockMs, int hangMs = 120000);

private:
    friend class FakeClockTimer;
    QDateTime m_start;
    qint64 m_elapsedMs = 0;
    std::vector<QPointer<core::ClockTimer>> m_timers;
};

} // namespace kestrum::testing
