#pragma once

// What starts the processing progress's requests (RagProgressNotifier
// holds the picture and makes each request): the 3-second poll while
// anything is processing or queued, which stops by itself once nothing is,
// pausing it while the application is in the background, the quiet count
// refresh, the growing window, the raised queue count and the retry of
// failed files. One for the workspace, like the picture: the poll outlives
// the progress view. The progress view, the floating status, the folder
// panel and the drive's build actions call it.

#include "core/container.h"
#include "core/scoped_state.h"

#include <QObject>
#include <QStringList>
#include <qqmlintegration.h>

#include <functional>
#include <memory>

namespace kestrum {

namespace core {
class ClockTimer;
}
class RagProgressNotifier;

class RagProgressPolling : public QObject, public core::ScopedState {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(RagProgressPolling)
public:
    static constexpr int kPollMs = 3000;
    // How close to the end of the progress view's list loads more.
    static constexpr qreal kLoadMoreDistance = 240;

    explicit RagProgressPolling(core::Container &container);
    ~RagProgressPolling() override;

    bool isPolling() const { return m_pollTimer != nullptr; }
    bool isPaused() const { return m_paused; }

    // Drops a running poll, fetches at once (the loading flag raised while
    // nothing is known) and polls every 3 seconds.
    Q_INVOKABLE void startPolling();
    Q_INVOKABLE void stopPolling();
    // startPolling unless a poll runs.
    Q_INVOKABLE void ensurePolling();
    // Poll ticks fetch nothing until resume, which fetches at once and
    // polls again when something is active and no poll runs.
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    // A quiet fetch (no loading flag).
    Q_INVOKABLE void refreshCount();
    // The window grows by one step.
    Q_INVOKABLE void loadMore();
    // `n` more files are queued (n > 0): the count shows them at once and
    // the poll starts over; its first tick brings the service's numbers.
    Q_INVOKABLE void bumpQueued(int n);
    // The application went to the background (pause) or came back (resume).
    Q_INVOKABLE void applicationStateChanged(int applicationState);
    // The progress view scrolled: near the end loads more.
    Q_INVOKABLE void scrolled(qreal offset, qreal maxOffset);
    // Sends the failed files `ids` back into the queue; `done` hears
    // whether the service took them, while `owner` (the view that asked)
    // still wants the answer. The picture is fetched again after a while,
    // and polled when something is active.
    void retry(core::ScopedState &owner, QStringList ids, std::function<void(bool)> done);

Q_SIGNALS:
    void failed(const QString &message);

protected:
    void resetState() override {}
    void onReset() override;
    void reportFailure(const QString &message) override { Q_EMIT failed(message); }

private:
    RagProgressNotifier &progress() const { return m_progress; }
    void startTimer();
    // An answer came: nothing processing or queued stops the poll.
    void answered();
    QCoro::Task<bool> retried(QStringList ids);

    core::Container &m_container;
    RagProgressNotifier &m_progress;
    std::unique_ptr<core::ClockTimer> m_pollTimer;
    bool m_paused = false;
};

} // namespace kestrum
