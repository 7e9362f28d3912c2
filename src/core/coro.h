#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

#include <exception>

namespace kestrum::core {

// Starts a coroutine that nobody awaits (a notifier action started from QML).
// An exception that escapes it is logged, never lost and never fatal.
void spawn(QCoro::Task<void> task, const char *what);

// A check for coroutines running on behalf of a QObject: after every
// co_await, `if (!alive) co_return;` stops work whose owner was destroyed.
class AliveGuard {
public:
    explicit AliveGuard(QObject *owner)
        : m_owner(owner)
    {
    }
    explicit operator bool() const { return !m_owner.isNull(); }

private:
    QPointer<QObject> m_owner;
};

} // namespace kestrum::core
