#pragma once

#include "standin/request.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

namespace kestrum::standin {

// How a streamed answer is written.
struct StreamOptions {
    // Wait before each piece (after the status line and headers), so the
    // client reads every piece on its own.
    int delayMs = 0;
    // Close the connection after this many pieces, without the terminating
    // chunk, as a server that dies mid-answer; -1 writes every piece and
    // ends the answer properly.
    int dropAfter = -1;
    // Write this many pieces, then no more until the server lets held
    // streams go on (Server::releaseHeldStreams) or the client goes away;
    // -1 holds nothing. A test stops or inspects an answer on its way
    // without racing a timer.
    int holdAfter = -1;
    // Write the pieces this many times over (answers of any size without
    // holding them); kEndless: until the client goes away. The writer waits
    // while the client is behind, so the server's memory stays small.
    static constexpr int kEndless = -1;
    int rounds = 1;
};

// What a route handler answers: a complete body, a streamed body, or no
// answer at all (the connection is closed).
struct Response {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Answer only after this delay.
    int delayMs = 0;
    // Close the connection instead of answering.
    bool dropConnection = false;
    // Set for a streamed answer: each piece becomes one chunk of a
    // "Transfer-Encoding: chunked" body, written and flushed on its own.
    std::optional<QList<QByteArray>> pieces;
    StreamOptions stream;

    static Response json(const Json &value, int status = 200);
    static Response raw(QByteArray body, QByteArray contentType, int status = 200);
    static Response empty(int status = 204);
    // The service's error body: {"statusCode":<status>,"message":<message>}.
    static Response error(int status, const QString &message);
    static Response streamed(QList<QByteArray> pieces, StreamOptions options = {},
                             QByteArray contentType = "text/event-stream");
    static Response dropped();

    Response &withHeader(QByteArray name, QByteArray value);
    QByteArray header(QByteArrayView name) const;
    bool isStreamed() const { return pieces.has_value(); }
};

// Pieces for streamed answers.
// One event of an event stream: "data: <compact JSON>\n\n".
QByteArray sseData(const Json &event);
// "data: <payload>\n\n" for a payload given as it is (e.g. "[DONE]").
QByteArray sseDataRaw(QByteArrayView payload);
// `bytes` cut into pieces of `n` bytes (the last may be shorter).
QList<QByteArray> splitEvery(const QByteArray &bytes, int n);
// `bytes` cut at the given byte offsets (in any order; offsets outside
// 1..size-1 and repeats are ignored).
QList<QByteArray> splitAt(const QByteArray &bytes, QList<qsizetype> offsets);

} // namespace kestrum::standin
