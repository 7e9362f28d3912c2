#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace kestrum::testing {

// A coroutine that starts at once and whose frame the test can destroy while
// it waits, as happens to a coroutine torn down with its owner.
struct EagerFrame {
    struct promise_type {
        EagerFrame get_return_object() { return EagerFrame{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;

    explicit EagerFrame(std::coroutine_handle<promise_type> frame)
        : handle(frame)
    {
    }
    EagerFrame(const EagerFrame &) = delete;
    EagerFrame &operator=(const EagerFrame &) = delete;
    ~EagerFrame() { destroy(); }

    bool done() const { return !handle || handle.done(); }
    void destroy()
    {
        if (handle)
            std::exchange(handle, {}).destroy();
    }
};

} // namespace kestrum::testing
