#include "harness/flood_proxy.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace kestrum::testing {

namespace {

// What a flood keeps waiting in its connection at most: the rest waits in
// the proxy's piece, as a server that writes when the connection has room.
constexpr qint64 kMostQueued = 256 * 1024;
constexpr qsizetype kMostHead = 64 * 1024;

// One client connection: a flood of the proxy's own, or a request passed
// to the stand-in.
class Session : public QObject {
public:
    Session(QTcpSocket *client, const QUrl &standin, const FloodProxy::Options &options,
            std::shared_ptr<FloodProxy::State> state, QObject *parent)
        : QObject(parent)
        , m_client(client)
        , m_standin(standin)
        , m_options(options)
        , m_state(std::move(state))
    {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, &Session::onClientBytes);
        connect(client, &QTcpSocket::bytesWritten, this, [this] {
            if (m_flooding)
                pump();
        });
        connect(client, &QTcpSocket::disconnected, this, &Session::end);
    }

private:
    void onClientBytes()
    {
        const QByteArray bytes = m_client->readAll();
        if (m_upstream) {
            m_upstream->write(bytes);
            return;
        }
        if (m_flooding)
            return;
        m_head += bytes;
        const qsizetype end = m_head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_head.size() > kMostHead)
                m_client->abort();
            return;
        }
        const QList<QByteArray> requestLine = m_head.left(m_head.indexOf("\r\n")).split(' ');
        const QString path = QString::fromUtf8(requestLine.value(1));
        if (!m_options.floodPath.isEmpty() && path.startsWith(m_options.floodPath)
            && (m_options.floodVerb.isEmpty() || requestLine.value(0) == m_options.floodVerb))
            flood();
        else
            pass(end);
    }

    void flood()
    {
        m_flooding = true;
        ++m_state->started;
        ++m_state->running;
        m_client->write("HTTP/1.1 200 OK\r\nContent-Type: " + m_options.contentType
                        + "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        pump();
    }

    void pump()
    {
        while (m_flooding && m_client->state() == QAbstractSocket::ConnectedState
               && m_client->bytesToWrite() < kMostQueued) {
            if (m_options.bodyBytes >= 0 && m_sent >= m_options.bodyBytes) {
                m_client->write("0\r\n\r\n");
                stopFlood();
                m_client->disconnectFromHost();
                return;
            }
            QByteArray piece = m_options.piece;
            if (m_options.bodyBytes >= 0)
                piece.truncate(std::min<qint64>(piece.size(), m_options.bodyBytes - m_sent));
            m_client->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            m_sent += piece.size();
            m_state->flooded += piece.size();
        }
    }

    void stopFlood()
    {
        if (!m_flooding)
            return;
        m_flooding = false;
        --m_state->running;
    }

    // The request goes to the stand-in on a connection of its own, which
    // closes once the answer is out; the client's with it.
    void pass(qsizetype headEnd)
    {
        QByteArray head;
        const QList<QByteArray> lines = m_head.left(headEnd).split('\n');
        for (const QByteArray &line : lines) {
            if (!line.trimmed().toLower().startsWith("connection:"))
                head += line + '\n';
        }
        head.chop(1); // the last line's end was cut off with the empty line
        head += "\nConnection: close\r\n\r\n";
        const QByteArray rest = m_head.mid(headEnd + 4);
        m_upstream = new QTcpSocket(this);
        connect(m_upstream, &QTcpSocket::readyRead, this, [this] { m_client->write(m_upstream->readAll()); });
        connect(m_upstream, &QTcpSocket::disconnected, this, [this] {
            m_client->write(m_upstream->readAll());
            m_client->disconnectFromHost();
        });
        m_upstream->connectToHost(QHostAddress(m_standin.host()), quint16(m_standin.port()));
        m_upstream->write(head + rest);
    }

    void end()
    {
        stopFlood();
        if (m_upstream)
            m_upstream->abort();
        deleteLater();
    }

    QTcpSocket *m_client;
    QUrl m_standin;
    FloodProxy::Options m_options;
    std::shared_ptr<FloodProxy::State> m_state;
    QByteArray m_head;
    QPointer<QTcpSocket> m_upstream;
    bool m_flooding = false;
    qint64 m_sent = 0;
};

} // namespace

FloodProxy::FloodProxy(QUrl standin, Options options)
    : m_state(std::make_shared<State>())
{
    auto ready = std::make_shared<QSemaphore>();
    m_thread.reset(QThread::create([state = m_state, standin, options, ready] {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, &standin, &options, &state] {
            while (QTcpSocket *client = server.nextPendingConnection())
                new Session(client, standin, options, state, &server); // the server's until it ends
        });
        state->port = server.serverPort();
        ready->release();
        QEventLoop loop;
        loop.exec();
    }));
    m_thread->start();
    ready->acquire();
}

FloodProxy::~FloodProxy()
{
    m_thread->quit();
    m_thread->wait();
}

QUrl FloodProxy::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(int(m_state->port)));
}

QUrl FloodProxy::url(const QString &pathAndQuery) const
{
    return QUrl(baseUrl().toString() + pathAndQuery);
}

} // namespace kestrum::testing
