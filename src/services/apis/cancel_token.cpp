/*
 * Keeps the cancelled flag, the reason and the listeners in one state shared by all copies of a
 * token.
 */
#include "services/apis/cancel_token.h"

#include <map>

namespace kestrum::api {

struct CancelToken::State {
    bool cancelled = false;
    QString reason;
    int nextId = 0;
    std::map<int, std::function<void()>> listeners;
};

CancelToken::CancelToken()
    : m_state(std::make_shared<State>())
{
}

void CancelToken::cancel(const QString &reason)
{
    // Only the first call counts; later ones change neither the reason nor run a listener.
    if (m_state->cancelled)
        return;
    // Set before the listeners run, so one that registers another listener meanwhile has it run at
    // once.
    m_state->cancelled = true;
    m_state->reason = reason;
    // A listener may drop its own subscription (or others) while it runs.
    auto listeners = std::move(m_state->listeners);
    m_state->listeners.clear();
    for (auto &[id, listener] : listeners)
        listener();
}

bool CancelToken::isCancelled() const
{
    return m_state->cancelled;
}

QString CancelToken::reason() const
{
    return m_state->reason;
}

CancelToken::Subscription CancelToken::onCancel(std::function<void()> listener) const
{
    if (m_state->cancelled) {
        listener();
        return {};
    }
    const int id = m_state->nextId++;
    m_state->listeners.emplace(id, std::move(listener));
    std::weak_ptr<State> weak = m_state;
    // The deleter runs even for a null pointer. The weak reference keeps a handle from prolonging
    // the state's life.
    return std::shared_ptr<void>(nullptr, [weak, id](void *) {
        if (auto state = weak.lock())
            state->listeners.erase(id);
    });
}

} // namespace kestrum::api
