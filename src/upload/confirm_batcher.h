#pragma once

#include "upload/upload_records.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>

namespace kestrum::core {
class Clock;
}

namespace kestrum::upload {

class UploadApi;

// Gathers the confirmations of finished single uploads and sends them
// together: a batch goes out 300 ms after the last enqueue of a quiet spell
// (on the clock), at once when 50 are waiting, and never with more than 500
// documents. Each caller waits for the outcome of its own document.
//
// Outcomes: confirmed gives the service's result; skipped as
// "already_confirmed" gives size 0 and no RAG flag; any other reason (or
// none, "not_confirmed") fails with UploadStateError carrying the reason; a
// failed call fails every document of its batch with that failure.
class ConfirmBatcher {
public:
    static constexpr int kDebounceMs = 300;
    static constexpr int kFlushAt = 50;
    static constexpr int kMaxPerCall = 500;

    ConfirmBatcher(std::shared_ptr<UploadApi> api, core::Clock &clock);
    ~ConfirmBatcher();
    ConfirmBatcher(const ConfirmBatcher &) = delete;
    ConfirmBatcher &operator=(const ConfirmBatcher &) = delete;

    // Queues the document and waits for its outcome. A document queued
    // again while it waits shares the outcome with the earlier caller.
    QCoro::Task<UploadResult> enqueue(QString docId);

    // Fails the waiting confirmations of these documents with
    // "confirm cancelled" and withdraws those not sent yet; an answer that
    // comes later for them changes nothing.
    void cancelConfirms(const QStringList &docIds);

    // Documents queued and not sent yet.
    int pendingCount() const;

    // Whether a confirmation of the document is on its way to the service.
    bool isSent(const QString &docId) const;

private:
    struct State;
    static void flush(const std::shared_ptr<State> &state);
    static QCoro::Task<void> send(std::shared_ptr<State> state, QStringList batch);

    std::shared_ptr<State> m_state;
};

} // namespace kestrum::upload
