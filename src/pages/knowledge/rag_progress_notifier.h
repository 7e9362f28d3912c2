#pragma once

// The picture of the service's AI processing pipeline: what is processing,
// queued or failed (a window of each group and the groups' totals), and
// the requests that fetch it, grow its window and retry failed files.
// RagProgressPolling starts them (and polls while anything is processing or
// queued). One for the workspace: the progress view, the floating status
// and the folder panel's badge all read it.

#include "core/container.h"
#include "core/list_model.h"
#include "core/notifier.h"
#include "models/remote/knowledge_response/rag_progress_response.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

namespace core {
class Clock;
} // namespace core

struct RagProgressState {
    QList<models::RagProgressItem> processing;
    QList<models::RagProgressItem> inQueue;
    QList<models::RagProgressItem> failed;
    int processingCount = 0;
    int inQueueCount = 0;
    int failedCount = 0;
    bool isLoading = false;
    bool isLoadingMore = false;
    std::optional<QString> error;

    static RagProgressState getDefault() { return {}; }
    bool operator==(const RagProgressState &) const = default;

    bool hasAny() const { return processingCount + inQueueCount + failedCount > 0; }
    bool hasMore() const
    {
        return processing.size() < processingCount || inQueue.size() < inQueueCount || failed.size() < failedCount;
    }
    // Something is processing or queued (failed files alone are not).
    bool isActive() const { return processingCount + inQueueCount > 0; }
};

// The rows of one group as the views show them.
class RagProgressRows : public core::ListModel<models::RagProgressItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows of the processing progress")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        FileNameRole, // "—" without a name
        IsProcessingRole,
        StatusLabelRole, // "Chunking", "In queue" or "Chunk failed"
        SizeTextRole,
        UpdatedTextRole,
        UpdatedTooltipRole,
        IconPathRole,
        DocumentIdRole,
        IsCanvasRole,
        FailureTextRole, // a failed file's note, or the general failure text
    };

    RagProgressRows(core::Clock &clock, QObject *parent);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const models::RagProgressItem &row, int role) const override;

private:
    core::Clock &m_clock;
};

class RagProgressNotifier : public core::Notifier<RagProgressState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(RagProgressNotifier)
    Q_PROPERTY(int processingCount READ processingCount NOTIFY stateChanged)
    Q_PROPERTY(int inQueueCount READ inQueueCount NOTIFY stateChanged)
    Q_PROPERTY(int failedCount READ failedCount NOTIFY stateChanged)
    Q_PROPERTY(bool showsOnlyIndicator READ showsOnlyIndicator NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY stateChanged)
    Q_PROPERTY(QObject *processingRows READ processingRows CONSTANT)
    Q_PROPERTY(QObject *inQueueRows READ inQueueRows CONSTANT)
    Q_PROPERTY(QObject *failedRows READ failedRows CONSTANT)
public:
    static constexpr int kStep = 20;
    static constexpr int kMaxTake = 1000;
    static constexpr int kRetrySettleMs = 1200;

    explicit RagProgressNotifier(core::Container &container);
    ~RagProgressNotifier() override;

    int processingCount() const { return state().processingCount; }
    int inQueueCount() const { return state().inQueueCount; }
    int failedCount() const { return state().failedCount; }
    bool isLoadingMore() const { return state().isLoadingMore; }
    // Only the centred indicator: a first load while every count is 0.
    bool showsOnlyIndicator() const { return state().isLoading && !state().hasAny(); }
    bool showsEmpty() const { return !showsOnlyIndicator() && !state().hasAny(); }
    // The folder panel's badge: processing + queued; "" hides it, "99+" from 100.
    QString badgeText() const;
    QObject *processingRows() const { return m_processingRows; }
    QObject *inQueueRows() const { return m_inQueueRows; }
    QObject *failedRows() const { return m_failedRows; }

    int take() const { return m_take; }

    // One request and the picture it brings (`answered` then); a failure
    // keeps what is known and sets `error`. With `showLoading`, a first
    // load while nothing is known raises `isLoading`.
    QCoro::Task<void> fetch(bool showLoading = true);
    // The window grows by one step and is fetched again, unless one is
    // loading, nothing more is left or the window is at its largest.
    QCoro::Task<void> loadMoreTask();
    // Sends the files back into the queue and fetches the picture again a
    // while later. True when the service took them.
    QCoro::Task<bool> retryTask(QStringList ids);
    // `n` more files are queued: the count shows them at once.
    void raiseQueued(int n);

Q_SIGNALS:
    // A fetch's answer is shown.
    void answered();

protected:
    void onReset() override;

private:
    void publishRows();
    // Whether `task` ended without an error.
    static QCoro::Task<bool> succeeds(QCoro::Task<void> task);

    core::Container &m_container;
    api::DesktopKnowledgeApi m_desktopApi;
    api::KnowledgeApi m_knowledgeApi;
    RagProgressRows *m_processingRows;
    RagProgressRows *m_inQueueRows;
    RagProgressRows *m_failedRows;
    int m_take = kStep;
    // Fetches by order of asking, and the newest whose answer is shown: an
    // answer that comes after a newer one's is dropped (a poll's narrower
    // window coming back after the grown one's).
    quint64 m_fetchesAsked = 0;
    quint64 m_fetchShown = 0;
};

} // namespace kestrum
