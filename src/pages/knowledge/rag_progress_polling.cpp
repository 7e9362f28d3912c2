/*
 * Decides when the progress picture is fetched, while RagProgressNotifier makes the requests and
 * holds the result. A poll is running exactly while m_pollTimer is set; the notifier's answered
 * signal ends it once nothing is active. Pausing is a separate flag that leaves the timer in
 * place.
 */
#include "pages/knowledge/rag_progress_polling.h"

#include "core/clock.h"
#include "pages/knowledge/rag_progress_notifier.h"

#include <QGuiApplication>

namespace kestrum {

RagProgressPolling::RagProgressPolling(core::Container &container)
    : QObject(nullptr)
    , core::ScopedState(this, core::Scope::Workspace)
    , m_container(container)
    , m_progress(container.get<RagProgressNotifier>())
{
    connect(&m_progress, &RagProgressNotifier::answered, this, &RagProgressPolling::answered);
    // No polling while the application is in the background.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState applicationState) { applicationStateChanged(int(applicationState)); });
}

RagProgressPolling::~RagProgressPolling() = default;

void RagProgressPolling::answered()
{
    if (!progress().state().isActive())
        stopPolling();
}

void RagProgressPolling::startTimer()
{
    m_pollTimer = m_container.clock().createTimer();
    connect(m_pollTimer.get(), &core::ClockTimer::timeout, this, [this] {
        // The timer ticks on during a pause and only the fetch is skipped, so isPolling stays true
        // and ensurePolling starts no second poll.
        if (!m_paused)
            run(progress().fetch(false), [] {});
    });
    m_pollTimer->start(kPollMs);
}

void RagProgressPolling::startPolling()
{
    m_pollTimer.reset();
    // The first fetch goes out at once, since the timer's first tick comes only after 3 seconds.
    run(progress().fetch(true), [] {});
    startTimer();
}

void RagProgressPolling::stopPolling()
{
    m_pollTimer.reset();
}

void RagProgressPolling::ensurePolling()
{
    if (!m_pollTimer)
        startPolling();
}

void RagProgressPolling::pause()
{
    m_paused = true;
}

void RagProgressPolling::resume()
{
    m_paused = false;
    // The check runs after the fetch, so it judges fresh counts; a timer that survived the pause
    // simply carries on.
    run(progress().fetch(false), [this] {
        if (progress().state().isActive() && !m_pollTimer)
            startPolling();
    });
}

void RagProgressPolling::refreshCount()
{
    run(progress().fetch(false), [] {});
}

void RagProgressPolling::loadMore()
{
    run(progress().loadMoreTask(), [] {});
}

void RagProgressPolling::bumpQueued(int n)
{
    if (n <= 0)
        return;
    // The raised count makes the state active. Restarting the timer then leaves a full 3 seconds
    // before the next poll asks the service.
    progress().raiseQueued(n);
    m_pollTimer.reset();
    startTimer();
}

void RagProgressPolling::applicationStateChanged(int applicationState)
{
    // Other states, such as hidden, change nothing.
    if (applicationState == Qt::ApplicationActive)
        resume();
    else if (applicationState == Qt::ApplicationInactive || applicationState == Qt::ApplicationSuspended)
        pause();
}

void RagProgressPolling::scrolled(qreal offset, qreal maxOffset)
{
    // With a maxOffset of 1000, loading starts at offset 760. Scrolling on calls this repeatedly,
    // and loadMoreTask ignores calls while one load is running.
    if (offset >= maxOffset - kLoadMoreDistance)
        loadMore();
}

void RagProgressPolling::retry(core::ScopedState &owner, QStringList ids, std::function<void(bool)> done)
{
    owner.run(retried(std::move(ids)), std::move(done));
}

QCoro::Task<bool> RagProgressPolling::retried(QStringList ids)
{
    if (ids.isEmpty())
        co_return false;
    // The retry follows the workspace itself: it fetches only while its
    // workspace is the current one.
    const auto succeeded = co_await guarded(core::acrossResets, progress().retryTask(std::move(ids)));
    if (!succeeded)
        co_return false;
    // retryTask has already fetched again when it ends normally, so the counts can show the
    // requeued files.
    if (progress().state().isActive() && !m_pollTimer)
        startPolling();
    co_return *succeeded;
}

void RagProgressPolling::onReset()
{
    // Nothing of the last workspace is polled on into the next one.
    m_pollTimer.reset();
    // A pause left over from the last workspace would otherwise silence the next one's poll.
    m_paused = false;
}

} // namespace kestrum
