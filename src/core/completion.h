#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace kestrum::core {

// A one-shot outcome that one coroutine waits for: completed (with a value
// unless T is void) or failed with an exception, once; later attempts change
// nothing. Copies share the outcome. The waiter resumes on the next turn of
// the event loop, never inside the code that completes it. A waiter whose
// coroutine is destroyed while it waits is forgotten, never resumed.
template <class T = void>
class Completion {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        bool done = false;
        bool resumePending = false;
        std::optional<Value> value;
        std::exception_ptr failure;
        std::coroutine_handle<> waiter;
    };

public:
    Completion()
        : m_state(std::make_shared<State>())
    {
    }

    bool isCompleted() const { return m_state->done; }

    void complete()
        requires std::is_void_v<T>
    {
        set(std::monostate{});
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    void complete(U value)
    {
        set(std::move(value));
    }
    void fail(std::exception_ptr failure)
    {
        if (m_state->done)
            return;
        m_state->failure = std::move(failure);
        finish(m_state);
    }

    // Awaited by one coroutine at a time: gives the value or throws.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state)
            : m_state(std::move(state))
        {
        }
        Awaiter(Awaiter &&other) noexcept
            : m_state(std::move(other.m_state))
            , m_handle(std::exchange(other.m_handle, {}))
        {
        }
        Awaiter(const Awaiter &) = delete;
        Awaiter &operator=(const Awaiter &) = delete;
        ~Awaiter()
        {
            if (m_state && m_handle && m_state->waiter == m_handle)
                m_state->waiter = {};
        }

        bool await_ready() const noexcept { return m_state->done && !m_state->resumePending; }
        void await_suspend(std::coroutine_handle<> handle) noexcept
        {
            m_handle = handle;
            m_state->waiter = handle;
        }
        T await_resume()
        {
            m_handle = {};
            if (m_state->failure)
                std::rethrow_exception(m_state->failure);
            if constexpr (!std::is_void_v<T>)
                return *m_state->value;
        }

    private:
        std::shared_ptr<State> m_state;
        std::coroutine_handle<> m_handle;
    };

    Awaiter operator co_await() const { return Awaiter(m_state); }

private:
    void set(Value value)
    {
        if (m_state->done)
            return;
        m_state->value = std::move(value);
        finish(m_state);
    }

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

} // namespace kestrum::core
