#pragma once

// How a knowledge request ended for the list states (trash, tags, folders,
// groups): its answer, or the failure to map into a text. A cancellation is
// not an end: it goes on to the state's guard, which drops it quietly. Named
// outside any anonymous namespace: the states' awaiting templates keep it in
// their coroutine frames.

#include "core/cancelled.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace kestrum::knowledge_outcome {

template <class T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr failure;
};

template <class T>
QCoro::Task<Outcome<T>> outcomeOf(QCoro::Task<T> task)
{
    Outcome<T> out;
    try {
        out.value.emplace(co_await std::move(task));
    } catch (const core::Cancelled &) {
        throw;
    } catch (...) {
        out.failure = std::current_exception();
    }
    co_return out;
}

// The failure's own words, for the log only (never an address: the request
// base leaves them out of its errors).
QString failureText(const std::exception_ptr &failure);

} // namespace kestrum::knowledge_outcome
