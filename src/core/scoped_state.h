#pragma once

#include "core/cancelled.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace kestrum::core {

// How long a piece of state lives. App state lasts the whole run; user state
// is reset at sign-out; workspace state is reset at a workspace switch and at
// sign-out.
enum class Scope { App, User, Workspace };

// One kind of request of a state ("load the list"). Starting a request of a
// lane makes every earlier one of that lane stale: only the answer of the
// newest request is applied.
class Lane {
public:
    quint64 take() { return ++m_latest; }
    bool isLatest(quint64 ticket) const { return ticket == m_latest; }

private:
    quint64 m_latest = 0;
};

// What an awaited task gives back: its result (true for a task without one)
// while the answer is still wanted, nothing otherwise.
template <class T>
using Guarded = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

// Turns a failure's text into state (an error field of the UI model).
using FailureHandler = std::function<void(const QString &message)>;

// What run() hands the result of a task to.
template <class T>
struct ApplyResultOf {
    using Type = std::function<void(T)>;
};
template <>
struct ApplyResultOf<void> {
    using Type = std::function<void()>;
};
template <class T>
using ApplyResult = typename ApplyResultOf<T>::Type;

// What every piece of state with a lifetime shares, screen state and list
// models alike: its scope, a generation that grows at every reset, and the
// awaiting of asynchronous work on its behalf.
//
// An answer is applied only while it is still wanted: the state still
// exists, no reset happened since the request started, and (with a lane) no
// newer request of the same lane started. A failure that is still wanted
// becomes state through the handler given with the request, or, without
// one, the state's `failed` signal for the view to show; a cancellation is
// dropped without a word. So an action never checks by hand whether it is
// still current after a `co_await`.
class ScopedState {
public:
    ScopedState(QObject *self, Scope scope);
    virtual ~ScopedState();
    ScopedState(const ScopedState &) = delete;
    ScopedState &operator=(const ScopedState &) = delete;

    Scope scope() const { return m_scope; }
    // The QObject this state is part of.
    QObject *owner() const { return m_self; }
    // Whether a reset of `scope` (User: sign-out; Workspace: a switch)
    // reaches state of scope `own`.
    static bool resetReaches(Scope scope, Scope own);

    // Grows by one at every reset.
    quint64 generation() const { return m_generation; }
    bool isCurrent(quint64 generation) const { return generation == m_generation; }

    // Back to the initial state; answers of earlier requests are dropped.
    void reset();

    // Awaits `task` inside a coroutine of the state:
    //   const auto answer = co_await guarded(m_lane, m_api.load());
    //   if (!answer)
    //       co_return; // stale, failed (already shown) or the state is gone
    // After an empty result the coroutine touches nothing of the state.
    template <class T>
    QCoro::Task<Guarded<T>> guarded(QCoro::Task<T> task, FailureHandler onFailure = {})
    {
        return awaitFor(this, nullptr, std::move(task), std::move(onFailure));
    }
    template <class T>
    QCoro::Task<Guarded<T>> guarded(Lane &lane, QCoro::Task<T> task, FailureHandler onFailure = {})
    {
        return awaitFor(this, &lane, std::move(task), std::move(onFailure));
    }

    // Starts `task` and returns at once; `apply` gets its result (nothing
    // for a task without one) while it is still wanted. For actions that
    // views start.
    // (`apply` becomes an ApplyResult before the coroutine starts: a frame
    // holding the caller's lambda type would be a class of no linkage in a
    // header, which GCC warns about in unity units.)
    template <class T, class Apply>
    void run(QCoro::Task<T> task, Apply apply, FailureHandler onFailure = {})
    {
        ApplyResult<T> applyResult(std::move(apply));
        detach(applyWhenWanted<T>(this, nullptr, std::move(task), std::move(applyResult), std::move(onFailure)));
    }
    template <class T, class Apply>
    void run(Lane &lane, QCoro::Task<T> task, Apply apply, FailureHandler onFailure = {})
    {
        ApplyResult<T> applyResult(std::move(apply));
        detach(applyWhenWanted<T>(this, &lane, std::move(task), std::move(applyResult), std::move(onFailure)));
    }

protected:
    // Puts the state back to its initial value.
    virtual void resetState() = 0;
    // Called after the state is back to its initial value: cancel timers,
    // streams and requests here.
    virtual void onReset() {}
    // Shows a failure that no handler took (the state's `failed` signal).
    virtual void reportFailure(const QString &message) = 0;

private:
    struct Ticket {
        ScopedState *state = nullptr;
        QPointer<QObject> owner;
        quint64 generation = 0;
        Lane *lane = nullptr;
        quint64 laneTicket = 0;
    };
    Ticket ticket(Lane *lane);
    // Reads nothing of a state that is gone.
    static bool stillWanted(const Ticket &ticket);
    void fail(const std::exception_ptr &error, const FailureHandler &onFailure);
    static void detach(QCoro::Task<void> task);

    // Static, so that nothing reaches the state through `this` once it is gone.
    template <class T>
    static QCoro::Task<Guarded<T>> awaitFor(ScopedState *self, Lane *lane, QCoro::Task<T> task,
                                            FailureHandler onFailure)
    {
        const Ticket ticket = self->ticket(lane);
        std::exception_ptr error;
        if constexpr (std::is_void_v<T>) {
            try {
                co_await std::move(task);
            } catch (...) {
                error = std::current_exception();
            }
            if (!stillWanted(ticket))
                co_return false;
            if (error) {
                ticket.state->fail(error, onFailure);
                co_return false;
            }
            co_return true;
        } else {
            std::optional<T> result;
            try {
                result.emplace(co_await std::move(task));
            } catch (...) {
                error = std::current_exception();
            }
            if (!stillWanted(ticket))
                co_return std::nullopt;
            if (error) {
                ticket.state->fail(error, onFailure);
                co_return std::nullopt;
            }
            co_return result;
        }
    }

    template <class T>
    static QCoro::Task<void> applyWhenWanted(ScopedState *self, Lane *lane, QCoro::Task<T> task,
                                             ApplyResult<T> apply, FailureHandler onFailure)
    {
        auto result = co_await awaitFor(self, lane, std::move(task), std::move(onFailure));
        if (!result)
            co_return;
        if constexpr (std::is_void_v<T>)
            apply();
        else
            apply(std::move(*result));
    }

    QObject *m_self;
    Scope m_scope;
    quint64 m_generation = 0;
};

} // namespace kestrum::core
