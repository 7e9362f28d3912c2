#include "services/apis/chat/byte_chunk_stream.h"

#include "core/logging.h"
#include "services/apis/api.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"

namespace kestrum::api {

namespace {
// What the network may read ahead of the reader.
constexpr qint64 kReadAheadBytes = 4 * ByteChunkStream::kPieceBytes;
}

struct ByteChunkStream::State {
    explicit State(core::WatchedReply reply)
        : watched(std::move(reply))
    {
    }

    core::WatchedReply watched;
    CancelToken::Subscription cancelSubscription;
    bool cancelled = false; // through cancel() or the request's token
    bool bodyEnded = false;
    // Whether a piece was handed over: the next one that is already there
    // waits for a turn of the event loop.
    bool handedAPiece = false;

    // Aborts the request quietly; a waiting reader resumes.
    void cancel()
    {
        if (cancelled || bodyEnded)
            return;
        cancelled = true;
        watched.cancel();
    }

    // What ends the request early, checked by every reader first: a cancel,
    // the reply destroyed with the API object that started it, a time-out.
    void throwIfStopped() const
    {
        if (cancelled || !watched.reply() || watched.end() == core::WatchedReply::End::Cancelled)
            throw RequestCancelled();
        if (watched.end() == core::WatchedReply::End::TimedOut)
            throw NetworkFailure(Api::timeoutKind(watched.timedOutIn().value_or(core::WatchedReply::Phase::Connecting)));
    }

    // A reply that finished with a failed transport (not an error status).
    std::optional<NetworkFailure> transportFailure() const
    {
        QNetworkReply *reply = watched.reply();
        if (Api::redirectRefused(reply))
            return NetworkFailure(NetworkFailure::Kind::RedirectRefused);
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
    if (m_state)
        m_state->cancel();
}

bool ByteChunkStream::isCancelled() const
{
    return m_state && m_state->cancelled;
}

ByteChunkStream::NextChunk::NextChunk(std::shared_ptr<State> state)
    : m_state(std::move(state))
{
    if (m_state)
        m_wait.emplace(m_state->watched.readable());
}

ByteChunkStream::NextChunk::NextChunk(NextChunk &&other) noexcept = default;
// A reader destroyed while it waits (its coroutine was destroyed) is never
// resumed: its wait forgets it.
ByteChunkStream::NextChunk::~NextChunk() = default;

bool ByteChunkStream::NextChunk::await_ready() const
{
    return !m_state || m_state->bodyEnded || m_state->cancelled
        || (m_wait->await_ready() && !m_state->handedAPiece);
}

void ByteChunkStream::NextChunk::await_suspend(std::coroutine_handle<> waiter)
{
    if (!m_wait->await_ready()) {
        m_wait->await_suspend(waiter);
        return;
    }
    // Posted now, it is delivered in the event loop's next pass, after
    // what came meanwhile (a frame's update among it).
    m_turn = std::make_unique<QObject>();
    QMetaObject::invokeMethod(m_turn.get(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
}

std::optional<QByteArray> ByteChunkStream::NextChunk::await_resume()
{
    if (m_wait)
        m_wait->await_resume();
    if (!m_state || m_state->bodyEnded)
        return std::nullopt;
    State &state = *m_state;
    QNetworkReply *reply = state.watched.reply();
    if (reply && reply->bytesAvailable() > 0 && !state.cancelled) {
        state.handedAPiece = true;
        return reply->read(kPieceBytes);
    }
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

StreamOpening::StreamOpening(QNetworkReply *reply, const ApiTimeouts &timeouts, std::optional<CancelToken> token,
                             core::Clock &clock)
{
    // A streamed answer may take as long as the service keeps sending, but
    // no longer than the idle limit without a byte.
    core::ReplyLimits limits = timeouts.replyLimits();
    limits.firstByte = kStreamIdleLimit;
    limits.betweenPieces = kStreamIdleLimit;
    // The network is read no faster than the reader takes the bytes: a
    // flood waits in the connection, not in the memory.
    core::limitReadAhead(reply, kReadAheadBytes);
    m_state = std::make_shared<ByteChunkStream::State>(core::WatchedReply(reply, limits, clock));
    if (token) {
        const std::weak_ptr<ByteChunkStream::State> weak = m_state;
        m_state->cancelSubscription = token->onCancel([weak] {
            if (const auto self = weak.lock())
                self->cancel();
        });
    }
}

QCoro::Task<StreamedResponse> StreamOpening::head()
{
    const std::shared_ptr<ByteChunkStream::State> state = m_state;
    co_await state->watched.head();
    state->throwIfStopped();
    // Once the head is in, a connection that broke off (even before this
    // reader resumed) is the body reader's failure, after the bytes that
    // did arrive.
    if (!state->watched.hasHead()) {
        if (const std::optional<NetworkFailure> failure = state->transportFailure()) {
            qCWarning(lcNet) << "streamed request failed:" << failure->detail();
            throw *failure;
        }
    }
    QNetworkReply *reply = state->watched.reply();
    StreamedResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.statusCode = status.isValid() ? status.toInt() : 0;
    response.headers = reply->rawHeaderPairs();
    response.body = ByteChunkStream(state);
    co_return response;
}

} // namespace kestrum::api
