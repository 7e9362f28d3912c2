#pragma once

#include "core/clock.h"

#include <functional>
#include <memory>

namespace kestrum::core {

// Runs an action once the calls to `call()` have paused for `delayMs` of the
// given clock. `flush()` runs a pending action at once; `cancel()` drops it.
class Debouncer {
public:
    Debouncer(Clock &clock, int delayMs, std::function<void()> action);

    void call();
    void flush();
    void cancel();
    bool isPending() const;

private:
    std::unique_ptr<ClockTimer> m_timer;
    int m_delayMs;
    std::function<void()> m_action;
};

} // namespace kestrum::core
