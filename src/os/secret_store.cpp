#include "os/secret_store.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QMetaObject>

#include <algorithm>
#include <coroutine>
#include <deque>
#include <utility>

namespace kestrum::platform {

// The operations in line: the running one holds the line, the others wait
// in call order.
class SecretStore::Line {
public:
    bool busy = false;
    std::deque<std::coroutine_handle<>> waiting;

    // The running operation has ended: the line goes to the next operation
    // on the next turn of the event loop, after the ended one's caller has
    // its status, or is free.
    static void pass(const std::shared_ptr<Line> &line)
    {
        if (line->waiting.empty()) {
            line->busy = false;
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak = std::weak_ptr<Line>(line)] {
                const std::shared_ptr<Line> self = weak.lock();
                if (!self)
                    return;
                if (self->waiting.empty()) {
                    self->busy = false; // the one waiting went away
                    return;
                }
                const std::coroutine_handle<> next = self->waiting.front();
                self->waiting.pop_front();
                next.resume();
            },
            Qt::QueuedConnection);
    }
};

// One operation's turn: `co_await turn.taken()` waits for the line (at once
// when it is free), and the line passes on when the turn ends, however the
// operation ends. A waiter whose coroutine is destroyed leaves the line.
class SecretStore::Turn {
public:
    explicit Turn(std::shared_ptr<Line> line)
        : m_line(std::move(line))
    {
    }
    Turn(const Turn &) = delete;
    Turn &operator=(const Turn &) = delete;
    ~Turn()
    {
        if (m_handle)
            std::erase(m_line->waiting, m_handle);
        else if (m_held)
            Line::pass(m_line);
    }

    // The awaiter of the turn (it only points at it).
    struct Taken {
        Turn *turn;
        bool await_ready() const
        {
            if (turn->m_line->busy)
                return false;
            turn->m_line->busy = true;
            turn->m_held = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> handle) const
        {
            turn->m_handle = handle;
            turn->m_line->waiting.push_back(handle);
        }
        void await_resume() const
        {
            turn->m_handle = {};
            turn->m_held = true;
        }
    };
    Taken taken() { return Taken{this}; }

private:
    std::shared_ptr<Line> m_line;
    std::coroutine_handle<> m_handle;
    bool m_held = false;
};

SecretStore::SecretStore()
    : m_line(std::make_shared<Line>())
{
}

SecretStore::~SecretStore()
{
    // Operations still waiting never run against a store that is gone.
    m_line->waiting.clear();
}

// Each operation waits for its turn, then runs. Nothing is built inside a
// co_await expression (GCC 12 may destroy such temporaries twice).

QCoro::Task<SecretReadResult> SecretStore::read(QString key)
{
    Turn turn(m_line);
    co_await turn.taken();
    QCoro::Task<SecretReadResult> job = readEntry(std::move(key));
    co_return co_await std::move(job);
}

QCoro::Task<SecretStatus> SecretStore::write(QString key, QString secret)
{
    Turn turn(m_line);
    co_await turn.taken();
    QCoro::Task<SecretStatus> job = writeEntry(std::move(key), std::move(secret));
    co_return co_await std::move(job);
}

QCoro::Task<SecretStatus> SecretStore::remove(QString key)
{
    Turn turn(m_line);
    co_await turn.taken();
    QCoro::Task<SecretStatus> job = removeEntry(std::move(key));
    co_return co_await std::move(job);
}

QCoro::Task<SecretStatus> SecretStore::unlock(QString key)
{
    Turn turn(m_line);
    co_await turn.taken();
    QCoro::Task<SecretStatus> job = unlockEntry(std::move(key));
    co_return co_await std::move(job);
}

QCoro::Task<SecretReadResult> SecretStore::readEntry(QString)
{
    co_return SecretReadResult{SecretStatus::Unavailable, QString()};
}

QCoro::Task<SecretStatus> SecretStore::writeEntry(QString, QString)
{
    co_return SecretStatus::Unavailable;
}

QCoro::Task<SecretStatus> SecretStore::removeEntry(QString)
{
    co_return SecretStatus::Unavailable;
}

QCoro::Task<SecretStatus> SecretStore::unlockEntry(QString)
{
    co_return SecretStatus::Unavailable;
}

void SecretStore::watchLocks(std::function<void()>) {}

const char *SecretStore::describe(SecretStatus status)
{
    switch (status) {
    case SecretStatus::Ok:
        return "ok";
    case SecretStatus::NotFound:
        return "no entry";
    case SecretStatus::Unavailable:
        return "no secret store available";
    case SecretStatus::Denied:
        return "access denied (store locked?)";
    case SecretStatus::TimedOut:
        return "no answer in time";
    case SecretStatus::Failed:
        return "failed";
    }
    return "unknown";
}

} // namespace kestrum::platform
