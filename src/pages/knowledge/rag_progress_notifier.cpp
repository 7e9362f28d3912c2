/*
 * Fetches the processing picture, keeps it as state and mirrors it into three row models. Each
 * request goes through fetch, which numbers it, drops late answers, updates the state and then
 * emits answered. Each stateChanged runs publishRows, so the models follow the state and are never
 * written directly. loadMoreTask and retryTask build on fetch, sharing m_take as the size of the
 * window.
 */
#include "pages/knowledge/rag_progress_notifier.h"

#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "app/utils/time_format.h"
#include "core/clock.h"
#include "core/logging.h"
#include "pages/knowledge/knowledge_outcome.h"

#include <QLocale>

#include <algorithm>

namespace kestrum {

using knowledge_outcome::outcomeOf;

// The clock is held by reference for the relative times, so it must outlive the model.
RagProgressRows::RagProgressRows(core::Clock &clock, QObject *parent)
    : core::ListModel<models::RagProgressItem>(core::Scope::Workspace, parent)
    , m_clock(clock)
{
}

QHash<int, QByteArray> RagProgressRows::roleNames() const
{
    // QML delegates bind to these names, so changing one breaks its bindings without a C++ error.
    return {{IdRole, "itemId"},
            {FileNameRole, "fileName"},
            {IsProcessingRole, "isProcessing"},
            {StatusLabelRole, "statusLabel"},
            {SizeTextRole, "sizeText"},
            {UpdatedTextRole, "updatedText"},
            {UpdatedTooltipRole, "updatedTooltip"},
            {IconPathRole, "iconPath"},
            {DocumentIdRole, "documentId"},
            {IsCanvasRole, "isCanvas"},
            {FailureTextRole, "failureText"}};
}

QVariant RagProgressRows::roleData(const models::RagProgressItem &row, int role) const
{
    const bool processing = row.status == u"processing";
    switch (role) {
    case IdRole:
        return row.id;
    case FileNameRole:
        return row.filename.isEmpty() ? QStringLiteral("—") : row.filename;
    case IsProcessingRole:
        return processing;
    case StatusLabelRole:
        if (processing)
            return QStringLiteral("Chunking");
        // Any status other than "processing" and "failed" reads as queued, including an unknown
        // one.
        return row.status == u"failed" ? QStringLiteral("Chunk failed") : QStringLiteral("In queue");
    case SizeTextRole:
        return formatFileSize(row.fileSize);
    case UpdatedTextRole:
        return formatRelativeTime(row.updatedAt, m_clock);
    case UpdatedTooltipRole:
        return row.updatedAt ? QLocale().toString(row.updatedAt->toLocalTime(), QLocale::ShortFormat) : QString();
    case IconPathRole:
        return FileTypeKnowledgeX::icon(FileTypeKnowledgeX::fromFileName(row.filename, row.sourceType.value_or(QString())))
            .path;
    case DocumentIdRole:
        return row.documentId;
    case IsCanvasRole:
        return row.sourceType.value_or(QString()) == u"canvas";
    case FailureTextRole: {
        // A memo of nothing but spaces is trimmed to empty and gets the general text. The row's
        // status is not checked here.
        const QString memo = row.memo.value_or(QString()).trimmed();
        return memo.isEmpty() ? QStringLiteral("Document processing failed or no text extracted") : memo;
    }
    default:
        return {};
    }
}

RagProgressNotifier::RagProgressNotifier(core::Container &container)
    : core::Notifier<RagProgressState>(core::Scope::Workspace)
    , m_container(container)
    , m_desktopApi(container)
    , m_knowledgeApi(container)
    , m_processingRows(new RagProgressRows(container.clock(), this))
    , m_inQueueRows(new RagProgressRows(container.clock(), this))
    , m_failedRows(new RagProgressRows(container.clock(), this))
{
    // The row models are children of this object and are refilled on each state change, whichever
    // method caused it.
    connect(this, &RagProgressNotifier::stateChanged, this, &RagProgressNotifier::publishRows);
}

RagProgressNotifier::~RagProgressNotifier() = default;

QString RagProgressNotifier::badgeText() const
{
    const int active = state().processingCount + state().inQueueCount;
    if (active < 1)
        return QString();
    return active >= 100 ? QStringLiteral("99+") : QString::number(active);
}

void RagProgressNotifier::publishRows()
{
    // By differences: a poll that changes nothing remakes no row.
    const auto keyOf = [](const models::RagProgressItem &item) { return item.id; };
    m_processingRows->applyRows(state().processing, keyOf);
    m_inQueueRows->applyRows(state().inQueue, keyOf);
    m_failedRows->applyRows(state().failed, keyOf);
}

QCoro::Task<void> RagProgressNotifier::fetch(bool showLoading)
{
    // The loading flag is raised only while every count is 0, so a refresh never replaces rows
    // already on show with an indicator.
    if (showLoading && !state().hasAny()) {
        update([](RagProgressState &next) {
            next.isLoading = true;
            next.error.reset();
        });
    }
    // The window is read before the wait, since m_take may grow while the request is under way.
    const int take = m_take;
    const quint64 asked = ++m_fetchesAsked;
    const auto answer = co_await guarded(outcomeOf(m_desktopApi.getRagProgress(take)));
    if (!answer)
        co_return; // gone or reset meanwhile
    // Requests can overlap. If 4 and 5 are asked and 5 answers first, m_fetchShown is 5 and the
    // answer to 4 is dropped. The test stands before the failure branch, so a late error cannot
    // mark a newer picture as failed either.
    if (asked < m_fetchShown)
        co_return; // a newer picture is shown already
    if (answer->failure) {
        const QString text = knowledge_outcome::failureText(answer->failure);
        qCWarning(lcState).noquote() << "RagProgressNotifier - the progress failed:" << text;
        update([&](RagProgressState &next) {
            next.isLoading = false;
            next.error = text;
        });
        co_return;
    }
    const models::RagProgressResponse &progress = *answer->value;
    const auto itemsOf = [](const std::optional<models::RagProgressSection> &section) {
        return section ? section->items : QList<models::RagProgressItem>();
    };
    const auto countOf = [](const std::optional<models::RagProgressSection> &section) {
        // A missing section counts as 0, and the 64-bit total is held between 0 and INT_MAX before
        // it is narrowed to int.
        return section ? int(std::clamp<qint64>(section->count, 0, INT_MAX)) : 0;
    };
    // Set on success only: when request 5 fails, a later answer to 4 is still shown.
    m_fetchShown = asked;
    update([&](RagProgressState &next) {
        next.processing = itemsOf(progress.processing);
        next.inQueue = itemsOf(progress.inQueue);
        next.failed = itemsOf(progress.failed);
        next.processingCount = countOf(progress.processing);
        next.inQueueCount = countOf(progress.inQueue);
        next.failedCount = countOf(progress.failed);
        next.isLoading = false;
        next.error.reset();
    });
    // Emitted after the update, because RagProgressPolling reads the new state in its slot to
    // decide whether to go on polling.
    Q_EMIT answered();
}

QCoro::Task<void> RagProgressNotifier::loadMoreTask()
{
    // isLoadingMore is raised before the first wait, so repeated scroll events cannot grow the
    // window twice for one load.
    if (state().isLoadingMore || !state().hasMore() || m_take >= kMaxTake)
        co_return;
    update([](RagProgressState &next) {
        next.isLoadingMore = true;
        next.error.reset();
    });
    // Grows 20, 40, 60 and so on up to 1000. The request asks for the whole window again, not just
    // the next step, so its answer can replace the lists.
    m_take = std::clamp(m_take + kStep, kStep, kMaxTake);
    const auto done = co_await guarded(fetch(false));
    if (!done)
        co_return;
    // fetch records a failed request in the state and returns normally, so the flag is lowered
    // after a failure too.
    update([](RagProgressState &next) { next.isLoadingMore = false; });
}

QCoro::Task<bool> RagProgressNotifier::retryTask(QStringList ids)
{
    if (ids.isEmpty())
        co_return false;
    const auto answer = co_await guarded(core::acrossResets, succeeds(m_knowledgeApi.triggerRagBulk(ids)));
    if (!answer)
        co_return false;
    const bool succeeded = *answer;
    // Waits 1.2 seconds before reading the picture again. If the wait is cut short, the result of
    // the sending is still returned.
    const auto waited = co_await guarded(m_container.clock().sleep(kRetrySettleMs));
    if (!waited)
        co_return succeeded;
    co_await guarded(fetch(false));
    co_return succeeded;
}

QCoro::Task<bool> RagProgressNotifier::succeeds(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
    } catch (const core::Cancelled &) {
        // Cancellation is passed on to the awaiting coroutine, so it is neither logged nor
        // reported as a failed retry.
        throw;
    } catch (const std::exception &error) {
        qCWarning(lcState) << "RagProgressNotifier - the retry failed:" << error.what();
        co_return false;
    }
    co_return true;
}

void RagProgressNotifier::raiseQueued(int n)
{
    // Only the count rises, the list stays as it is. With 3 rows, a count of 3 and n = 2, the
    // count becomes 5 and hasMore turns true until a fetch brings matching numbers.
    update([n](RagProgressState &next) {
        next.inQueueCount += n;
        next.error.reset();
    });
}

void RagProgressNotifier::onReset()
{
    // A grown window does not carry over: the next fetch asks for 20 again.
    m_take = kStep;
}

} // namespace kestrum
