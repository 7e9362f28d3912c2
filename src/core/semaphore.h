#pragma once

#include <algorithm>
#include <coroutine>
#include <deque>
#include <utility>

namespace kestrum::core {

// A counting semaphore for coroutines: `co_await acquire()` takes a free
// permit at once or waits in line; `release()` hands the permit to the
// longest-waiting coroutine (resumed right there) or returns it. A waiter
// whose coroutine is destroyed while it waits leaves the line.
class Semaphore {
public:
    explicit Semaphore(int permits)
        : m_free(permits)
    {
    }
    Semaphore(const Semaphore &) = delete;
    Semaphore &operator=(const Semaphore &) = delete;

    class Acquire {
    public:
        explicit Acquire(Semaphore &semaphore)
            : m_semaphore(&semaphore)
        {
        }
        Acquire(Acquire &&other) noexcept
            : m_semaphore(other.m_semaphore)
            , m_handle(std::exchange(other.m_handle, {}))
        {
        }
        Acquire(const Acquire &) = delete;
        Acquire &operator=(const Acquire &) = delete;
        ~Acquire()
        {
            if (m_handle)
                std::erase(m_semaphore->m_waiters, m_handle);
        }

        bool await_ready() noexcept
        {
            if (m_semaphore->m_free > 0) {
                --m_semaphore->m_free;
                return true;
            }
            return false;
        }
        void await_suspend(std::coroutine_handle<> handle)
        {
            m_handle = handle;
            m_semaphore->m_waiters.push_back(handle);
        }
        void await_resume() noexcept { m_handle = {}; }

    private:
        Semaphore *m_semaphore;
        std::coroutine_handle<> m_handle;
    };

    Acquire acquire() { return Acquire(*this); }

    void release()
    {
        if (m_waiters.empty()) {
            ++m_free;
            return;
        }
        const std::coroutine_handle<> next = m_waiters.front();
        m_waiters.pop_front();
        next.resume();
    }

    int freePermits() const { return m_free; }
    int waiting() const { return int(m_waiters.size()); }

private:
    int m_free;
    std::deque<std::coroutine_handle<>> m_waiters;
};

} // namespace kestrum::core
