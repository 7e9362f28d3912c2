#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

namespace kestrum::testing {

// A listener on the loopback address that only notes who reached it: every
// connection and the bytes it sent (an HTTP request's head, or a TLS
// greeting for https). It never answers.
class RecordingListener {
public:
    RecordingListener()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                const qsizetype index = m_received.size();
                m_received.append(QByteArray());
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, index] { m_received[index] += socket->readAll(); });
            }
        });
    }

    // "<scheme>://127.0.0.1:<port><path>".
    QString address(const QString &scheme, const QString &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme, QString::number(m_server.serverPort()), path);
    }
    int connections() const { return int(m_received.size()); }
    const QList<QByteArray> &received() const { return m_received; }

private:
    QTcpServer m_server;
    QList<QByteArray> m_received;
};

} // namespace kestrum::testing
