/*
 * Serves one client socket over HTTP/1.x. Incoming bytes gather in m_buffer; processBuffer has
 * parse cut one whole request off the front, handle gets the server's answer, and deliver writes
 * it either in one go or piece by piece from a timer. m_busy is set while an answer is delayed or
 * streaming and keeps later requests waiting in the buffer, so answers leave in the order of the
 * requests. Code that clears it on an open connection must call processBuffer, or those requests
 * wait until more bytes come. The object deletes itself once the socket has disconnected.
 */
#include "standin/connection.h"

#include "standin/server.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>

namespace kestrum::standin {

namespace {
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// Holds for a Content-Length body and for the sum of the chunks alike; beyond it the request fails
// with 413.
constexpr qsizetype kMaxBodyBytes = qsizetype(1) << 30;
// A streamed answer waits while more than this is still to go out.
constexpr qint64 kMostQueuedBytes = 4 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        // Bytes from 128 up are refused whether char is signed or not: they are either negative,
        // and so below the space, or above 127.
        if (c <= ' ' || c >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    }
    return true;
}

// Whether a comma-separated header value lists `token` (case-insensitive).
bool listsToken(const QByteArray &value, QByteArrayView token)
{
    for (const QByteArray &item : value.split(',')) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
} // namespace

Connection::Connection(Server &server, QTcpSocket *socket, int serial)
    : QObject(&server)
    , m_server(server)
    , m_socket(socket)
    , m_serial(serial)
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &Connection::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &Connection::onDisconnected);
    // A stream on hold has its timer stopped, so a release has to start it again. Streams without
    // a hold stay as they are, and one still on its way to its hold just gets the new limit.
    connect(&server, &Server::heldStreamsReleased, this, [this](int holdAgainAfter) {
        if (m_streamId == 0 || m_streamOptions.holdAfter < 0)
            return;
        m_streamOptions.holdAfter = holdAgainAfter;
        if (m_streamTimer && !m_streamTimer->isActive())
            m_streamTimer->start(m_streamOptions.delayMs);
    });
    // The socket may have closed or received data before the signals were connected, and those
    // signals will not come again for it. The zero timer runs the slots from the event loop, after
    // construction.
    if (socket->state() != QAbstractSocket::ConnectedState)
        QTimer::singleShot(0, this, &Connection::onDisconnected);
    else if (socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &Connection::onReadyRead);
}

void Connection::onReadyRead()
{
    if (!m_socket)
        return;
    // Read straight into the buffer: a large body is copied once, not once
    // into a piece and again into the buffer.
    const qint64 available = m_socket->bytesAvailable();
    if (available > 0) {
        const qsizetype at = m_buffer.size();
        m_buffer.resize(at + available);
        const qint64 read = m_socket->read(m_buffer.data() + at, available);
        m_buffer.resize(at + std::max<qint64>(read, 0));
    }
    if (m_buffer.size() < m_bodyEnd)
        return; // the body of the request being read is not in yet
    processBuffer();
}

void Connection::onDisconnected()
{
    // endStream zeroes m_streamId before it closes the socket, so a stream that has already ended
    // is not recorded again as left by the client.
    if (m_streamId != 0) {
        m_server.updateStream(m_streamId, m_piecesWritten, StreamRecord::State::ClientGone);
        m_streamId = 0;
    }
    if (m_streamTimer)
        m_streamTimer->stop();
    // Not a plain delete, because this can run inside a signal of the socket that the connection
    // owns.
    deleteLater();
}

void Connection::processBuffer()
{
    // Goes on with requests already in the buffer until one keeps the connection busy, needs more
    // bytes or closes the socket.
    while (!m_busy && m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        Request request;
        qsizetype consumed = 0;
        int failure = 0;
        const Parse result = parse(request, consumed, failure);
        if (result == Parse::NeedMore)
            return;
        m_bodyEnd = 0;
        if (result == Parse::Failed) {
            failAndClose(failure);
            return;
        }
        m_buffer.remove(0, consumed);
        m_continueSent = false;
        handle(std::move(request));
    }
}

// Reads the request from its first byte on every call, so nothing may be removed from m_buffer
// before the request is complete. On Complete, consumed says how many bytes the caller has to
// drop; on Failed, failure holds the HTTP status to answer with.
Connection::Parse Connection::parse(Request &request, qsizetype &consumed, int &failure)
{
    const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (m_buffer.size() > kMaxHeadBytes) {
            failure = 431;
            return Parse::Failed;
        }
        return Parse::NeedMore;
    }
    if (headEnd > kMaxHeadBytes) {
        failure = 431;
        return Parse::Failed;
    }

    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]) || !requestLine[2].startsWith("HTTP/1.")
        || !requestLine[1].startsWith('/')) {
        failure = 400;
        return Parse::Failed;
    }
    request.method = requestLine[0];
    request.target = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // A folded header line or a space before the colon fails here too, since a space is no
        // token character.
        if (colon <= 0 || !isToken(line.left(colon))) {
            failure = 400;
            return Parse::Failed;
        }
        request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }

    // Cut at the question mark before decoding, so an encoded one stays in the path: /a%3Fb?x=1
    // gives the path /a?b and the query x=1.
    const qsizetype queryAt = request.target.indexOf('?');
    request.rawPath = queryAt < 0 ? request.target : request.target.left(queryAt);
    request.path = QUrl::fromPercentEncoding(request.rawPath);
    if (queryAt >= 0)
        request.query = QUrlQuery(QString::fromUtf8(request.target.mid(queryAt + 1)));

    const qsizetype bodyStart = headEnd + 4;
    const QByteArray transferEncoding = request.header("Transfer-Encoding");
    qsizetype end = bodyStart;
    if (!transferEncoding.isEmpty()) {
        if (!transferEncoding.trimmed().toLower().endsWith("chunked")) {
            failure = 501;
            return Parse::Failed;
        }
        const Parse chunked = parseChunkedBody(bodyStart, request.body, end, failure);
        if (chunked != Parse::Complete) {
            // The client may be waiting for this before it sends the body. As parse starts anew
            // when more bytes come, m_continueSent keeps the line from going out twice for one
            // request.
            if (chunked == Parse::NeedMore && !m_continueSent
                && request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0) {
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                m_continueSent = true;
            }
            return chunked;
        }
    } else if (request.hasHeader("Content-Length")) {
        bool ok = false;
        const QByteArray lengthText = request.header("Content-Length");
        const qsizetype length = lengthText.toLongLong(&ok);
        // toLongLong accepts a leading plus sign, which a Content-Length may not have, so that is
        // refused separately. A number too large for it clears ok and fails with 400.
        if (!ok || length < 0 || lengthText.startsWith('+')) {
            failure = 400;
            return Parse::Failed;
        }
        if (length > kMaxBodyBytes) {
            failure = 413;
            return Parse::Failed;
        }
        end = bodyStart + length;
        if (m_buffer.size() < end) {
            if (!m_continueSent && request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0) {
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                m_continueSent = true;
            }
            // Room for the whole request at once, so that a large body is
            // not moved each time the buffer grows; and no new look at the
            // head until the body is in.
            m_buffer.reserve(end);
            m_bodyEnd = end;
            return Parse::NeedMore;
        }
        if (end == m_buffer.size() && length > 0) {
            // The buffer holds this request and nothing after it: it becomes
            // the body (dropping the head in front costs no copy).
            request.body = std::exchange(m_buffer, QByteArray());
            request.body.remove(0, bodyStart);
            end = 0; // nothing is left in the buffer to drop
        } else {
            request.body = m_buffer.mid(bodyStart, length);
        }
    }
    request.version = requestLine[2];
    request.connection = m_serial;
    request.indexOnConnection = m_requestIndex++;
    consumed = end;
    return Parse::Complete;
}

// Decodes from the first chunk on every call and sets end just past the closing empty line.
// "5\r\nhello\r\n0\r\n\r\n" gives the body "hello" and an end 15 bytes after from.
Connection::Parse Connection::parseChunkedBody(qsizetype from, QByteArray &body, qsizetype &end,
                                               int &failure) const
{
    qsizetype at = from;
    body.clear();
    while (true) {
        const qsizetype lineEnd = m_buffer.indexOf("\r\n", at);
        // With more than 1024 bytes waiting and no line end among them, this is taken for a bad
        // size line and fails instead of waiting on.
        if (lineEnd < 0)
            return m_buffer.size() - at > 1024 ? (failure = 400, Parse::Failed) : Parse::NeedMore;
        QByteArray sizeText = m_buffer.mid(at, lineEnd - at);
        // An extension after the semicolon is ignored: "1a;x=y" announces 26 bytes.
        if (const qsizetype ext = sizeText.indexOf(';'); ext >= 0)
            sizeText.truncate(ext);
        bool ok = false;
        const qsizetype size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0 || body.size() + size > kMaxBodyBytes) {
            failure = ok ? 413 : 400;
            return Parse::Failed;
        }
        at = lineEnd + 2;
        if (size == 0) {
            // Optional trailer lines, then an empty line.
            while (true) {
                const qsizetype trailerEnd = m_buffer.indexOf("\r\n", at);
                if (trailerEnd < 0)
                    return Parse::NeedMore;
                const bool last = trailerEnd == at;
                at = trailerEnd + 2;
                if (last) {
                    end = at;
                    return Parse::Complete;
                }
            }
        }
        // The 2 extra bytes are the line break after the data, which must have arrived before it
        // can be checked.
        if (m_buffer.size() < at + size + 2)
            return Parse::NeedMore;
        if (m_buffer.mid(at + size, 2) != "\r\n") {
            failure = 400;
            return Parse::Failed;
        }
        body.append(m_buffer.constData() + at, size);
        at += size + 2;
    }
}

void Connection::handle(Request request)
{
    // HTTP/1.1 keeps the connection unless asked to close; 1.0 only when asked.
    const QByteArray connectionHeader = request.header("Connection");
    const bool keepAlive = request.version == "HTTP/1.0" ? listsToken(connectionHeader, "keep-alive")
                                                         : !listsToken(connectionHeader, "close");
    m_headOnly = request.method == "HEAD";
    m_currentPath = request.path;
    Response response = m_server.answer(request);
    // KESTRUM_STANDIN_JITTER_MS=N holds every answer up to N ms, at random:
    // a test that reads answers in the order it asked for them shows itself.
    // Streamed answers start at once, as a test that holds and releases them
    // expects.
    static const int jitterMs = qEnvironmentVariableIntValue("KESTRUM_STANDIN_JITTER_MS");
    if (jitterMs > 0 && response.delayMs == 0 && !response.isStreamed())
        response.delayMs = int(QRandomGenerator::global()->bounded(jitterMs + 1));
    if (response.delayMs > 0) {
        // Without m_busy, a request behind this one could be answered first. The timer is tied to
        // this object, so it does not fire once the connection is deleted.
        m_busy = true;
        QTimer::singleShot(response.delayMs, this, [this, response, keepAlive] {
            m_busy = false;
            deliver(response, keepAlive);
            processBuffer();
        });
        return;
    }
    deliver(response, keepAlive);
}

void Connection::deliver(const Response &response, bool keepAlive)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (response.dropConnection) {
        // abort throws away unsent bytes, whereas disconnectFromHost, used elsewhere, lets them go
        // out first.
        m_buffer.clear();
        m_socket->abort();
        return;
    }
    if (response.isStreamed()) {
        writeHead(response, keepAlive, true, 0);
        m_busy = true;
        m_pieces = *response.pieces;
        m_streamOptions = response.stream;
        m_piecesWritten = 0;
        m_streamKeepAlive = keepAlive;
        // An endless stream has the largest qint64 as its length, which is cut here to fit the int
        // that is passed on.
        m_streamId = m_server.beginStream(m_currentPath, int(std::min<qint64>(streamLength(), INT_MAX)));
        if (!m_streamTimer) {
            m_streamTimer = new QTimer(this);
            m_streamTimer->setSingleShot(true);
            connect(m_streamTimer, &QTimer::timeout, this, &Connection::writeNextPiece);
        }
        m_streamTimer->start(m_streamOptions.delayMs);
        return;
    }
    writeHead(response, keepAlive, false, response.body.size());
    if (!m_headOnly)
        m_socket->write(response.body);
    m_socket->flush();
    finishExchange(keepAlive);
}

void Connection::writeHead(const Response &response, bool keepAlive, bool chunked, qsizetype length)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
        + "\r\n";
    for (const auto &[name, value] : response.headers) {
        // These three are written below to match how the body is really sent; a second, differing
        // one would leave the client unsure where the answer ends.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0
            || name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0
            || name.compare("Connection", Qt::CaseInsensitive) == 0)
            continue;
        head += name + ": " + value + "\r\n";
    }
    if (chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    head += "\r\n";
    m_socket->write(head);
    m_socket->flush();
}

// Does one step of the stream: it ends it, leaves it on hold, or starts the timer for the next
// step. The drop is checked before the normal end, so three pieces with dropAfter 3 are cut off,
// not completed.
void Connection::writeNextPiece()
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return; // onDisconnected records the end
    if (m_streamOptions.dropAfter >= 0 && m_piecesWritten >= m_streamOptions.dropAfter) {
        endStream(false);
        return;
    }
    if (m_piecesWritten >= streamLength()) {
        endStream(true);
        return;
    }
    if (m_streamOptions.holdAfter >= 0 && m_piecesWritten >= m_streamOptions.holdAfter)
        return; // until the server lets it go on, or the client goes
    // Waits without taking a piece, so that a slow reader of a long stream does not make the
    // socket's queue grow without end.
    if (m_socket->bytesToWrite() > kMostQueuedBytes) {
        m_streamTimer->start(1); // the client is behind
        return;
    }
    const QByteArray &piece = streamPiece(m_piecesWritten);
    if (!piece.isEmpty()) {
        // An empty chunk would end the body: empty pieces are skipped.
        m_socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
        m_socket->flush();
    }
    // Skipped empty pieces count too, so dropAfter and holdAfter are positions in the sequence of
    // pieces, not numbers of chunks sent.
    ++m_piecesWritten;
    m_server.updateStream(m_streamId, m_piecesWritten, StreamRecord::State::Running);
    // After the last piece the timer runs at 0, so the end follows without another delay.
    const bool more = m_piecesWritten < streamLength()
        && (m_streamOptions.dropAfter < 0 || m_piecesWritten < m_streamOptions.dropAfter);
    m_streamTimer->start(more ? m_streamOptions.delayMs : 0);
}

// Pieces times rounds: 3 pieces in 4 rounds make 12. No pieces give 0 even for an endless stream,
// so writeNextPiece ends it before streamPiece could divide by zero.
qint64 Connection::streamLength() const
{
    if (m_pieces.isEmpty())
        return 0;
    if (m_streamOptions.rounds == StreamOptions::kEndless)
        return std::numeric_limits<qint64>::max();
    return qint64(m_pieces.size()) * std::max(m_streamOptions.rounds, 0);
}

const QByteArray &Connection::streamPiece(int written) const
{
    // Each round goes through the same list again: with 3 pieces, a count of 7 gives index 1.
    return m_pieces[written % m_pieces.size()];
}

void Connection::endStream(bool complete)
{
    const int id = std::exchange(m_streamId, 0);
    m_pieces.clear();
    if (complete) {
        m_socket->write("0\r\n\r\n");
        m_socket->flush();
        m_server.updateStream(id, m_piecesWritten, StreamRecord::State::Completed);
        m_busy = false;
        finishExchange(m_streamKeepAlive);
        if (m_streamKeepAlive)
            processBuffer();
        return;
    }
    // Without the closing chunk the client can tell that the body was cut short. m_busy stays set,
    // so no further request is taken up.
    m_server.updateStream(id, m_piecesWritten, StreamRecord::State::Dropped);
    m_buffer.clear();
    m_socket->disconnectFromHost();
}

void Connection::finishExchange(bool keepAlive)
{
    if (!keepAlive && m_socket) {
        // Requests left in the buffer go unanswered, as the connection ends with this answer;
        // bytes already written still go out.
        m_buffer.clear();
        m_socket->disconnectFromHost();
    }
}

// After a request that could not be parsed, the start of the next one is not known, so the
// connection is closed whatever the client asked for.
void Connection::failAndClose(int status)
{
    const Response response = Response::error(status, QString::fromLatin1(reasonPhrase(status)));
    m_headOnly = false;
    writeHead(response, false, false, response.body.size());
    m_socket->write(response.body);
    m_buffer.clear();
    m_socket->disconnectFromHost();
}

} // namespace kestrum::standin
