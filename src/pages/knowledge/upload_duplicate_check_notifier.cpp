/*
 * Runs a duplicate analysis for each uploaded batch and holds back the documents it flags until
 * they are released. start records a check and launches its coroutine, which finds the record
 * again by serial once the answer is in and settles its phase. Settled checks stay in the list, in
 * starting order, because verdictOf and heldIds answer from it. The notifier's state is only the
 * panel's summary, so resetting it leaves the checks alone.
 */
#include "pages/knowledge/upload_duplicate_check_notifier.h"

#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "pages/knowledge/run_analyze_notifier.h"

#include <QSet>

namespace kestrum {

using knowledge_outcome::outcomeOf;

// A check goes from running to clear, held or failed, and from held to released. `flagged` is
// filled only from the answer and is a subset of `documentIds` without repeats.
struct UploadDuplicateCheckNotifier::Check {
    enum class Phase { running, clear, held, released, failed };
    quint64 serial = 0;
    QString batchId;
    QStringList documentIds;
    QStringList flagged;
    Phase phase = Phase::running;
    Release onRelease;
    std::shared_ptr<AnalyzeRunHandle> handle;
};

UploadDuplicateCheckNotifier::UploadDuplicateCheckNotifier(core::Container &container)
    : core::Notifier<UploadCheckState>(core::Scope::Workspace)
    , m_container(container)
{
}

UploadDuplicateCheckNotifier::~UploadDuplicateCheckNotifier()
{
    for (const std::shared_ptr<Check> &each : std::as_const(m_checks)) {
        if (each->handle)
            each->handle->cancel();
    }
}

void UploadDuplicateCheckNotifier::start(const QString &batchId, const QStringList &documentIds, Release onRelease)
{
    // With nothing to check no record is made, so `onRelease` is not kept and will not be called.
    if (batchId.isEmpty() || documentIds.isEmpty())
        return;
    auto entry = std::make_shared<Check>();
    entry->serial = ++m_serial;
    entry->batchId = batchId;
    entry->documentIds = documentIds;
    entry->onRelease = std::move(onRelease);
    entry->handle = m_container.get<RunAnalyzeNotifier>().newHandle();
    // Recorded before the coroutine starts, as its first step is to look the check up by serial.
    m_checks.append(entry);
    // Set before the run, so that an answer arriving at once is not overwritten by "checking".
    setState(UploadCheckState{UploadCheckStatus::checking, batchId, {}});
    run(check(entry->serial, batchId), [] {});
}

// Null once onReset has cleared the list. The pointer must not be kept across a co_await, since
// the check may be destroyed meanwhile.
UploadDuplicateCheckNotifier::Check *UploadDuplicateCheckNotifier::checkOf(quint64 serial)
{
    for (const std::shared_ptr<Check> &each : std::as_const(m_checks)) {
        if (each->serial == serial)
            return each.get();
    }
    return nullptr;
}

// Takes the serial and a copy of the batch id, as the coroutine can outlive both the caller's
// arguments and the check itself.
QCoro::Task<void> UploadDuplicateCheckNotifier::check(quint64 serial, QString batchId)
{
    const Check *started = checkOf(serial);
    if (!started)
        co_return;
    // A shared copy keeps the handle alive for the run even when the list is cleared during the
    // wait.
    const std::shared_ptr<AnalyzeRunHandle> handle = started->handle;
    const models::AnalyzeScope scope = models::AnalyzeScope::batch(batchId);
    const auto answer = co_await guarded(outcomeOf(m_container.get<RunAnalyzeNotifier>().run(scope, handle)));
    // Dropped by a workspace switch or sign-out: the check is gone with its hold.
    Check *entry = answer ? checkOf(serial) : nullptr;
    if (!entry)
        co_return;
    if (answer->value) {
        // Only uploads of this batch can be held by its check.
        const QSet<QString> own(entry->documentIds.cbegin(), entry->documentIds.cend());
        // For a batch of a and b, an answer naming b, x, b flags just b: x is not in the batch and
        // the second b is a repeat. An answer naming only x leaves the check clear.
        for (const QString &id : answer->value->focusDocumentIds) {
            if (own.contains(id) && !entry->flagged.contains(id))
                entry->flagged.append(id);
        }
        entry->phase = entry->flagged.isEmpty() ? Check::Phase::clear : Check::Phase::held;
    } else {
        qCWarning(lcState) << "Upload duplicate check failed:" << knowledge_outcome::failureText(answer->failure);
        entry->phase = Check::Phase::failed;
    }
    // The panel follows the newest check only: a late answer of an older
    // one keeps its hold without changing what a newer check shows.
    const bool newest = !m_checks.isEmpty() && m_checks.last()->serial == serial;
    if (newest) {
        // Holds of every check count, not just this one's. If an older batch still holds a
        // document, a newest check that is clear or failed shows "done" with that document; only a
        // failure with nothing held returns the panel to its default.
        const QStringList held = heldIds();
        if (entry->phase != Check::Phase::failed)
            setState(UploadCheckState{UploadCheckStatus::done, batchId, held});
        else if (!held.isEmpty())
            setState(UploadCheckState{UploadCheckStatus::done, batchId, held});
        else
            setState(UploadCheckState::getDefault());
    }
    // Sent after phase and state are set, so a listener can ask verdictOf at once. Failed checks
    // and older ones send it too; dropped ones do not.
    Q_EMIT checkSettled(batchId);
}

QStringList UploadDuplicateCheckNotifier::heldIds() const
{
    QStringList out;
    for (const std::shared_ptr<Check> &each : m_checks) {
        if (each->phase == Check::Phase::held)
            out += each->flagged;
    }
    return out;
}

// If an older check flagged a document and a newer one covering it came out clear, the verdict is
// clear. A failed newest check gives unknown, without falling back to an older answer.
UploadDuplicateCheckNotifier::Verdict UploadDuplicateCheckNotifier::verdictOf(const QString &documentId) const
{
    // The newest check covering the document decides.
    for (auto it = m_checks.crbegin(); it != m_checks.crend(); ++it) {
        const Check &entry = **it;
        if (!entry.documentIds.contains(documentId))
            continue;
        switch (entry.phase) {
        case Check::Phase::running:
            return Verdict::checking;
        case Check::Phase::failed:
            return Verdict::unknown;
        case Check::Phase::clear:
            return Verdict::clear;
        case Check::Phase::held:
            // A hold concerns the flagged documents only; the rest of the batch is clear.
            return entry.flagged.contains(documentId) ? Verdict::held : Verdict::clear;
        case Check::Phase::released:
            return entry.flagged.contains(documentId) ? Verdict::released : Verdict::clear;
        }
    }
    return Verdict::unchecked;
}

void UploadDuplicateCheckNotifier::releaseHold()
{
    // Taken first: a release callback may start another check.
    QList<std::pair<Release, QStringList>> releases;
    for (const std::shared_ptr<Check> &each : std::as_const(m_checks)) {
        if (each->phase != Check::Phase::held)
            continue;
        // Marked before any callback runs, so a nested call finds nothing left to release and no
        // hold is released twice. Running checks are passed over and may still become held later.
        each->phase = Check::Phase::released;
        releases.append({each->onRelease, each->flagged});
    }
    for (const auto &[release, ids] : std::as_const(releases)) {
        if (release)
            release(ids);
    }
}

// Touches the panel's state only: verdicts and holds remain, and a newest check still running will
// set the state again when it settles.
void UploadDuplicateCheckNotifier::reset()
{
    setState(UploadCheckState::getDefault());
}

void UploadDuplicateCheckNotifier::dismiss()
{
    releaseHold();
    reset();
}

void UploadDuplicateCheckNotifier::onReset()
{
    // Another workspace (or nobody): every run ends, every hold is dropped unbuilt.
    for (const std::shared_ptr<Check> &each : std::as_const(m_checks)) {
        if (each->handle)
            each->handle->cancel();
    }
    // Cancelling comes first because the handles are reached through this list. Once it is empty,
    // a check still waiting finds no record under its serial and ends without a signal.
    m_checks.clear();
}

} // namespace kestrum
