#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

#include <utility>

namespace kestrum::upload {

// Reads the HTTP/1.1 answer of the object storage as its bytes come in,
// cut anywhere: the status line and headers (informational 1xx answers
// before it are passed over), then a body framed by its Content-Length, in
// chunks, or running until the connection closes.
class StorageAnswerReader {
public:
    // Takes the next bytes of the connection. False when they are not an
    // HTTP answer (the reader then takes nothing more).
    bool feed(QByteArrayView bytes);
    // The connection closed: true when that ends the answer (a body
    // without a length), and the answer is then done.
    bool closeEnds();

    // Whether any byte came in.
    bool started() const { return m_started; }
    bool hasHead() const { return m_headIn; }
    bool done() const { return m_reading == Reading::Done; }
    bool malformed() const { return m_reading == Reading::Malformed; }

    int status() const { return m_status; }
    const QByteArray &reason() const { return m_reason; }
    // Headers in the order they came; repeated names joined with ", ".
    const QList<QPair<QByteArray, QByteArray>> &headers() const { return m_headers; }
    // The body's length as the head declares it; -1 when it does not.
    qint64 declaredLength() const { return m_declared; }
    // The body bytes read since the last call.
    QByteArray takeBody() { return std::exchange(m_body, {}); }

private:
    enum class Reading { Status, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Done, Malformed };

    bool step();
    bool takeLine(QByteArray &line);
    void headDone();
    void takeBody(qint64 count);

    QByteArray m_in;
    Reading m_reading = Reading::Status;
    bool m_started = false;
    bool m_headIn = false;
    int m_status = 0;
    QByteArray m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    qint64 m_declared = -1;
    qint64 m_bodyLeft = -1; // -1: until the connection closes
    qint64 m_chunkLeft = 0;
    qsizetype m_headBytes = 0;
    QByteArray m_body;
};

} // namespace kestrum::upload
