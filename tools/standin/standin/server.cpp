/*
 * Accepts connections, answers their requests and records what happened. A connection passes its
 * request to answer(), which asks the fault switches first, then the router and the handler, and
 * logs the request. Streamed answers are tracked separately: beginStream() hands out a serial
 * number, and updateStream() reports progress under it until the stream ends.
 */
#include "standin/server.h"

#include "standin/connection.h"

#include <QTcpServer>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcStandin, "kestrum.standin")

namespace kestrum::standin {

Server::Server(QObject *parent)
    : QObject(parent)
    , m_tcp(new QTcpServer(this))
{
    connect(m_tcp, &QTcpServer::newConnection, this, [this] {
        // Takes every waiting connection; serial numbers start at 1.
        while (QTcpSocket *socket = m_tcp->nextPendingConnection())
            new Connection(*this, socket, ++m_connectionSerial);
    });
}

Server::~Server() = default;

bool Server::listen(const QHostAddress &address, quint16 port)
{
    return m_tcp->listen(address, port);
}

QString Server::errorString() const
{
    return m_tcp->errorString();
}

quint16 Server::port() const
{
    return m_tcp->serverPort();
}

QUrl Server::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    QHostAddress address = m_tcp->serverAddress();
    if (address == QHostAddress::Any || address == QHostAddress::AnyIPv4)
        address = QHostAddress::LocalHost;
    else if (address == QHostAddress::AnyIPv6)
        address = QHostAddress::LocalHostIPv6;
    url.setHost(address.toString());
    url.setPort(port());
    return url;
}

QUrl Server::url(const QString &pathAndQuery) const
{
    // Joined as plain text, so pathAndQuery has to start with "/".
    return QUrl(baseUrl().toString() + pathAndQuery);
}

void Server::route(QByteArray method, const QString &pattern, Handler handler)
{
    m_router.add(std::move(method), pattern, std::move(handler));
}

QList<Request> Server::requests(QByteArrayView method, const QString &pattern) const
{
    const PathPattern path(pattern);
    QList<Request> found;
    for (const Request &request : m_requests) {
        // The method compares exactly and, unlike in route(), is not upper-cased first: "get"
        // finds no GET request.
        if (request.method == method && path.match(request.rawPath))
            found.append(request);
    }
    return found;
}

Response Server::answer(Request &request)
{
    // Wrapped as a callable so that the fault switches can be given the route without it having
    // run yet.
    const auto viaRoute = [this, &request]() -> Response {
        const auto match = m_router.match(request.method, request.rawPath);
        if (!match) {
            return Response::error(404, QStringLiteral("Cannot %1 %2")
                                            .arg(QString::fromLatin1(request.method), request.path));
        }
        // Set before the handler runs, because handlers read their path parameters through
        // request.param().
        request.params = match->params;
        try {
            // BadRequest is itself a std::exception, so its catch has to come first; otherwise a
            // 400 would turn into a 500.
            return (*match->handler)(request);
        } catch (const BadRequest &error) {
            return Response::error(400, QString::fromUtf8(error.what()));
        } catch (const std::exception &error) {
            qCWarning(lcStandin) << "Handler of" << request.method << request.path << "failed:" << error.what();
            return Response::error(500, QString::fromUtf8(error.what()));
        }
    };

    qCDebug(lcStandin) << request.method << request.path;
    std::optional<Response> response = m_faults.take(request, viaRoute);
    if (!response)
        response = viaRoute();
    // Logged after routing, so that the entry carries the path parameters.
    m_requests.append(request);
    // Emitted after the append, so a slot connected directly already finds the request in
    // requests().
    emit requestReceived(QString::fromLatin1(request.method), request.path);
    return std::move(*response);
}

int Server::beginStream(const QString &path, int pieces)
{
    const int id = ++m_streamSerial;
    m_streams.insert(id, StreamRecord{path, pieces, 0, StreamRecord::State::Running});
    return id;
}

void Server::updateStream(int id, int piecesWritten, StreamRecord::State state)
{
    auto it = m_streams.find(id);
    if (it == m_streams.end())
        return;
    it->piecesWritten = piecesWritten;
    // Compares with the old state, so it must come before the assignment below. Running to Dropped
    // emits streamEnded; another Dropped after that does not.
    const bool ended = it->state == StreamRecord::State::Running && state != StreamRecord::State::Running;
    it->state = state;
    // Emitted last, so that a slot reads the final count and state.
    if (ended)
        emit streamEnded(id);
}

} // namespace kestrum::standin
