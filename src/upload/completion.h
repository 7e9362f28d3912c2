#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace kestrum::upload {

// A one-shot outcome that one coroutine waits for: completed with a value
// or failed with an exception, once; later attempts change nothing. Copies
// share the outcome. The waiter resumes on the next turn of the event loop,
// never inside the code that completes it.
template <class T>
class Completion {
public:
    Completion()
        : m_state(std::make_shared<State>())
    {
    }

    bool isCompleted() const { return m_state->done; }

    void complete(T value)
    {
        if (m_state->done)
            return;
        m_state->value = std::move(value);
        finish(m_state);
    }
    void fail(std::exception_ptr failure)
    {
        if (m_state->done)
            return;
        m_state->failure = std::move(failure);
        finish(m_state);
    }

    // Awaited by one coroutine at a time: gives the value or throws.
    auto operator co_await() const
    {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->done && !state->resumePending; }
            void await_suspend(std::coroutine_handle<> handle) noexcept { state->waiter = handle; }
            T await_resume() const
            {
                if (state->failure)
                    std::rethrow_exception(state->failure);
                return *state->value;
            }
        };
        return Awaiter{m_state};
    }

private:
    struct State {
        bool done = false;
        bool resumePending = false;
        std::optional<T> value;
        std::exception_ptr failure;
        std::coroutine_handle<> waiter;
    };

    static void finish(const std::shared_ptr<State> &state)
    {
        state->done = true;
        state->resumePending = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state] {
                state->resumePending = false;
                if (auto waiter = std::exchange(state->waiter, {}))
                    waiter.resume();
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<State> m_state;
};

} // namespace kestrum::upload
