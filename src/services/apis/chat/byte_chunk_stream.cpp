#include "services/apis/chat/byte_chunk_stream.h"

#include <QCoro/QCoroNetworkReply>
#include <QMetaEnum>

namespace kestrum::services {

struct ByteChunkStream::State {
    explicit State(QNetworkReply *owned)
        : reply(owned)
    {
    }
    ~State()
    {
        if (!reply)
            return;
        if (reply->isRunning()) {
            cancelled = true;
            reply->abort();
        }
        reply->deleteLater();
    }
    QNetworkReply *reply = nullptr;
    bool cancelled = false;
    bool ended = false;
};

ByteChunkStream::ByteChunkStream() = default;

ByteChunkStream::ByteChunkStream(QNetworkReply *reply)
    : m_state(std::make_shared<State>(reply))
{
}

ByteChunkStream::~ByteChunkStream() = default;
ByteChunkStream::ByteChunkStream(ByteChunkStream &&) noexcept = default;
ByteChunkStream &ByteChunkStream::operator=(ByteChunkStream &&) noexcept = default;

QCoro::Task<std::optional<QByteArray>> ByteChunkStream::next()
{
    // The state outlives this handle while a chunk is awaited.
    const std::shared_ptr<State> state = m_state;
    if (!state || !state->reply || state->ended)
        co_return std::nullopt;
    QNetworkReply *reply = state->reply;
    while (true) {
        if (state->cancelled) {
            state->ended = true;
            co_return std::nullopt;
        }
        if (reply->bytesAvailable() > 0)
            co_return reply->readAll();
        if (reply->isFinished()) {
            state->ended = true;
            const QNetworkReply::NetworkError error = reply->error();
            if (error == QNetworkReply::NoError)
                co_return std::nullopt;
            throw StreamInterrupted(error, describeNetworkError(error));
        }
        co_await qCoro(reply).waitForReadyRead(std::chrono::milliseconds(-1));
    }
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
    if (!m_state || !m_state->reply || m_state->cancelled)
        return;
    m_state->cancelled = true;
    if (m_state->reply->isRunning())
        m_state->reply->abort();
}

bool ByteChunkStream::isCancelled() const
{
    return m_state && m_state->cancelled;
}

bool ByteChunkStream::atEnd() const
{
    return !m_state || !m_state->reply || m_state->ended || m_state->cancelled;
}

const QNetworkReply *ByteChunkStream::reply() const
{
    return m_state ? m_state->reply : nullptr;
}

std::string describeNetworkError(QNetworkReply::NetworkError error)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return std::string("network failure: ") + (name ? name : std::to_string(int(error)).c_str());
}

} // namespace kestrum::services
