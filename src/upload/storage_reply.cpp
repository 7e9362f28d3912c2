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
constexpr qint64 kAhead = 1024 * 1024;
// An answer's head line may not grow past this.
constexpr qsizetype kLongestLine = 64 * 1024;

bool isTls(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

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
        if (name.compare("Host", Qt::CaseInsensitive) == 0 || name.compare("Connection", Qt::CaseInsensitive) == 0)
            continue;
        lengthSaid = lengthSaid || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
        m_head += name + ": " + request.rawHeader(name) + "\r\n";
    }
    if (!lengthSaid)
        m_head += "Content-Length: " + QByteArray::number(m_total) + "\r\n";
    m_head += "Connection: close\r\n\r\n";

    QMetaObject::invokeMethod(this, &StorageReply::connectSocket, Qt::QueuedConnection);
}

StorageReply::~StorageReply()
{
    dropSocket();
}

void StorageReply::connectSocket()
{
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
    m_headLeft = m_head.size();
    m_socket->write(m_head);
    pump();
}

void StorageReply::pump()
{
    while (!m_done && m_socket && m_queued < m_total) {
        qint64 waiting = m_socket->bytesToWrite();
#ifndef QT_NO_SSL
        if (auto *socket = qobject_cast<QSslSocket *>(m_socket))
            waiting += socket->encryptedBytesToWrite();
#endif
        if (waiting >= kAhead)
            return;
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
    const qint64 ofHead = std::min(written, m_headLeft);
    m_headLeft -= ofHead;
    const qint64 ofBody = written - ofHead;
    if (ofBody > 0) {
        m_sent += ofBody;
        emit uploadProgress(m_sent, m_total);
    }
    if (m_done)
        return;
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
    m_in += m_socket->readAll();
    if (!m_in.isEmpty())
        m_answerStarted = true;
    if (!parse())
        endWith(QNetworkReply::ProtocolFailure, QStringLiteral("Error parsing the answer of the storage"));
}

void StorageReply::onSocketError()
{
    if (m_done || !m_socket)
        return;
    const QAbstractSocket::SocketError error = m_socket->error();
    const QString text = m_socket->errorString();
    if (m_socket->bytesAvailable() > 0) {
        onReadyRead();
        if (m_done)
            return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError) {
        if (m_reading == Reading::Body && m_bodyLeft < 0) {
            // An answer without a length ends with its connection.
            finishAnswer();
            return;
        }
        if (!m_answerStarted && !m_sentAgain && m_body->reset()) {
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

bool StorageReply::takeLine(QByteArray &line)
{
    const qsizetype end = m_in.indexOf('\n');
    if (end < 0) {
        if (m_in.size() > kLongestLine)
            m_reading = Reading::Done; // parse() fails on it
        return false;
    }
    line = m_in.left(end);
    m_in.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool StorageReply::parse()
{
    QByteArray line;
    while (!m_done) {
        switch (m_reading) {
        case Reading::Status: {
            if (!takeLine(line))
                return m_reading != Reading::Done;
            if (line.isEmpty())
                continue;
            // "HTTP/1.1 200 OK"
            if (!line.startsWith("HTTP/"))
                return false;
            const qsizetype space = line.indexOf(' ');
            bool ok = false;
            m_status = space < 0 ? 0 : line.mid(space + 1, 3).toInt(&ok);
            if (!ok || m_status < 100 || m_status > 999)
                return false;
            m_reason = line.mid(space + 5).trimmed();
            m_headers.clear();
            m_reading = Reading::Headers;
            continue;
        }
        case Reading::Headers: {
            if (!takeLine(line))
                return m_reading != Reading::Done;
            if (line.isEmpty()) {
                headDone();
                continue;
            }
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                return false;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            bool merged = false;
            for (auto &[known, values] : m_headers) {
                if (known.compare(name, Qt::CaseInsensitive) == 0) {
                    values += ", " + value;
                    merged = true;
                    break;
                }
            }
            if (!merged)
                m_headers.append({name, value});
            continue;
        }
        case Reading::Body: {
            if (m_in.isEmpty())
                return true;
            takeBody(m_bodyLeft < 0 ? m_in.size() : std::min<qint64>(m_in.size(), m_bodyLeft));
            if (m_bodyLeft == 0)
                finishAnswer();
            continue;
        }
        case Reading::ChunkSize: {
            if (!takeLine(line))
                return m_reading != Reading::Done;
            const qsizetype extension = line.indexOf(';');
            bool ok = false;
            m_chunkLeft = (extension < 0 ? line : line.left(extension)).trimmed().toLongLong(&ok, 16);
            if (!ok || m_chunkLeft < 0)
                return false;
            m_reading = m_chunkLeft == 0 ? Reading::Trailers : Reading::ChunkData;
            continue;
        }
        case Reading::ChunkData: {
            if (m_in.isEmpty())
                return true;
            const qint64 count = std::min<qint64>(m_in.size(), m_chunkLeft);
            m_chunkLeft -= count;
            takeBody(count);
            if (m_chunkLeft == 0)
                m_reading = Reading::ChunkEnd;
            continue;
        }
        case Reading::ChunkEnd:
            if (!takeLine(line))
                return m_reading != Reading::Done;
            if (!line.isEmpty())
                return false;
            m_reading = Reading::ChunkSize;
            continue;
        case Reading::Trailers:
            if (!takeLine(line))
                return m_reading != Reading::Done;
            if (line.isEmpty())
                finishAnswer();
            continue;
        case Reading::Done:
            return true;
        }
    }
    return true;
}

void StorageReply::headDone()
{
    if (m_status < 200) {
        // "100 Continue" and the like come before the answer itself.
        m_reading = Reading::Status;
        return;
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QString::fromLatin1(m_reason));
    bool chunked = false;
    for (const auto &[name, value] : std::as_const(m_headers)) {
        setRawHeader(name, value);
        if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            chunked = value.toLower().contains("chunked");
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            m_declared = ok && length >= 0 ? length : -1;
        }
    }
    if (chunked) {
        m_declared = -1;
        m_reading = Reading::ChunkSize;
    } else {
        m_bodyLeft = (m_status == 204 || m_status == 304) ? 0 : m_declared;
        m_reading = Reading::Body;
    }
    emit metaDataChanged();
    if (!m_done && m_reading == Reading::Body && m_bodyLeft == 0)
        finishAnswer();
}

void StorageReply::takeBody(qint64 count)
{
    if (count <= 0)
        return;
    m_answer.append(m_in.constData(), count);
    m_in.remove(0, count);
    m_received += count;
    if (m_bodyLeft > 0)
        m_bodyLeft -= count;
    emit readyRead();
    if (!m_done)
        emit downloadProgress(m_received, m_declared);
}

void StorageReply::finishAnswer()
{
    if (m_done)
        return;
    m_done = true;
    m_reading = Reading::Done;
    dropSocket();
    setFinished(true);
    emit finished();
}

void StorageReply::endWith(QNetworkReply::NetworkError error, const QString &text)
{
    if (m_done)
        return;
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
    if (count <= 0)
        return m_done ? -1 : 0;
    std::memcpy(data, m_answer.constData() + m_answerRead, size_t(count));
    m_answerRead += count;
    if (m_answerRead == m_answer.size()) {
        m_answer.clear();
        m_answerRead = 0;
    }
    return count;
}

} // namespace kestrum::upload
