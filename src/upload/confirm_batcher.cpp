#include "upload/confirm_batcher.h"

#include "core/clock.h"
#include "core/completion.h"
#include "core/coro.h"
#include "upload/upload_api.h"
#include "upload/upload_log.h"
#include "upload/upload_state_error.h"

#include <QHash>
#include <QList>

namespace kestrum::upload {

struct ConfirmBatcher::State {
    std::shared_ptr<UploadApi> api;
    std::unique_ptr<core::ClockTimer> timer;
    QHash<QString, QList<core::Completion<UploadResult>>> completers;
    QStringList pendingIds;
    QHash<QString, int> sent; // documents of the batches on their way
};

ConfirmBatcher::ConfirmBatcher(std::shared_ptr<UploadApi> api, core::Clock &clock)
    : m_state(std::make_shared<State>())
{
    m_state->api = std::move(api);
    m_state->timer = clock.createTimer();
    m_state->timer->setSingleShot(true);
    std::weak_ptr<State> weak = m_state;
    QObject::connect(m_state->timer.get(), &core::ClockTimer::timeout, m_state->timer.get(), [weak] {
        if (auto state = weak.lock())
            flush(state);
    });
}

ConfirmBatcher::~ConfirmBatcher()
{
    // Nobody is left to wait; batches on their way finish on their own.
    m_state->timer->stop();
}

int ConfirmBatcher::pendingCount() const
{
    return int(m_state->pendingIds.size());
}

bool ConfirmBatcher::isSent(const QString &docId) const
{
    return m_state->sent.contains(docId);
}

QCoro::Task<UploadResult> ConfirmBatcher::enqueue(QString docId)
{
    core::Completion<UploadResult> completion;
    m_state->completers[docId].append(completion);
    m_state->pendingIds.append(docId);
    if (m_state->pendingIds.size() >= kFlushAt)
        flush(m_state);
    else
        m_state->timer->start(kDebounceMs);
    co_return co_await completion;
}

void ConfirmBatcher::cancelConfirms(const QStringList &docIds)
{
    for (const QString &docId : docIds) {
        m_state->pendingIds.removeOne(docId);
        const QList<core::Completion<UploadResult>> waiting = m_state->completers.take(docId);
        for (core::Completion<UploadResult> completion : waiting)
            completion.fail(std::make_exception_ptr(UploadStateError(QStringLiteral("confirm cancelled"))));
    }
    if (m_state->pendingIds.isEmpty())
        m_state->timer->stop();
}

void ConfirmBatcher::flush(const std::shared_ptr<State> &state)
{
    state->timer->stop();
    if (state->pendingIds.isEmpty())
        return;
    const QStringList batch = state->pendingIds.mid(0, kMaxPerCall);
    state->pendingIds.remove(0, batch.size());
    for (const QString &docId : batch)
        ++state->sent[docId];
    core::spawn(send(state, batch), "upload confirmation"); // the flush does not wait for the answer
    if (!state->pendingIds.isEmpty())
        state->timer->start(kDebounceMs);
}

QCoro::Task<void> ConfirmBatcher::send(std::shared_ptr<State> state, QStringList batch)
{
    BatchConfirmResult answer;
    std::exception_ptr failure;
    try {
        auto call = state->api->confirmBatch(batch);
        answer = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        qCWarning(lcUpload) << "confirmation of" << batch.size() << "documents failed:" << failureText(failure);
    for (const QString &docId : batch) {
        if (auto entry = state->sent.find(docId); entry != state->sent.end() && --*entry <= 0)
            state->sent.erase(entry);
    }

    for (const QString &docId : batch) {
        const QList<core::Completion<UploadResult>> waiting = state->completers.take(docId);
        for (core::Completion<UploadResult> completion : waiting) {
            if (completion.isCompleted())
                continue;
            if (failure) {
                completion.fail(failure);
            } else if (auto confirmed = answer.confirmed.constFind(docId); confirmed != answer.confirmed.cend()) {
                completion.complete(*confirmed);
            } else {
                const QString reason = answer.skipped.value(docId, QStringLiteral("not_confirmed"));
                if (reason == QLatin1String("already_confirmed"))
                    completion.complete(UploadResult{0, false});
                else
                    completion.fail(std::make_exception_ptr(UploadStateError(reason)));
            }
        }
    }
}

} // namespace kestrum::upload
