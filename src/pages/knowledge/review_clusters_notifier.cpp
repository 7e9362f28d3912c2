/*
 * Loads the duplicate groups for one pair of filters and keeps the list current with a single-shot
 * timer. Every load goes through fetch, where m_fetching admits one at a time and the load kind
 * decides whether the answer replaces or extends the list. firstLoad and pollOnce arm the timer
 * again after their fetch, while refresh and loadMore leave it as it is. A reset clears the paging
 * and loading fields, after which the list has to be loaded from its first page.
 */
#include "pages/knowledge/review_clusters_notifier.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/open_clusters_count_notifier.h"

#include <algorithm>

namespace kestrum {

using knowledge_outcome::outcomeOf;
namespace analyze = models::analyze;

ReviewClustersNotifier::ReviewClustersNotifier(core::Container &container, const QString &key)
    : core::Notifier<ReviewClustersState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
    // Reverses keyOf. value() yields an empty string for a missing part instead of failing, and a
    // status that cannot be read falls back to open.
    const QStringList parts = key.split(u'|');
    m_status = analyze::fromWire<models::ClusterStatus>(parts.value(0)).value_or(models::ClusterStatus::open);
    m_kind = analyze::fromWire<models::ClusterKind>(parts.value(1));
    run(firstLoad(), [] {});
}

ReviewClustersNotifier::~ReviewClustersNotifier() = default;

QString ReviewClustersNotifier::keyOf(models::ClusterStatus status, std::optional<models::ClusterKind> kind)
{
    return analyze::wireText(status) + u'|' + (kind ? analyze::wireText(*kind) : QString());
}

int ReviewClustersNotifier::armedPollMs() const
{
    return m_pollTimer && m_pollTimer->isActive() ? m_pollTimer->interval() : 0;
}

QCoro::Task<void> ReviewClustersNotifier::firstLoad()
{
    const bool done = co_await guarded(fetch(Load::Replace, 1));
    // Also reached after a failed load, since fetch stores the error and returns normally; polling
    // then serves as the retry.
    if (done)
        startPolling();
}

QCoro::Task<void> ReviewClustersNotifier::refresh()
{
    co_await fetch(Load::Replace, 1);
}

QCoro::Task<void> ReviewClustersNotifier::loadMore()
{
    if (!state().hasMore || m_fetching)
        co_return;
    co_await fetch(Load::Append, m_lastPage + 1);
}

QCoro::Task<void> ReviewClustersNotifier::ensureFresh()
{
    if (m_fetching)
        co_return;
    // A first load that failed leaves m_loadedOnce false, so this path runs it again and arms the
    // timer too.
    if (!m_loadedOnce) {
        co_await firstLoad();
        co_return;
    }
    co_await refresh();
}

QCoro::Task<void> ReviewClustersNotifier::fetch(Load load, int page)
{
    // Returns without an error, so a poll that falls due during another load is skipped and
    // pollOnce just arms the timer again.
    if (m_fetching)
        co_return;
    m_fetching = true;
    update([&](ReviewClustersState &next) {
        next.isFirstLoading = !m_loadedOnce;
        next.isLoadingMore = load == Load::Append;
        next.isRefreshing = m_loadedOnce && load == Load::Replace;
        next.error.reset();
    });
    // A poll brings fresh copies of every page loaded so far, in one request.
    const int pages = load == Load::Poll ? m_lastPage : 1;
    const int requestPage = load == Load::Poll ? 1 : page;
    const auto answer = co_await guarded(
        m_fetchLane, outcomeOf(m_api.listClusters(m_status, kTake * pages, m_kind, requestPage)));
    if (!answer)
        co_return; // gone, or a reset cleared the flags
    m_fetching = false;
    // The groups already listed stay, and m_lastPage is unchanged, so loadMore asks for the same
    // page again.
    if (answer->failure) {
        const QString text = knowledge_outcome::failureText(answer->failure);
        update([&](ReviewClustersState &next) {
            next.isFirstLoading = false;
            next.isLoadingMore = false;
            next.isRefreshing = false;
            next.error = text;
        });
        co_return;
    }
    const models::ClusterListResponse &list = *answer->value;
    if (load != Load::Poll)
        m_lastPage = page;
    m_loadedOnce = true;
    update([&](ReviewClustersState &next) {
        if (load == Load::Append)
            next.clusters.append(list.data);
        else
            next.clusters = list.data;
        next.summary = list.summary;
        next.isFirstLoading = false;
        next.isLoadingMore = false;
        next.isRefreshing = false;
        next.hasMore = list.meta.hasNextPage;
        next.error.reset();
    });
    // The answer reports groups that were closed, so the separately held count of open groups is
    // refreshed as well.
    if (list.closedDegenerateCount > 0)
        m_container.get<OpenClustersCountNotifier>().refresh();
}

QCoro::Task<void> ReviewClustersNotifier::pollOnce()
{
    const bool done = co_await guarded(fetch(Load::Poll, 1));
    if (done)
        startPolling();
}

void ReviewClustersNotifier::startPolling()
{
    // Tested on each arming, so a load that finishes during a pause does not restart the timer.
    // Lists of other statuses are not polled.
    if (m_paused || m_status != models::ClusterStatus::open)
        return;
    if (!m_pollTimer) {
        m_pollTimer = m_container.clock().createTimer();
        m_pollTimer->setSingleShot(true);
        connect(m_pollTimer.get(), &core::ClockTimer::timeout, this, [this] { run(pollOnce(), [] {}); });
    }
    m_pollTimer->stop();
    m_pollTimer->start(currentPollInterval());
}

int ReviewClustersNotifier::currentPollInterval()
{
    const bool pending = std::any_of(state().clusters.begin(), state().clusters.end(),
                                     [](const models::DuplicateCluster &cluster) { return cluster.pendingHashes(); });
    // Forgetting the start time gives hashes that become pending later a new fast window.
    if (!pending) {
        m_pendingSinceMs.reset();
        return kSlowPollMs;
    }
    const qint64 now = m_container.clock().monotonicMs();
    if (!m_pendingSinceMs)
        m_pendingSinceMs = now;
    // At 119 s since pending hashes were first seen the interval is 5 s; from 120 s on it is 60 s,
    // even if hashes are still pending.
    return now - *m_pendingSinceMs < kFastWindowMs ? kFastPollMs : kSlowPollMs;
}

void ReviewClustersNotifier::pausePolling()
{
    if (m_paused)
        return;
    // Stops the timer only; a load already running goes on and still updates the list.
    m_paused = true;
    if (m_pollTimer)
        m_pollTimer->stop();
    if (!m_fetching && state().isRefreshing)
        update([](ReviewClustersState &next) { next.isRefreshing = false; });
}

void ReviewClustersNotifier::resumePolling()
{
    if (!m_paused)
        return;
    m_paused = false;
    startPolling();
}

void ReviewClustersNotifier::discard()
{
    // Must come before the load: onReset clears m_fetching, without which fetch would turn the new
    // load away while an old one runs.
    reset();
    run(firstLoad(), [] {});
}

void ReviewClustersNotifier::onReset()
{
    // Taking the lane retires the fetch still waiting on it, so its late answer cannot fill the
    // emptied list.
    m_fetchLane.take();
    m_fetching = false;
    m_loadedOnce = false;
    m_lastPage = 1;
    m_pendingSinceMs.reset();
    if (m_pollTimer)
        m_pollTimer->stop();
}

} // namespace kestrum
