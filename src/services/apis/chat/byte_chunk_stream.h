#pragma once

// The body of a streamed answer as an asynchronous sequence of byte chunks,
// exactly as the network delivers them:
//
//   while (std::optional<QByteArray> chunk = co_await stream.next())
//       feed(*chunk);
//
// next() ends (gives none) when the body is complete or the stream was
// cancelled, and throws StreamInterrupted when the connection fails before the
// body is complete. cancel() aborts the request quietly, also while a next()
// is waiting, and the server stops writing. Destroying the last handle of a
// running stream cancels it. The stream owns its reply.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QNetworkReply>

#include <memory>
#include <optional>
#include <stdexcept>

namespace kestrum::services {

// The connection failed while a streamed body was being read. The message
// names the failure without the request's address.
class StreamInterrupted : public std::runtime_error {
public:
    StreamInterrupted(QNetworkReply::NetworkError error, const std::string &message)
        : std::runtime_error(message)
        , m_error(error)
    {
    }
    QNetworkReply::NetworkError error() const { return m_error; }

private:
    QNetworkReply::NetworkError m_error;
};

class ByteChunkStream {
public:
    // A stream that has already ended.
    ByteChunkStream();
    // Takes ownership of a reply whose answer has begun (or is about to).
    explicit ByteChunkStream(QNetworkReply *reply);
    ~ByteChunkStream();
    ByteChunkStream(ByteChunkStream &&) noexcept;
    ByteChunkStream &operator=(ByteChunkStream &&) noexcept;
    ByteChunkStream(const ByteChunkStream &) = delete;
    ByteChunkStream &operator=(const ByteChunkStream &) = delete;

    // The next chunk; none at the end.
    QCoro::Task<std::optional<QByteArray>> next();
    // Every remaining byte at once (for short failure bodies).
    QCoro::Task<QByteArray> readAll();

    void cancel();
    bool isCancelled() const;
    // Whether the body has been read to its end (or the stream cancelled).
    bool atEnd() const;

    // The reply, for its status and headers; null for an ended stream.
    const QNetworkReply *reply() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// A readable description of a network failure, without the request's
// address (Qt's own error texts contain it, and pre-signed or token-bearing
// addresses must never reach logs or screens).
std::string describeNetworkError(QNetworkReply::NetworkError error);

} // namespace kestrum::services
