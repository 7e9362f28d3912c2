#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kestrum::api {

// Cancels the requests it was given to. Copies share one state: cancelling
// any copy cancels every request handed one of them, also the requests
// started later. A default-made token is live; `cancel` is final.
class CancelToken {
public:
    CancelToken();

    // Aborts the requests quietly: each awaiting caller gets
    // RequestCancelled. `reason` is kept for the log only.
    void cancel(const QString &reason = QString());
    bool isCancelled() const;
    QString reason() const;

    // Runs `listener` once when the token is cancelled (at once when it is
    // already). The returned handle removes the listener when destroyed.
    using Subscription = std::shared_ptr<void>;
    [[nodiscard]] Subscription onCancel(std::function<void()> listener) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace kestrum::api
