#pragma once

// The body of a streamed answer as an asynchronous sequence of byte chunks,
// exactly as the network delivers them:
//
//   while (std::optional<QByteArray> chunk = co_await stream.next())
//       feed(*chunk);
//
// next() gives none once the body is complete, and never more than
// kPieceBytes at once; the network reads no further ahead of the reader
// than a few pieces. A piece that was already there when the reader asked
// for it comes after a turn of the event loop: a burst of buffered bytes
// is handed over a piece a turn, with frames and input between, not all
// in one go. It throws RequestCancelled when the stream was
// cancelled (through cancel(), the request's cancel token, or because the
// API object that started it went away), and NetworkFailure when the
// connection fails before the body is complete, or stays silent for
// kStreamIdleLimit (a receive time-out).
// Cancelling aborts the request at once, also while a next() waits, and the
// server stops writing. Destroying the stream cancels a running request.
//
// A stream is read by one reader at a time; it may be moved, not copied.

#include "core/watched_reply.h"
#include "services/apis/api_timeouts.h"
#include "services/apis/cancel_token.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>

#include <coroutine>
#include <memory>
#include <optional>

namespace kestrum::api {

class ByteChunkStream {
public:
    static constexpr qint64 kPieceBytes = 64 * 1024;

    struct State;

    // Waits for the next chunk; see next().
    class NextChunk {
    public:
        explicit NextChunk(std::shared_ptr<State> state);
        ~NextChunk();
        NextChunk(NextChunk &&other) noexcept;
        NextChunk(const NextChunk &) = delete;
        NextChunk &operator=(const NextChunk &) = delete;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> waiter);
        std::optional<QByteArray> await_resume();

    private:
        std::shared_ptr<State> m_state;
        std::optional<core::WatchedReply::Wait> m_wait;
        // While a turn of the event loop passes; destroying it drops the
        // resumption queued on it.
        std::unique_ptr<QObject> m_turn;
    };

    // A stream that has already ended, without bytes.
    ByteChunkStream();
    ~ByteChunkStream();
    ByteChunkStream(ByteChunkStream &&) noexcept;
    ByteChunkStream &operator=(ByteChunkStream &&) noexcept;
    ByteChunkStream(const ByteChunkStream &) = delete;
    ByteChunkStream &operator=(const ByteChunkStream &) = delete;

    // The next chunk; none at the end of the body.
    NextChunk next();
    // Every remaining byte at once (for short failure bodies).
    QCoro::Task<QByteArray> readAll();

    // Aborts the request quietly; a waiting next() throws RequestCancelled.
    void cancel();
    bool isCancelled() const;

private:
    friend class StreamOpening;
    explicit ByteChunkStream(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

// The head of a streamed answer (status line and headers) with its body
// still to be read.
struct StreamedResponse {
    int statusCode = 0; // 0: the answer carried none
    QList<QPair<QByteArray, QByteArray>> headers;
    ByteChunkStream body;

    // The status with a missing one read as 200.
    int status() const { return statusCode == 0 ? 200 : statusCode; }
    // The first value of a header (names compare case-insensitively), or
    // none when the answer does not carry it.
    std::optional<QByteArray> header(QByteArrayView name) const;
};

// Watches a started request until its answer begins. The connect and send
// limits of `timeouts` apply; its receive limit does not (a streamed answer
// may take as long as the service keeps sending): kStreamIdleLimit does,
// on `clock`. `token` cancels the request at any time, before or after the
// answer began.
class StreamOpening {
public:
    StreamOpening(QNetworkReply *reply, const ApiTimeouts &timeouts, std::optional<CancelToken> token,
                  core::Clock &clock = core::Clock::system());

    // The status line and headers; throws RequestCancelled or
    // NetworkFailure when no answer began.
    QCoro::Task<StreamedResponse> head();

private:
    std::shared_ptr<ByteChunkStream::State> m_state;
};

} // namespace kestrum::api
