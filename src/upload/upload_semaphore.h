#pragma once

#include <coroutine>
#include <deque>

namespace kestrum::upload {

// A counting semaphore for coroutines: `co_await acquire()` takes a free
// permit at once or waits in line; `release()` hands the permit to the
// longest-waiting coroutine (resumed right there) or returns it.
class UploadSemaphore {
public:
    explicit UploadSemaphore(int permits)
        : m_free(permits)
    {
    }
    UploadSemaphore(const UploadSemaphore &) = delete;
    UploadSemaphore &operator=(const UploadSemaphore &) = delete;

    auto acquire()
    {
        struct Awaiter {
            UploadSemaphore &semaphore;
            bool await_ready() noexcept
            {
                if (semaphore.m_free > 0) {
                    --semaphore.m_free;
                    return true;
                }
                return false;
            }
            void await_suspend(std::coroutine_handle<> handle) { semaphore.m_waiters.push_back(handle); }
            void await_resume() const noexcept {}
        };
        return Awaiter{*this};
    }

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

} // namespace kestrum::upload
