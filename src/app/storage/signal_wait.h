#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>

namespace kestrum::storage {

// Fires once; the waiting side of waitForEmission.
class SignalLatch : public QObject {
    Q_OBJECT
public:
    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        Q_EMIT fired();
    }
    bool hasFired() const { return m_fired; }

Q_SIGNALS:
    void fired();

private:
    bool m_fired = false;
};

// Waits for the next emission of `signal` by `sender`, at most `timeout`
// (negative: no limit); false when none came in time.
// Awaiting qCoro(sender, signal) itself is unsafe for a signal that may be
// emitted again before the waiting coroutine resumes: QCoro queues one call
// per emission on the sender, and the second one reaches the awaiter after it
// has gone. The latch fires once, and its queued call goes with it.
template <class Sender, class Signal>
QCoro::Task<bool> waitForEmission(Sender *sender, Signal signal,
                                  std::chrono::milliseconds timeout = std::chrono::milliseconds(-1))
{
    SignalLatch latch;
    QObject::connect(sender, signal, &latch, &SignalLatch::fire);
    co_await qCoro(&latch, &SignalLatch::fired, timeout);
    co_return latch.hasFired();
}

} // namespace kestrum::storage
