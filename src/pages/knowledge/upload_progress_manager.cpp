/*
 * Follows one upload batch until every row has a result and estimates the time left. start() puts
 * the rows into the provider, starts a ticking timer and awaits the runner, whose callbacks write
 * progress and results back to the provider. After each result checkCompletion reads the
 * provider's counts and calls onComplete at most once. Counts and sizes cover the provider's whole
 * list, so an appended batch completes together with the rows already there.
 */
#include "pages/knowledge/upload_progress_manager.h"

#include <QPointer>

#include "core/clock.h"
#include "core/logging.h"
#include "generated/l10n.h"

#include <QCoroTask>

#include <cmath>

namespace kestrum {

UploadProgressManager::UploadProgressManager(QStringList files, QStringList fileNames, Runner runner,
                                             std::function<void()> onComplete, KnowledgeProvider &provider,
                                             core::Clock &clock)
    : m_files(std::move(files))
    , m_fileNames(std::move(fileNames))
    , m_runner(std::move(runner))
    , m_onComplete(std::move(onComplete))
    , m_provider(provider)
    , m_clock(clock)
{
}

UploadProgressManager::~UploadProgressManager() = default;

QCoro::Task<void> UploadProgressManager::initialize()
{
    return start(false);
}

QCoro::Task<void> UploadProgressManager::initializeAppend()
{
    return start(true);
}

QCoro::Task<void> UploadProgressManager::start(bool append)
{
    // An empty batch ends here: no rows, no timer and no call of onComplete.
    if (m_files.isEmpty())
        co_return;
    // The run outlives a panel that is closed meanwhile.
    const auto self = shared_from_this();
    if (append)
        m_provider.appendUploadItems(m_files, m_fileNames);
    else
        m_provider.initializeUploadItems(m_files, m_fileNames);
    // The start time is set only along with a new timer, so starting again while one ticks keeps
    // measuring from the earlier start.
    if (!m_timer || !m_timer->isActive()) {
        m_startMs = m_clock.monotonicMs();
        m_timer = m_clock.createTimer();
        QObject::connect(m_timer.get(), &core::ClockTimer::timeout, m_timer.get(), [this] { updateEstimate(); });
        m_timer->start(kTickMs);
    }
    if (!m_runner)
        co_return;
    KnowledgeUploadCallbacks callbacks;
    callbacks.onProgress = [this](const QString &path, double fraction) { m_provider.updateFileProgress(path, fraction); };
    callbacks.onFileDone = [this](const QString &path) {
        m_provider.markFileComplete(path);
        checkCompletion();
    };
    callbacks.onFileFailed = [this](const QString &path, const QString &error) {
        m_provider.markFileFailed(path, error);
        checkCompletion();
    };
    // The drive's state goes with the app; an upload still under way then
    // comes back to nothing left to tell.
    const QPointer<KnowledgeProvider> alive(&m_provider);
    try {
        co_await m_runner(std::move(callbacks));
    } catch (const std::exception &error) {
        qCWarning(lcState) << "Upload runner failed:" << error.what();
    } catch (...) {
        qCWarning(lcState) << "Upload runner failed";
    }
    if (!alive)
        co_return;
    // Files refused before the upload already count: a batch of only those is complete now.
    checkCompletion();
}

bool UploadProgressManager::isUploadComplete() const
{
    const FileListScreenUIModel &state = m_provider.state();
    // Failed files count as finished: 3 completed and 2 failed out of 5 is complete. The first
    // test keeps an empty list from passing as 0 >= 0.
    return state.totalFiles >= 1 && state.completedCount + state.failedCount >= state.totalFiles;
}

bool UploadProgressManager::hasUploadItemsRemaining() const
{
    return !m_provider.state().uploadItems.isEmpty();
}

void UploadProgressManager::checkCompletion()
{
    if (m_completed || !isUploadComplete())
        return;
    // Set before the callback, so results reported while onComplete runs cannot complete the batch
    // a second time.
    m_completed = true;
    stopTimer();
    setEstimate(0);
    if (m_onComplete)
        m_onComplete();
}

QCoro::Task<bool> UploadProgressManager::cancelAndDeletePendingUploads()
{
    stopTimer();
    // Nothing a cancelled batch still reports completes it.
    m_completed = true;
    co_return co_await m_provider.cancelAndDeletePendingUploads();
}

void UploadProgressManager::dispose()
{
    stopTimer();
}

void UploadProgressManager::stopTimer()
{
    if (m_timer)
        m_timer->stop();
}

void UploadProgressManager::setEstimate(qint64 seconds)
{
    if (m_estimate == seconds)
        return;
    m_estimate = seconds;
    if (m_onEstimateChanged)
        m_onEstimateChanged();
}

void UploadProgressManager::updateEstimate()
{
    const QList<FileUploadItem> &items = m_provider.state().uploadItems;
    if (items.isEmpty()) {
        setEstimate(0);
        return;
    }
    double total = 0;
    double sent = 0;
    for (const FileUploadItem &item : items) {
        total += double(item.fileSize);
        sent += double(item.fileSize) * item.progress;
    }
    if (total - sent <= 0 || sent >= total) {
        setEstimate(0);
        return;
    }
    if (!m_startMs)
        return;
    const double elapsed = double(m_clock.monotonicMs() - *m_startMs) / 1000.0;
    // Without elapsed time or sent bytes there is no rate to divide by, so the previous estimate
    // stands.
    if (elapsed <= 0 || sent <= 0)
        return;
    const double rate = sent / elapsed;
    if (rate <= 0)
        return;
    // With 20 of 100 MB sent after 10 s the rate is 2 MB/s, and the remaining 80 MB give 40 s.
    // Rounding up keeps a last fraction of a second from showing as 0.
    const qint64 computed = std::min<qint64>(qint64(std::ceil((total - sent) / rate)), kMaxEstimateSeconds);
    setEstimate(nextEstimate(m_estimate, computed));
}

qint64 UploadProgressManager::nextEstimate(qint64 current, qint64 computed)
{
    // Damps upward jumps: from 30, a computed 40 is more than 5 above, so 29 is shown and the
    // countdown goes on. A computed 34 or any lower value is taken as it is. A current 0 means no
    // estimate yet, so the first value is accepted whatever its size.
    if (current != 0 && computed > current && computed - current > 5)
        return current - 1;
    return computed;
}

QString UploadProgressManager::formatTimeLeft(qint64 seconds)
{
    // 0 reads as "estimating" because it is also the value before a first estimate. 59 gives "59
    // sec left"; 125 gives 2 minutes and 5 seconds.
    if (seconds < 1)
        return S::current().status_estimating();
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    if (minutes < 1)
        return QString::number(rest) + QStringLiteral(" sec left");
    return S::current().status_time_remaining(minutes, rest);
}

} // namespace kestrum
