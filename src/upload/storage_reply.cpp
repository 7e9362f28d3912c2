/*
 * Sends one PUT request over a socket of its own and turns what comes back into the signals and
 * reads of a QNetworkReply. The constructor builds the head and queues connectSocket; once
 * connected, the head goes out first, then pump feeds the body and is called again from
 * onBytesWritten as the socket drains. Incoming bytes go through m_reader into m_answer, where
 * readData finds them. A run ends in finishAnswer or endWith, whichever comes first sets m_done,
 * and m_done is tested again after signals because a slot may call abort().
 */
#include "upload/storage_reply.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTcpSocket>
#ifndef QT_NO_SSL
#include <QSslSocket>
#endif

#include <cstring>

namespace kestrum::upload {

namespace {
// The body goes to the socket in pieces of this size, and no more than this
// much waits in the socket's buffer at once.
constexpr qint64 kPiece = 256 * 1024;
// Tested before a piece is read: from an empty buffer, four pieces of 256 KiB reach this and pump
// stops.
constexpr qint64 kAhead = 1024 * 1024;

bool isTls(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// A remote close gets here only when it neither ended the answer nor led to a resend.
QNetworkReply::NetworkError replyError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyProtocolError:
        return QNetworkReply::UnknownProxyError;
    case QAbstractSocket::TemporaryError:
        return QNetworkReply::TemporaryNetworkFailureError;
    case QAbstractSocket::NetworkError:
        return QNetworkReply::NetworkSessionFailedError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

// The request line's target: the path (or "/") and the query, encoded as
// the address has them.
QByteArray requestTarget(QUrl url)
{
    // Leaves path and query: path /a/./b with query x=1 and a fragment gives /a/b?x=1.
    QUrl::FormattingOptions format(QUrl::RemoveFragment | QUrl::RemoveUserInfo | QUrl::FullyEncoded
                                   | QUrl::RemoveScheme | QUrl::RemoveAuthority);
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    else
        format |= QUrl::NormalizePathSegments;
    return url.toEncoded(format);
}

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int port = url.port();
    // https on port 8443 gives host:8443; on 443, or with no port in the address, the host stands
    // alone.
    if (port != -1 && port != (isTls(url) ? 443 : 80))
        host += ':' + QByteArray::number(port);
    return host;
}
} // namespace

StorageReply::StorageReply(const QNetworkRequest &request, std::unique_ptr<QIODevice> body, QObject *parent)
    : QNetworkReply(parent)
    , m_body(std::move(body))
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::PutOperation);
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_total = m_body->size();

    m_head = "PUT " + requestTarget(request.url()) + " HTTP/1.1\r\nHost: " + hostHeader(request.url()) + "\r\n";
    bool lengthSaid = false;
    for (const QByteArray &name : request.rawHeaderList()) {
        // Both are written by this constructor, so the caller's copies would repeat or contradict
        // them.
        if (name.compare("Host", Qt::CaseInsensitive) == 0 || name.compare("Connection", Qt::CaseInsensitive) == 0)
            continue;
        lengthSaid = lengthSaid || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
        m_head += name + ": " + request.rawHeader(name) + "\r\n";
    }
    // A Content-Length from the caller goes out as given and must equal m_total, the count pump
    // sends.
    if (!lengthSaid)
        m_head += "Content-Length: " + QByteArray::number(m_total) + "\r\n";
    m_head += "Connection: close\r\n\r\n";

    // Queued so that the caller can connect its signals before anything is reported, even an
    // unknown scheme.
    QMetaObject::invokeMethod(this, &StorageReply::connectSocket, Qt::QueuedConnection);
}

StorageReply::~StorageReply()
{
    dropSocket();
}

void StorageReply::connectSocket()
{
    // abort() may have ended the reply while this call was queued.
    if (m_done)
        return;
    const QUrl address = url();
    const bool tls = isTls(address);
    if (!tls && address.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) {
        endWith(QNetworkReply::ProtocolUnknownError, QStringLiteral("Protocol \"%1\" is unknown").arg(address.scheme()));
        return;
    }
    const QString host = address.host(QUrl::FullyEncoded);
    const quint16 port = quint16(address.port(tls ? 443 : 80));
    if (tls) {
#ifndef QT_NO_SSL
        auto *socket = new QSslSocket(this);
        socket->setSslConfiguration(request().sslConfiguration());
        // Waits for encrypted rather than connected, so the request is not written before the
        // handshake is through.
        connect(socket, &QSslSocket::encrypted, this, &StorageReply::onConnected);
        m_socket = socket;
#else
        endWith(QNetworkReply::ProtocolUnknownError, QStringLiteral("Protocol \"https\" is unknown"));
        return;
#endif
    } else {
        m_socket = new QTcpSocket(this);
        connect(m_socket, &QAbstractSocket::connected, this, &StorageReply::onConnected);
    }
    connect(m_socket, &QAbstractSocket::bytesWritten, this, &StorageReply::onBytesWritten);
    connect(m_socket, &QIODevice::readyRead, this, &StorageReply::onReadyRead);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &StorageReply::onSocketError);
#ifndef QT_NO_SSL
    if (auto *socket = qobject_cast<QSslSocket *>(m_socket)) {
        socket->connectToHostEncrypted(host, port);
        return;
    }
#endif
    m_socket->connectToHost(host, port);
}

void StorageReply::onConnected()
{
    if (m_done || !m_socket)
        return;
    // Set anew for a resend. The head must be written before the body, as onBytesWritten counts in
    // that order.
    m_headLeft = m_head.size();
    m_socket->write(m_head);
    pump();
}

void StorageReply::pump()
{
    while (!m_done && m_socket && m_queued < m_total) {
        qint64 waiting = m_socket->bytesToWrite();
#ifndef QT_NO_SSL
        // QSslSocket moves plain bytes into its encrypted buffer, so bytesToWrite() alone would
        // fall while they still wait.
        if (auto *socket = qobject_cast<QSslSocket *>(m_socket))
            waiting += socket->encryptedBytesToWrite();
#endif
        if (waiting >= kAhead)
            return;
        // A body of 600 KiB is asked for as 256, 256 and 88 KiB. A read may give less, so m_queued
        // advances by what came.
        const qint64 wanted = std::min(kPiece, m_total - m_queued);
        if (m_piece.size() < wanted)
            m_piece.resize(wanted);
        const qint64 got = m_body->read(m_piece.data(), wanted);
        if (got <= 0) {
            // The file got shorter or could not be read while it went out.
            endWith(QNetworkReply::UnknownNetworkError, m_body->errorString());
            return;
        }
        m_socket->write(m_piece.constData(), got);
        m_queued += got;
    }
}

void StorageReply::onBytesWritten(qint64 written)
{
    if (m_done)
        return;
    // With 300 head bytes left, a report of 1000 counts 300 as head and 700 as body, which keeps
    // the head out of uploadProgress.
    const qint64 ofHead = std::min(written, m_headLeft);
    m_headLeft -= ofHead;
    const qint64 ofBody = written - ofHead;
    if (ofBody > 0) {
        m_sent += ofBody;
        emit uploadProgress(m_sent, m_total);
    }
    if (m_done)
        return;
    // The head test matters for an empty body, where m_sent >= m_total holds from the start. A
    // resend clears the flag, so requestSent can come again.
    if (!m_requestOut && m_headLeft == 0 && m_sent >= m_total) {
        m_requestOut = true;
        emit requestSent();
    }
    pump();
}

void StorageReply::onReadyRead()
{
    if (m_done || !m_socket)
        return;
    read(m_socket->readAll());
}

void StorageReply::read(QByteArrayView bytes)
{
    // Taken before feed so that status and headers are published once, by the call that completes
    // the head, and ahead of the body.
    const bool hadHead = m_reader.hasHead();
    if (!m_reader.feed(bytes)) {
        endWith(QNetworkReply::ProtocolFailure, QStringLiteral("Error parsing the answer of the storage"));
        return;
    }
    if (!hadHead && m_reader.hasHead()) {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_reader.status());
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(m_reader.reason()));
        for (const auto &[name, value] : m_reader.headers())
            setRawHeader(name, value);
        emit metaDataChanged();
        if (m_done)
            return;
    }
    const QByteArray body = m_reader.takeBody();
    if (!body.isEmpty()) {
        m_answer += body;
        m_received += body.size();
        emit readyRead();
        if (m_done)
            return;
        emit downloadProgress(m_received, m_reader.declaredLength());
        if (m_done)
            return;
    }
    // Comes last so that the final bytes are readable before finished. The status is not judged: a
    // 403 ends without a network error, and the caller must look at the status attribute.
    if (m_reader.done())
        finishAnswer();
}

void StorageReply::onSocketError()
{
    if (m_done || !m_socket)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    const QString text = m_socket->errorString();
    // Bytes that came in before the close are read first, since they may complete the answer or
    // show that one had begun.
    if (m_socket->bytesAvailable() > 0) {
        read(m_socket->readAll());
        if (m_done)
            return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError) {
        if (m_reader.closeEnds()) {
            // An answer without a length ends with its connection.
            finishAnswer();
            return;
        }
        // reset() is tested last, so the body is rewound only when a resend is otherwise allowed;
        // a body that cannot go back to its start gets none.
        if (!m_reader.started() && !m_sentAgain && m_body->reset()) {
            // Closed before any of the answer came (a connection the other
            // side gave up on): the request goes out once more.
            m_sentAgain = true;
            dropSocket();
            m_queued = 0;
            m_sent = 0;
            m_requestOut = false;
            QMetaObject::invokeMethod(this, &StorageReply::connectSocket, Qt::QueuedConnection);
            return;
        }
    }
    endWith(replyError(error), text);
}

void StorageReply::finishAnswer()
{
    if (m_done)
        return;
    m_done = true;
    // m_answer is kept, so the body can still be read after finished.
    dropSocket();
    setFinished(true);
    emit finished();
}

void StorageReply::endWith(QNetworkReply::NetworkError error, const QString &text)
{
    if (m_done)
        return;
    // Set before the signals, so that an abort() from a slot returns at once and finished is not
    // emitted twice.
    m_done = true;
    dropSocket();
    setError(error, text);
    emit errorOccurred(error);
    setFinished(true);
    emit finished();
}

void StorageReply::dropSocket()
{
    if (!m_socket)
        return;
    // Clearing m_socket and cutting its signals first keeps abort() from calling back into this
    // reply. Deletion waits for the event loop because this can run inside one of the socket's own
    // signals.
    QAbstractSocket *socket = std::exchange(m_socket, nullptr);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void StorageReply::abort()
{
    endWith(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 StorageReply::bytesAvailable() const
{
    return (m_answer.size() - m_answerRead) + QNetworkReply::bytesAvailable();
}

qint64 StorageReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min<qint64>(maxSize, m_answer.size() - m_answerRead);
    // 0 means that more may come, -1 that the answer is over.
    if (count <= 0)
        return m_done ? -1 : 0;
    std::memcpy(data, m_answer.constData() + m_answerRead, size_t(count));
    m_answerRead += count;
    // Until all is read, m_answerRead marks the place: 100 bytes held and 60 read leave 40 for the
    // next call.
    if (m_answerRead == m_answer.size()) {
        m_answer.clear();
        m_answerRead = 0;
    }
    return count;
}

} // namespace kestrum::upload
