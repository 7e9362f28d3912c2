#pragma once

#include "standin/request.h"
#include "standin/response.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

class QTimer;

namespace kestrum::standin {

class Server;

// One client connection: reads requests (keep-alive, one after the other),
// asks the server for each answer and writes it, streamed answers chunk by
// chunk from a timer. It deletes itself when the connection closes.
class Connection : public QObject {
    Q_OBJECT
public:
    Connection(Server &server, QTcpSocket *socket, int serial);

private:
    enum class Parse { NeedMore, Complete, Failed };

    void onReadyRead();
    void onDisconnected();
    void processBuffer();
    Parse parse(Request &request, qsizetype &consumed, int &failure);
    Parse parseChunkedBody(qsizetype from, QByteArray &body, qsizetype &end, int &failure) const;
    void handle(Request request);
    void deliver(const Response &response, bool keepAlive);
    void writeHead(const Response &response, bool keepAlive, bool chunked, qsizetype length);
    void writeNextPiece();
    // The streamed answer's pieces over all its rounds.
    qint64 streamLength() const;
    const QByteArray &streamPiece(int written) const;
    void endStream(bool complete);
    void finishExchange(bool keepAlive);
    void failAndClose(int status);

    Server &m_server;
    QPointer<QTcpSocket> m_socket;
    const int m_serial;
    int m_requestIndex = 0;
    QByteArray m_buffer;
    qsizetype m_bodyEnd = 0;     // the buffer size at which the request being read is complete
    bool m_busy = false;         // an answer is pending or being streamed
    bool m_continueSent = false; // "100 Continue" written for the request being read
    bool m_headOnly = false;     // the request being answered is a HEAD
    QString m_currentPath;       // path of the request being answered

    // The streamed answer being written.
    QTimer *m_streamTimer = nullptr;
    QList<QByteArray> m_pieces;
    StreamOptions m_streamOptions;
    int m_piecesWritten = 0;
    int m_streamId = 0;
    bool m_streamKeepAlive = false;
};

} // namespace kestrum::standin
