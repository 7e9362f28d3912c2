/*
 * Starts an analysis job, polls it until it ends, and returns its result or throws. Each run
 * carries a handle whose flag is tested after every wait, so a cancel takes effect at the next
 * test, not at once. The notifier keeps weak references to the handles it made, and a reset sets
 * the flag on those still alive.
 */
#include "pages/knowledge/run_analyze_notifier.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/open_clusters_count_notifier.h"

namespace kestrum {

using knowledge_outcome::Outcome;
using knowledge_outcome::outcomeOf;

// Inside the body and initialisers, plain `text` is the parameter, already moved from when m_what
// is built, hence `this->text`. This relies on the member `text` being declared before m_what.
AnalyzeRunError::AnalyzeRunError(QString text)
    : text(std::move(text))
    , m_what(this->text.toStdString())
{
}

RunAnalyzeNotifier::RunAnalyzeNotifier(core::Container &container)
    : core::Notifier<RunAnalyzeState>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

std::shared_ptr<AnalyzeRunHandle> RunAnalyzeNotifier::newHandle()
{
    auto handle = std::make_shared<AnalyzeRunHandle>();
    // Entries of ended runs are dropped here, so the list does not grow with each run. The
    // references are weak: the caller and the run own the handle.
    m_handles.removeIf([](const std::weak_ptr<AnalyzeRunHandle> &each) { return each.expired(); });
    m_handles.append(handle);
    return handle;
}

void RunAnalyzeNotifier::onReset()
{
    for (const std::weak_ptr<AnalyzeRunHandle> &each : std::as_const(m_handles)) {
        if (const std::shared_ptr<AnalyzeRunHandle> handle = each.lock())
            handle->cancel();
    }
    m_handles.clear();
}

QCoro::Task<models::AnalyzeResult> RunAnalyzeNotifier::run(models::AnalyzeScope scope,
                                                           std::shared_ptr<AnalyzeRunHandle> handle)
{
    if (!handle)
        handle = newHandle();
    core::Clock &clock = m_container.clock();
    // outcomeOf hands an API error back as a value, rethrown below once cancellation has been
    // ruled out. An empty outcome counts as cancelled.
    const auto started = co_await guarded(core::acrossResets, outcomeOf(m_api.startAnalyze(scope)));
    if (!started || handle->isCancelled())
        throw AnalyzeRunError(kCancelled);
    if (started->failure)
        std::rethrow_exception(started->failure);
    const QString analysisId = *started->value;
    // The 180 s count from the answer to the start request, not from the call.
    const qint64 deadline = clock.monotonicMs() + kDeadlineMs;
    while (!handle->isCancelled()) {
        const auto status = co_await guarded(core::acrossResets, outcomeOf(m_api.getAnalyzeStatus(analysisId)));
        if (!status || handle->isCancelled())
            break;
        if (status->failure)
            std::rethrow_exception(status->failure);
        const models::AnalyzeStatusResponse &answer = *status->value;
        if (answer.status == models::AnalyzeJobStatus::failed)
            throw AnalyzeRunError(kFailed);
        // A job that is done but has no result yet falls through and is polled again until the
        // deadline.
        if (answer.status == models::AnalyzeJobStatus::done && answer.result) {
            if (scope.type == models::AnalyzeScopeType::drive)
                m_container.get<OpenClustersCountNotifier>().refresh();
            co_return answer.result->copyWith(analysisId);
        }
        // Tested only after an answer without a result, so a result that arrives late is still
        // returned. With polls at 179 s and about 180.5 s, the second one throws if it brings
        // nothing.
        if (clock.monotonicMs() > deadline)
            throw AnalyzeRunError(kTooLong);
        const bool waited = co_await guarded(core::acrossResets, clock.sleep(kPollMs));
        if (!waited)
            break;
    }
    throw AnalyzeRunError(kCancelled);
}

} // namespace kestrum
