/*
 * Follows one QNetworkReply from connecting to its end, with a single timer that is restarted with
 * the limit of whichever phase the reply is in. The reply's signals move the phase forward and
 * wake the one coroutine that may be waiting for the head, for bytes or for the end. The watch and
 * its waits share ownership of the state, while signal handlers, queued wake-ups and cancellers
 * hold weak references and do nothing once it is gone. Early ends go through one function that
 * records the reason before it aborts. On top of this, a body can be copied to a device piece by
 * piece under a size limit.
 */
#include "core/watched_reply.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kestrum::core {

struct WatchedReply::State {
    QPointer<QNetworkReply> reply;
    std::unique_ptr<ClockTimer> timer;
    ReplyLimits limits;
    Phase phase = Phase::Connecting;
    End end = End::Open;
    // Kept apart from `phase`, which turns to Finished as soon as the timed-out reply is aborted.
    std::optional<Phase> timedOutIn;
    bool headIn = false;
    // A body has been reported part-way out and its last piece not yet.
    bool bodyGoingOut = false;
    std::coroutine_handle<> waiter;
    Wait::For waitingFor = Wait::For::End;

    // A reply deleted elsewhere leaves the QPointer null and counts as ended, so ready() may use
    // `reply` once this is false.
    bool ended() const { return end != End::Open || !reply; }
    // Exactly the limit still passes; without a limit nothing is too large.
    bool overLimit(qint64 bytes) const { return limits.maxBytes && bytes > *limits.maxBytes; }
    bool ready(Wait::For what) const
    {
        if (ended())
            return true;
        switch (what) {
        case Wait::For::End:
            return false;
        case Wait::For::Head:
            return headIn;
        case Wait::For::Bytes:
            return reply->bytesAvailable() > 0;
        }
        return false;
    }

    // Resumes the waiter on the next turn of the event loop once what it
    // waits for is there, on the thread the watch was made on (its timer's).
    static void wake(const std::weak_ptr<State> &weak)
    {
        const std::shared_ptr<State> state = weak.lock();
        if (!state)
            return;
        QMetaObject::invokeMethod(
            state->timer.get(),
            [weak] {
                // Everything is looked up again here, because between posting and running the
                // state may have gone, the waiter may have been withdrawn, or an earlier wake-up
                // may have resumed it.
                const std::shared_ptr<State> self = weak.lock();
                if (!self || !self->waiter || !self->ready(self->waitingFor))
                    return;
                // The slot is emptied before resuming: the coroutine may wait again at once and
                // fill it anew, and a second queued wake-up must not resume the same wait twice.
                std::exchange(self->waiter, {}).resume();
            },
            Qt::QueuedConnection);
    }

    // Entering the phase already under way starts its limit afresh, which is how each piece renews
    // the time allowed. A phase without a limit stops the timer, so that the previous phase's
    // limit cannot fire in it.
    void enter(Phase next)
    {
        phase = next;
        std::optional<std::chrono::milliseconds> limit;
        switch (phase) {
        case Phase::Connecting:
            limit = limits.connect;
            break;
        case Phase::Sending:
            limit = limits.send;
            break;
        case Phase::WaitingForAnswer:
            limit = limits.firstByte;
            break;
        case Phase::Receiving:
            limit = limits.betweenPieces;
            break;
        case Phase::Finished:
            break;
        }
        if (limit)
            timer->start(int(limit->count()));
        else
            timer->stop();
    }

    // Ends the reply early as `how`: the reply is aborted (it finishes at
    // once) and the waiter resumes.
    static void stop(const std::shared_ptr<State> &self, End how)
    {
        // The first reason stands: a cancel() after a timeout leaves TimedOut in place.
        if (self->end != End::Open)
            return;
        // Set before the abort, which emits finished() from within the call; that handler would
        // otherwise record a normal end.
        self->end = how;
        self->timer->stop();
        if (self->reply && self->reply->isRunning())
            self->reply->abort();
        wake(self);
    }
};

// ---- Wait ---------------------------------------------------------------

WatchedReply::Wait::Wait(std::shared_ptr<State> state, For what)
    : m_state(std::move(state))
    , m_for(what)
{
}

// The handle moves along, so that the emptied Wait's destructor does not withdraw the waiter.
WatchedReply::Wait::Wait(Wait &&other) noexcept
    : m_state(std::move(other.m_state))
    , m_for(other.m_for)
    , m_handle(std::exchange(other.m_handle, {}))
{
}

WatchedReply::Wait::~Wait()
{
    // A coroutine destroyed while it waits must never be resumed.
    if (m_state && m_handle && m_state->waiter == m_handle)
        m_state->waiter = {};
}

bool WatchedReply::Wait::await_ready() const
{
    return m_state->ready(m_for);
}

void WatchedReply::Wait::await_suspend(std::coroutine_handle<> handle)
{
    m_handle = handle;
    // There is one slot, so one coroutine may wait on a reply at a time; a second would displace
    // the first, which would then not be resumed.
    m_state->waiter = handle;
    m_state->waitingFor = m_for;
}

void WatchedReply::Wait::await_resume() noexcept
{
    // Without this, a Wait that outlives its co_await would, when destroyed, match the same
    // coroutine's handle in a later wait and withdraw that one.
    m_handle = {};
}

// ---- Canceller ----------------------------------------------------------

void WatchedReply::Canceller::cancel() const
{
    if (const std::shared_ptr<State> state = m_state.lock())
        State::stop(state, End::Cancelled);
}

// ---- WatchedReply -------------------------------------------------------

WatchedReply::WatchedReply(QNetworkReply *reply, ReplyLimits limits, Clock &clock)
    : m_state(std::make_shared<State>())
{
    State &state = *m_state;
    state.reply = reply;
    state.limits = limits;
    state.timer = clock.createTimer();
    state.timer->setSingleShot(true);
    // The state owns the timer, and the timer's connection holds this reference: a shared one
    // would form a cycle that keeps both alive.
    const std::weak_ptr<State> weak = m_state;

    QObject::connect(state.timer.get(), &ClockTimer::timeout, state.timer.get(), [weak] {
        if (const auto self = weak.lock()) {
            self->timedOutIn = self->phase;
            State::stop(self, End::TimedOut);
        }
    });
    // Without a reply the watch is over from the start, so waits on it complete without
    // suspending.
    if (!reply) {
        state.end = End::Cancelled;
        state.phase = Phase::Finished;
        return;
    }
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [weak](qint64 sent, qint64 total) {
        const auto self = weak.lock();
        if (!self || self->end != End::Open || sent <= 0 || self->phase == Phase::Receiving)
            return;
        // Every piece that goes out restarts the send limit; the last one
        // (always reported, unlike those between) starts the wait for the
        // answer.
        self->bodyGoingOut = !(total > 0 && sent >= total);
        self->enter(self->bodyGoingOut ? Phase::Sending : Phase::WaitingForAnswer);
    });
    // Qt may report the request as sent while its body still goes out, and
    // the pieces it sends then may go unreported: a body part-way out keeps
    // the send limit until its last piece.
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [weak] {
        const auto self = weak.lock();
        if (self && self->end == End::Open && !self->bodyGoingOut
            && (self->phase == Phase::Connecting || self->phase == Phase::Sending))
            self->enter(Phase::WaitingForAnswer);
    });
    // Every piece that comes in restarts the limit between pieces.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [weak] {
        const auto self = weak.lock();
        if (!self || self->end != End::Open)
            return;
        self->headIn = true;
        bool declared = false;
        const qint64 length = self->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
        // A declared length over the limit ends the reply before its body is read: with a limit of
        // 1000, a Content-Length of 1001 stops here. Without that header the checks on arriving
        // bytes decide.
        if (declared && self->overLimit(length)) {
            State::stop(self, End::TooLarge);
            return;
        }
        self->enter(Phase::Receiving);
        State::wake(self);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [weak](qint64 received) {
        const auto self = weak.lock();
        if (!self || self->end != End::Open)
            return;
        // This counts all bytes received so far, including those the reader has already taken,
        // which bytesAvailable() no longer shows.
        if (self->overLimit(received)) {
            State::stop(self, End::TooLarge);
            return;
        }
        self->enter(Phase::Receiving);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [weak] {
        if (const auto self = weak.lock(); self && self->end == End::Open) {
            // Progress is told at most every few tenths of a second: what
            // waits unread is checked with every piece.
            if (self->overLimit(self->reply->bytesAvailable())) {
                State::stop(self, End::TooLarge);
                return;
            }
            self->enter(Phase::Receiving);
            State::wake(self);
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak] {
        const auto self = weak.lock();
        if (!self)
            return;
        // Also reached through the abort in stop(), whose reason must be kept.
        if (self->end == End::Open)
            self->end = End::Finished;
        self->phase = Phase::Finished;
        self->timer->stop();
        State::wake(self);
    });
    // A reply deleted before it finished may never emit finished(); without this its waiter would
    // stay suspended.
    QObject::connect(reply, &QObject::destroyed, state.timer.get(), [weak] {
        const auto self = weak.lock();
        if (!self)
            return;
        if (self->end == End::Open)
            self->end = End::Cancelled;
        self->phase = Phase::Finished;
        self->timer->stop();
        State::wake(self);
    });
    state.enter(Phase::Connecting);
}

WatchedReply::~WatchedReply()
{
    if (!m_state)
        return;
    // Cleared before the abort below, so that the wake-up it queues finds nobody to resume, even
    // if a Wait still keeps the state alive.
    m_state->waiter = {};
    m_state->timer->stop();
    if (QNetworkReply *reply = m_state->reply) {
        // The reply's own connections stay: its abort reaches the network
        // thread through one of them. Ours hold weak references and do
        // nothing once the state is gone.
        if (m_state->end == End::Open)
            m_state->end = End::Cancelled;
        if (reply->isRunning())
            reply->abort();
        // Deletion is deferred because this destructor may run inside one of the reply's own
        // signals.
        reply->deleteLater();
    }
}

WatchedReply::WatchedReply(WatchedReply &&) noexcept = default;

WatchedReply &WatchedReply::operator=(WatchedReply &&other) noexcept
{
    if (this != &other) {
        // `gone` takes the old state and aborts its reply at the end of this block, when the new
        // state is already in place. Assigning to itself would abort the reply being kept, hence
        // the check above.
        WatchedReply gone(std::move(*this));
        m_state = std::move(other.m_state);
    }
    return *this;
}

QNetworkReply *WatchedReply::reply() const
{
    // Null once the reply has been deleted. Like the other accessors, this needs a watch that has
    // not been moved from.
    return m_state->reply;
}

WatchedReply::Phase WatchedReply::phase() const
{
    return m_state->phase;
}

WatchedReply::End WatchedReply::end() const
{
    return m_state->end;
}

std::optional<WatchedReply::Phase> WatchedReply::timedOutIn() const
{
    return m_state->timedOutIn;
}

bool WatchedReply::hasHead() const
{
    return m_state->headIn;
}

WatchedReply::Wait WatchedReply::finished() const
{
    return Wait(m_state, Wait::For::End);
}

WatchedReply::Wait WatchedReply::head() const
{
    return Wait(m_state, Wait::For::Head);
}

WatchedReply::Wait WatchedReply::readable() const
{
    return Wait(m_state, Wait::For::Bytes);
}

void WatchedReply::cancel()
{
    State::stop(m_state, End::Cancelled);
}

void limitReadAhead(QNetworkReply *reply, qint64 bytes)
{
    if (!reply)
        return;
    reply->setReadBufferSize(bytes);
    // The size is set again on the next turn of the event loop and when the request is sent; with
    // the reply as context, neither runs after its deletion.
    QTimer::singleShot(0, reply, [reply, bytes] { reply->setReadBufferSize(bytes); });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [reply, bytes] { reply->setReadBufferSize(bytes); });
}

qint64 downloadLimitFor(qint64 listedBytes)
{
    if (listedBytes <= 0)
        return kUnlistedDownloadBytes;
    constexpr qint64 kLeastMargin = 1024 * 1024;
    // The margin is a tenth of the listed size but at least 1 MiB: 2,000,000 listed bytes allow
    // 3,048,576, and 100,000,000 allow 110,000,000.
    return listedBytes + std::max(kLeastMargin, listedBytes / 10);
}

QNetworkRequest storageRequest(const QUrl &address)
{
    QNetworkRequest request(address);
    // A redirect to another scheme, host or port is not followed; the reply ends with an error
    // instead.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return request;
}

// `watched` and `out` are used after the suspension, so both must live until the task is done.
QCoro::Task<BodyWritten> writeBodyTo(WatchedReply *watched, QIODevice *out, qint64 maxBytes)
{
    constexpr qint64 kPieceBytes = 256 * 1024;
    QNetworkReply *reply = watched->reply();
    limitReadAhead(reply, kPieceBytes);
    BodyWritten written;
    qint64 received = 0;
    const auto take = [&written, &received, watched, out, maxBytes] {
        QNetworkReply *shown = watched->reply();
        while (shown && !written.tooLarge && !written.writeFailed && shown->bytesAvailable() > 0) {
            const int status = shown->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 200 || status > 299)
                written.refused = true;
            const QByteArray bytes = shown->read(kPieceBytes);
            received += bytes.size();
            if (written.refused) {
                // The body of a refusal is read and dropped, never written. Past the limit it is
                // cut off without setting tooLarge, since the refusal is the result.
                if (received > maxBytes) {
                    watched->cancel();
                    return;
                }
            } else if (received > maxBytes) {
                // The piece that crosses the limit is not written: with 1,000,000 allowed and full
                // pieces of 262,144, three are written (786,432) and the fourth, reaching
                // 1,048,576, is not. So `out` gets at most maxBytes from here.
                written.tooLarge = true;
                watched->cancel();
            } else if (out->write(bytes) != bytes.size()) {
                written.writeFailed = true;
                watched->cancel();
            }
        }
    };
    const QMetaObject::Connection pieces = QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    co_await watched->finished();
    QObject::disconnect(pieces);
    // Fetches what was still unread when the reply finished. After a timeout or a cancel the
    // remainder is left alone.
    if (watched->reply() && watched->end() == WatchedReply::End::Finished)
        take();
    // An answer with no body at all is told the same.
    if (QNetworkReply *ended = watched->reply()) {
        const int status = ended->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The loop above sees a status only when there are bytes, so a 404 without a body is
        // caught here. Status 0 means no HTTP status came, as when connecting failed, and is not a
        // refusal.
        if (status != 0 && (status < 200 || status > 299))
            written.refused = true;
    }
    co_return written;
}

} // namespace kestrum::core
