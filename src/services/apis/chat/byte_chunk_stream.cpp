#include "services/apis/chat/byte_chunk_stream.h"

#include "core/logging.h"
#include "services/apis/api.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace kestrum::api {

struct ByteChunkStream::State {
    enum class Waiting { Nothing, Head, Chunk };

    QPointer<QNetworkReply> reply;
    QPointer<QTimer> timer;
    ApiTimeouts timeouts;
    CancelToken::Subscription cancelSubscription;
    std::coroutine_handle<> waiter;
    Waiting waiting = Waiting::Nothing;
    bool sending = false; // the request body has begun to go out
    bool headReceived = false;
    bool finished = false;
    bool cancelled = false;
    std::optional<NetworkFailure::Kind> timedOut;
    bool bodyEnded = false;

    ~State()
    {
        cancelSubscription.reset();
        if (!reply)
            return;
        // The reply's own connections stay: its abort reaches the network
        // thread through one of them. Ours hold weak references and do
        // nothing once this state is gone.
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }

    bool gone() const { return reply.isNull(); }

    bool readyForHead() const { return headReceived || finished || cancelled || gone(); }
    bool readyForChunk() const
    {
        return cancelled || gone() || finished || reply->bytesAvailable() > 0;
    }
    bool ready() const
    {
        switch (waiting) {
        case Waiting::Nothing:
            return false;
        case Waiting::Head:
            return readyForHead();
        case Waiting::Chunk:
            return readyForChunk();
        }
        return false;
    }

    // Resumes the waiting reader on the next turn of the event loop (never
    // from inside a signal of the reply), once what it waits for is there.
    static void wake(const std::weak_ptr<State> &weak)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak] {
                const std::shared_ptr<State> self = weak.lock();
                if (!self || !self->waiter || !self->ready())
                    return;
                self->waiting = Waiting::Nothing;
                std::exchange(self->waiter, {}).resume();
            },
            Qt::QueuedConnection);
    }

    void abort()
    {
        if (reply && reply->isRunning())
            reply->abort();
    }

    void startTimer(std::optional<std::chrono::milliseconds> limit)
    {
        if (!timer)
            return;
        if (limit)
            timer->start(*limit);
        else
            timer->stop();
    }

    // What ends the request early, checked by every reader first.
    void throwIfStopped() const
    {
        if (cancelled || gone())
            throw RequestCancelled();
        if (timedOut)
            throw NetworkFailure(*timedOut);
    }

    // A reply that finished with a failed transport (not an error status).
    std::optional<NetworkFailure> transportFailure() const
    {
        const QNetworkReply::NetworkError error = reply->error();
        if (error == QNetworkReply::NoError)
            return std::nullopt;
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (answered && Api::isStatusError(error))
            return std::nullopt;
        return Api::transportFailure(error);
    }
};

// ---- ByteChunkStream ----------------------------------------------------

ByteChunkStream::ByteChunkStream() = default;
ByteChunkStream::ByteChunkStream(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}
ByteChunkStream::~ByteChunkStream() = default;
ByteChunkStream::ByteChunkStream(ByteChunkStream &&) noexcept = default;
ByteChunkStream &ByteChunkStream::operator=(ByteChunkStream &&) noexcept = default;

ByteChunkStream::NextChunk ByteChunkStream::next()
{
    return NextChunk(m_state);
}

QCoro::Task<QByteArray> ByteChunkStream::readAll()
{
    QByteArray all;
    while (std::optional<QByteArray> chunk = co_await next())
        all += *chunk;
    co_return all;
}

void ByteChunkStream::cancel()
{
    if (!m_state || m_state->cancelled || m_state->bodyEnded)
        return;
    m_state->cancelled = true;
    m_state->abort();
    State::wake(m_state);
}

bool ByteChunkStream::isCancelled() const
{
    return m_state && m_state->cancelled;
}

ByteChunkStream::NextChunk::NextChunk(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
}

ByteChunkStream::NextChunk::NextChunk(NextChunk &&other) noexcept
    : m_state(std::move(other.m_state))
    , m_waiter(std::exchange(other.m_waiter, {}))
{
}

ByteChunkStream::NextChunk::~NextChunk()
{
    // A reader destroyed while it waits (its coroutine was destroyed) must
    // never be resumed.
    if (m_state && m_waiter && m_state->waiter == m_waiter) {
        m_state->waiter = {};
        m_state->waiting = State::Waiting::Nothing;
    }
}

bool ByteChunkStream::NextChunk::await_ready() const
{
    return !m_state || m_state->bodyEnded || m_state->readyForChunk();
}

void ByteChunkStream::NextChunk::await_suspend(std::coroutine_handle<> waiter)
{
    m_waiter = waiter;
    m_state->waiter = waiter;
    m_state->waiting = State::Waiting::Chunk;
    // What arrived between the check and now is not lost.
    State::wake(m_state);
}

std::optional<QByteArray> ByteChunkStream::NextChunk::await_resume()
{
    m_waiter = {};
    if (!m_state || m_state->bodyEnded)
        return std::nullopt;
    State &state = *m_state;
    if (!state.gone() && state.reply->bytesAvailable() > 0 && !state.cancelled)
        return state.reply->readAll();
    state.throwIfStopped();
    // Finished, every byte taken.
    state.bodyEnded = true;
    if (const std::optional<NetworkFailure> failure = state.transportFailure()) {
        qCWarning(lcNet) << "streamed answer broke off:" << failure->detail();
        throw *failure;
    }
    return std::nullopt;
}

std::optional<QByteArray> StreamedResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// ---- StreamOpening ------------------------------------------------------

namespace {

struct HeadAwaiter {
    std::shared_ptr<ByteChunkStream::State> state;
    std::coroutine_handle<> waiter;

    explicit HeadAwaiter(std::shared_ptr<ByteChunkStream::State> watched)
        : state(std::move(watched))
    {
    }
    HeadAwaiter(HeadAwaiter &&other) noexcept
        : state(std::move(other.state))
        , waiter(std::exchange(other.waiter, {}))
    {
    }
    HeadAwaiter(const HeadAwaiter &) = delete;
    ~HeadAwaiter()
    {
        if (state && waiter && state->waiter == waiter) {
            state->waiter = {};
            state->waiting = ByteChunkStream::State::Waiting::Nothing;
        }
    }
    bool await_ready() const { return state->readyForHead(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        waiter = handle;
        state->waiter = handle;
        state->waiting = ByteChunkStream::State::Waiting::Head;
    }
    void await_resume() { waiter = {}; }
};

} // namespace

StreamOpening::StreamOpening(QNetworkReply *reply, const ApiTimeouts &timeouts, std::optional<CancelToken> token)
    : m_state(std::make_shared<ByteChunkStream::State>())
{
    using State = ByteChunkStream::State;
    State &state = *m_state;
    state.reply = reply;
    state.timeouts = timeouts;
    state.timer = new QTimer(reply);
    state.timer->setSingleShot(true);
    const std::weak_ptr<State> weak = m_state;

    QObject::connect(state.timer, &QTimer::timeout, reply, [weak] {
        const auto self = weak.lock();
        if (!self)
            return;
        self->timedOut = self->sending ? NetworkFailure::Kind::SendTimeout : NetworkFailure::Kind::ConnectTimeout;
        self->abort();
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [weak](qint64 sent, qint64) {
        const auto self = weak.lock();
        if (!self || sent <= 0 || self->headReceived)
            return;
        // Every piece that goes out restarts the send limit.
        self->sending = true;
        self->startTimer(self->timeouts.send);
    });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [weak] {
        if (const auto self = weak.lock())
            self->startTimer(std::nullopt); // no receive limit on a streamed answer
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [weak] {
        if (const auto self = weak.lock()) {
            self->headReceived = true;
            self->startTimer(std::nullopt);
            State::wake(self);
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [weak] { State::wake(weak); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak] {
        if (const auto self = weak.lock()) {
            self->finished = true;
            self->startTimer(std::nullopt);
            State::wake(self);
        }
    });
    QObject::connect(reply, &QObject::destroyed, QCoreApplication::instance(), [weak] { State::wake(weak); });
    if (token) {
        state.cancelSubscription = token->onCancel([weak] {
            const auto self = weak.lock();
            if (!self || self->cancelled || self->bodyEnded)
                return;
            self->cancelled = true;
            self->abort();
            State::wake(self);
        });
    }
    state.startTimer(timeouts.connect);
}

QCoro::Task<StreamedResponse> StreamOpening::head()
{
    const std::shared_ptr<ByteChunkStream::State> state = m_state;
    co_await HeadAwaiter(state);
    state->throwIfStopped();
    // Once the head is in, a connection that broke off (even before this
    // reader resumed) is the body reader's failure, after the bytes that
    // did arrive.
    if (!state->headReceived) {
        if (const std::optional<NetworkFailure> failure = state->transportFailure()) {
            qCWarning(lcNet) << "streamed request failed:" << failure->detail();
            throw *failure;
        }
    }
    StreamedResponse response;
    const QVariant status = state->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.statusCode = status.isValid() ? status.toInt() : 0;
    response.headers = state->reply->rawHeaderPairs();
    response.body = ByteChunkStream(state);
    co_return response;
}

} // namespace kestrum::api
