#pragma once

#include <QDateTime>
#include <QObject>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::core {

// A timer whose time comes from a Clock. Behaves like QTimer: start()
// restarts a running timer; single-shot timers stop after firing.
class ClockTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }

Q_SIGNALS:
    void timeout();

private:
    bool m_singleShot = false;
};

// Where timers, debounces and "now" come from. The system clock is used in
// the product; tests install a fake clock that they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // Milliseconds on a monotonic scale, for measuring intervals.
    virtual qint64 monotonicMs() const = 0;
    virtual std::unique_ptr<ClockTimer> createTimer() = 0;

    // Completes after `ms` milliseconds of this clock.
    QCoro::Task<void> sleep(int ms);

    // The system's clock, for code that has no container at hand.
    static Clock &system();
};

class SystemClock final : public Clock {
public:
    SystemClock();
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    std::unique_ptr<ClockTimer> createTimer() override;

private:
    QElapsedTimer m_elapsed;
};

} // namespace kestrum::core
