#pragma once

// One batch of an upload shown in a progress view: it puts the batch's rows
// into the knowledge state, runs the upload through the runner the opening
// screen gives, routes every file's progress and result into the rows,
// notices when every row has its result, and keeps the estimated time left.

#include "pages/knowledge/knowledge_provider.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

namespace core {
class Clock;
class ClockTimer;
} // namespace core

class UploadProgressManager : public std::enable_shared_from_this<UploadProgressManager> {
public:
    static constexpr int kTickMs = 500;
    static constexpr qint64 kMaxEstimateSeconds = 3600;

    // Runs the upload; called once with the file-done, file-failed and
    // progress callbacks (the batch-id callback is the runner's own).
    using Runner = std::function<QCoro::Task<void>(KnowledgeUploadCallbacks)>;

    UploadProgressManager(QStringList files, QStringList fileNames, Runner runner, std::function<void()> onComplete,
                          KnowledgeProvider &provider, core::Clock &clock);
    ~UploadProgressManager();
    UploadProgressManager(const UploadProgressManager &) = delete;
    UploadProgressManager &operator=(const UploadProgressManager &) = delete;

    // A fresh batch (its rows replace those shown), or one added to them.
    // Each completes when the runner is done.
    QCoro::Task<void> initialize();
    QCoro::Task<void> initializeAppend();

    bool isUploadComplete() const;
    bool hasUploadItemsRemaining() const;
    // False when the service could not abort every document.
    QCoro::Task<bool> cancelAndDeletePendingUploads();
    void dispose();

    // Whole seconds left as last estimated; 0 while estimating.
    qint64 estimatedSecondsLeft() const { return m_estimate; }
    // "Estimating...", "42 sec left" or the minutes and seconds left.
    static QString formatTimeLeft(qint64 seconds);
    // The estimate shown after `computed` when `current` is shown: a rise of
    // more than 5 s counts down by one second instead.
    static qint64 nextEstimate(qint64 current, qint64 computed);
    // One tick of the estimate (the timer runs it every 500 ms).
    void updateEstimate();
    // Told whenever the estimate changes.
    void setOnEstimateChanged(std::function<void()> call) { m_onEstimateChanged = std::move(call); }
    const QStringList &files() const { return m_files; }

private:
    QCoro::Task<void> start(bool append);
    void checkCompletion();
    void stopTimer();
    void setEstimate(qint64 seconds);

    QStringList m_files;
    QStringList m_fileNames;
    Runner m_runner;
    std::function<void()> m_onComplete;
    std::function<void()> m_onEstimateChanged;
    KnowledgeProvider &m_provider;
    core::Clock &m_clock;
    std::unique_ptr<core::ClockTimer> m_timer;
    std::optional<qint64> m_startMs; // monotonic
    qint64 m_estimate = 0;
    bool m_completed = false;
};

} // namespace kestrum
