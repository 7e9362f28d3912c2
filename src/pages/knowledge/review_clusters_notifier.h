#pragma once

// The duplicate groups of the drive for one status and kind, page by page
// (10 a page), kept up to date while they are open: reloaded 5 s after a
// load while a listed group still has pending hashes (for at most 120 s
// from when pending hashes were first seen), 60 s otherwise. A reload of
// the timer brings fresh copies of every page loaded so far. One instance
// per filter pair, held by the container.

#include "core/notifier.h"
#include "models/remote/analyze/analyze_responses.h"
#include "services/apis/analyze/analyze_api.h"

#include <QList>

#include <memory>
#include <optional>

namespace kestrum {

namespace core {
class ClockTimer;
}

struct ReviewClustersState {
    QList<models::DuplicateCluster> clusters;
    std::optional<models::ClusterListSummary> summary;
    bool isFirstLoading = true;
    bool isLoadingMore = false;
    bool isRefreshing = false;
    bool hasMore = false;
    std::optional<QString> error;

    static ReviewClustersState getDefault() { return {}; }
    bool operator==(const ReviewClustersState &) const = default;
};

class ReviewClustersNotifier : public core::Notifier<ReviewClustersState> {
    Q_OBJECT
public:
    static constexpr int kTake = 10;
    static constexpr int kSlowPollMs = 60 * 1000;
    static constexpr int kFastPollMs = 5 * 1000;
    static constexpr int kFastWindowMs = 120 * 1000;

    // `key` names the filters (keyOf); the first page loads at once.
    ReviewClustersNotifier(core::Container &container, const QString &key);
    ~ReviewClustersNotifier() override;

    static QString keyOf(models::ClusterStatus status, std::optional<models::ClusterKind> kind);

    models::ClusterStatus status() const { return m_status; }
    std::optional<models::ClusterKind> kind() const { return m_kind; }
    bool isFetching() const { return m_fetching; }
    bool loadedOnce() const { return m_loadedOnce; }
    int lastPage() const { return m_lastPage; }
    // The poll's next interval while it is armed; 0 when it is not.
    int armedPollMs() const;

    // Page 1 again, replacing the list. Does nothing while a load runs.
    QCoro::Task<void> refresh();
    // The next page, appended; nothing without more or while a load runs.
    QCoro::Task<void> loadMore();
    // Refreshes a list loaded before when no load runs; loads one that was
    // never loaded (or was emptied by a reset).
    QCoro::Task<void> ensureFresh();
    void pausePolling();
    void resumePolling();
    // Drops the loaded list (files left the drive elsewhere) and loads it
    // afresh from its first page.
    void discard();

protected:
    void onReset() override;

private:
    enum class Load { Replace, Append, Poll };
    QCoro::Task<void> fetch(Load load, int page);
    QCoro::Task<void> firstLoad();
    QCoro::Task<void> pollOnce();
    void startPolling();
    int currentPollInterval();

    core::Container &m_container;
    api::AnalyzeApi m_api;
    models::ClusterStatus m_status = models::ClusterStatus::open;
    std::optional<models::ClusterKind> m_kind;
    core::Lane m_fetchLane;
    int m_lastPage = 1;
    bool m_fetching = false;
    bool m_loadedOnce = false;
    bool m_paused = false;
    std::optional<qint64> m_pendingSinceMs;
    std::unique_ptr<core::ClockTimer> m_pollTimer;
};

} // namespace kestrum
