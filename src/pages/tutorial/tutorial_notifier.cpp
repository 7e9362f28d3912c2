/*
 * Keeps the onboarding progress and changes it optimistically. A completion or skip first writes
 * the new statuses into the state, then sends them, and on a refusal restores the old statuses and
 * emits `failed`. Loads and replays share m_progressLane and end in applyLoaded or
 * applyLoadFailure. Two members settle overlaps: m_dataVersion shows whether a loaded answer or a
 * reset came in between, and m_pending counts completions still waiting for their answer. The
 * invokable methods only start the matching coroutine.
 */
#include "pages/tutorial/tutorial_notifier.h"

#include "generated/l10n.h"

namespace kestrum {

using models::TutorialItem;
using models::TutorialResponse;
using models::TutorialStatus;

TutorialNotifier::TutorialNotifier(core::Container &container)
    : core::Notifier<TutorialState>(core::Scope::Workspace)
    , m_api(container)
{
}

models::TutorialProgress TutorialNotifier::progressOf(const QList<TutorialItem> &items)
{
    qint64 done = 0;
    for (const TutorialItem &item : items) {
        if (TutorialState::isDone(item.status))
            ++done;
    }
    const qint64 total = items.size();
    models::TutorialProgress progress;
    progress.completed = done;
    // 2 of 3 done gives (400 + 3) / 6 = 67, and 1 of 8 gives 208 / 16 = 13, from 12.5. An empty
    // list gives 0 without dividing.
    progress.total = total;
    // Rounded to the nearest integer, halves away from zero.
    progress.percentage = total == 0 ? 0 : (done * 200 + total) / (2 * total);
    return progress;
}

TutorialResponse TutorialNotifier::withStatus(const TutorialResponse &response, const QString &key,
                                              TutorialStatus status)
{
    TutorialResponse next = response;
    for (TutorialItem &item : next.tutorials) {
        // Each item with this key changes. An unknown key changes no status, but the counters are
        // still computed afresh below.
        if (item.key == key)
            item.status = status;
    }
    next.progress = progressOf(next.tutorials);
    return next;
}

QCoro::Task<void> TutorialNotifier::loadTutorialProgress()
{
    update([](TutorialState &s) {
        s.isLoading = true;
        s.hasError = false;
    });
    const auto answer = co_await guarded(m_progressLane, m_api.getTutorialProgress(),
                                         [this](const QString &message) { applyLoadFailure(message); });
    // Nothing is left to do without an answer: a failure has already gone through
    // applyLoadFailure.
    if (!answer)
        co_return;
    applyLoaded(*answer);
}

QCoro::Task<void> TutorialNotifier::replayTutorial()
{
    // `data` is left alone, so the earlier items stay in the state until the new answer replaces
    // them.
    update([](TutorialState &s) {
        s.isTutorialCompleted = false;
        s.isTutorialVisible = true;
        s.isLoading = true;
        s.hasError = false;
    });
    const auto failure = [this](const QString &message) { applyLoadFailure(message); };
    // The reset must have succeeded before the progress is read, or the old progress would be
    // loaded again. isLoading stays true across both requests.
    if (!co_await guarded(m_progressLane, m_api.resetTutorialProgress(), failure))
        co_return;
    const auto answer = co_await guarded(m_progressLane, m_api.getTutorialProgress(), failure);
    if (!answer)
        co_return;
    applyLoaded(*answer);
}

TutorialResponse TutorialNotifier::withPendingUpdates(TutorialResponse answer) const
{
    bool changed = false;
    for (TutorialItem &item : answer.tutorials) {
        // value() gives 0 for a key that isn't there and, unlike operator[], adds no entry.
        if (m_pending.value(item.key) > 0 && item.status != TutorialStatus::completed) {
            item.status = TutorialStatus::completed;
            changed = true;
        }
    }
    // The service's own counters stay as they came unless a status was changed here; then they
    // would no longer match the items.
    if (changed)
        answer.progress = progressOf(answer.tutorials);
    return answer;
}

void TutorialNotifier::applyLoaded(TutorialResponse answer)
{
    // From here on, a refusal of a completion or skip sent earlier finds another version and
    // leaves the new data as it is.
    ++m_dataVersion;
    // Without this, a step tapped just before the load would show as open again while its save is
    // still under way.
    answer = withPendingUpdates(std::move(answer));
    update([&answer](TutorialState &s) {
        s.isLoading = false;
        // The service's counters decide, not the item statuses.
        s.isTutorialCompleted = answer.progress.completed == answer.progress.total;
        s.isTutorialVisible = true;
        // The move comes last because the comparison above still reads the counters from `answer`.
        s.data = std::move(answer);
    });
}

void TutorialNotifier::applyLoadFailure(const QString &message)
{
    // Progress loaded earlier stays in `data`, so a failed reload doesn't empty the list.
    update([&message](TutorialState &s) {
        s.isLoading = false;
        s.hasError = true;
        s.errorMessage = message;
        s.isTutorialVisible = true;
    });
}

QCoro::Task<void> TutorialNotifier::updateTutorialStatus(QString key)
{
    // Stays empty when there is no data or no item with this key; a refusal then has nothing to
    // restore and only emits `failed`.
    std::optional<TutorialStatus> before;
    if (const auto &data = state().data) {
        for (const TutorialItem &item : data->tutorials) {
            if (item.key == key) {
                before = item.status;
                break;
            }
        }
        TutorialResponse next = withStatus(*data, key, TutorialStatus::completed);
        update([&next](TutorialState &s) {
            s.isTutorialCompleted = next.progress.completed == next.progress.total;
            s.data = std::move(next);
        });
    }
    // A count rather than a flag: two taps on one key give 2, and the first answer leaves 1, so
    // the key still counts as pending. The request goes out even when no data is loaded.
    ++m_pending[key];
    // Read after the local change, which doesn't raise the version; only a loaded answer or a
    // reset does.
    const quint64 dataVersion = m_dataVersion;
    bool refused = false;
    const bool saved = co_await guarded(m_api.updateTutorialStatus(key), [&refused](const QString &) { refused = true; });
    // This must come before any member is touched. After a reset m_pending was already cleared,
    // and counting down could take away a completion sent since.
    if (!saved && !refused)
        co_return; // the state was reset or is gone
    // The entry has to go at zero, because rollBack and skipAllTutorials test with contains().
    if (--m_pending[key] <= 0)
        m_pending.remove(key);
    if (refused)
        rollBack(key, before, dataVersion);
}

void TutorialNotifier::rollBack(const QString &key, std::optional<TutorialStatus> before, quint64 dataVersion)
{
    // A newer answer of the service replaced the progress meanwhile, or
    // another completion of the same step is still on its way: it decides.
    const bool stillOurs = dataVersion == m_dataVersion && !m_pending.contains(key);
    if (stillOurs && before && *before != TutorialStatus::completed && state().data) {
        // Only this key is set back, on the current data, so other steps completed during the wait
        // keep their status.
        TutorialResponse next = withStatus(*state().data, key, *before);
        update([&next](TutorialState &s) {
            s.isTutorialCompleted = next.progress.completed == next.progress.total;
            s.data = std::move(next);
        });
    }
    Q_EMIT failed(S::current().tutorial_update_refused());
}

QCoro::Task<void> TutorialNotifier::completeTutorial(QString key)
{
    co_await updateTutorialStatus(std::move(key));
}

QCoro::Task<void> TutorialNotifier::skipAllTutorials()
{
    // A copy, because the state changes below and may change again during the wait.
    const TutorialState before = state();
    // The keys this skip marks done, to take back if the service refuses.
    QList<QString> skipped;
    if (!before.data) {
        update([](TutorialState &s) { s.isTutorialCompleted = true; });
    } else {
        TutorialResponse next = *before.data;
        for (TutorialItem &item : next.tutorials) {
            // Items already skipped or completed keep their status and aren't listed, so a refusal
            // doesn't touch them.
            if (item.status == TutorialStatus::pending || item.status == TutorialStatus::inProgress) {
                skipped.append(item.key);
                item.status = TutorialStatus::completed;
            }
        }
        next.progress.completed = next.tutorials.size();
        next.progress.total = next.tutorials.size();
        next.progress.percentage = 100;
        update([&next](TutorialState &s) {
            s.isTutorialCompleted = true;
            s.data = std::move(next);
        });
    }
    const quint64 dataVersion = m_dataVersion;
    bool refused = false;
    const bool saved = co_await guarded(m_api.bulkCompleteAllTutorials(), [&refused](const QString &) { refused = true; });
    if (saved || !refused)
        co_return;
    // After a newer load or a reset the snapshot is outdated and nothing is restored; the signal
    // below is still emitted.
    if (dataVersion == m_dataVersion) {
        update([&](TutorialState &s) {
            if (s.data && before.data) {
                for (TutorialItem &item : s.data->tutorials) {
                    // A key with its own completion under way stays completed here, as its own
                    // answer decides.
                    if (skipped.contains(item.key) && !m_pending.contains(item.key)) {
                        for (const TutorialItem &old : before.data->tutorials) {
                            if (old.key == item.key)
                                item.status = old.status;
                        }
                    }
                }
                s.data->progress = progressOf(s.data->tutorials);
                s.isTutorialCompleted = s.data->progress.completed == s.data->progress.total;
            } else {
                // Without items to compare, just the completed flag goes back to its earlier
                // value.
                s.isTutorialCompleted = before.isTutorialCompleted;
            }
        });
    }
    Q_EMIT failed(S::current().tutorial_skip_refused());
}

void TutorialNotifier::closeTutorialComplete()
{
    update([](TutorialState &s) { s.isTutorialVisible = false; });
}

void TutorialNotifier::load()
{
    run(loadTutorialProgress(), [] {});
}

void TutorialNotifier::complete(const QString &key)
{
    run(completeTutorial(key), [] {});
}

void TutorialNotifier::skipAll()
{
    run(skipAllTutorials(), [] {});
}

void TutorialNotifier::replay()
{
    run(replayTutorial(), [] {});
}

void TutorialNotifier::onReset()
{
    // Requests sent before the reset no longer match this version, so their refusals can't write
    // old statuses into the emptied state.
    ++m_dataVersion;
    m_pending.clear();
}

} // namespace kestrum
