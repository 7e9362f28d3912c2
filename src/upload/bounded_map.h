#pragma once

#include <QCoroTask>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestrum::upload {

// What a bounded map gives back: the result of every item that succeeded
// (in item order) and the first failure, if any.
template <class R>
struct SettledMap {
    std::vector<std::optional<R>> results;
    std::exception_ptr failure;
};

namespace detail {
template <class T, class R>
struct BoundedMapShared {
    std::vector<T> items;
    std::function<QCoro::Task<R>(T)> operation;
    std::vector<std::optional<R>> results;
    size_t next = 0;
    std::exception_ptr failure;
};

template <class T, class R>
QCoro::Task<void> boundedMapWorker(std::shared_ptr<BoundedMapShared<T, R>> shared)
{
    while (shared->next < shared->items.size()) {
        const size_t index = shared->next++;
        try {
            auto running = shared->operation(shared->items[index]);
            shared->results[index] = co_await std::move(running);
        } catch (...) {
            // This worker ends; the others go on until the queue is empty.
            if (!shared->failure)
                shared->failure = std::current_exception();
            co_return;
        }
    }
}
} // namespace detail

// Runs `operation` on every item with at most `limit` running at once: that
// many workers share one queue and each takes the lowest waiting item. Ends
// when every worker has ended.
template <class T, class R>
QCoro::Task<SettledMap<R>> boundedMap(std::vector<T> items, int limit, std::function<QCoro::Task<R>(T)> operation)
{
    if (items.empty())
        co_return SettledMap<R>{};
    auto shared = std::make_shared<detail::BoundedMapShared<T, R>>();
    shared->items = std::move(items);
    shared->operation = std::move(operation);
    shared->results.resize(shared->items.size());
    const int workers = std::max(1, std::min(limit, int(shared->items.size())));
    std::vector<QCoro::Task<void>> running;
    running.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i)
        running.push_back(detail::boundedMapWorker(shared));
    for (QCoro::Task<void> &worker : running)
        co_await worker;
    co_return SettledMap<R>{std::move(shared->results), shared->failure};
}

} // namespace kestrum::upload
