#pragma once

#include "upload/storage_answer_reader.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QUrl>

#include <memory>

class QAbstractSocket;

namespace kestrum::upload {

// One PUT of a file's bytes to the object storage, written straight to a
// socket of its own on the thread that starts it, in large pieces. (The
// network manager hands a body to its network thread 16 KiB per round trip
// through the thread that owns the reply, which holds a transfer to a
// fraction of what the connection carries.)
//
// It is a QNetworkReply, so the storage client watches and reads it as it
// would any other: uploadProgress as the body goes out, requestSent once
// all of it is out, metaDataChanged with the answer's status and headers,
// readyRead and downloadProgress with the answer's body, finished at the
// end. A connection that closes before any of the answer came is opened
// and the request sent once more, as the network manager does.
//
// HTTP/1.1 over TCP, or TLS for https addresses, through the application's
// proxy; one connection per request, closed at the end. Redirects are not
// followed: a 3xx answer is the answer.
class StorageReply final : public QNetworkReply {
    Q_OBJECT
public:
    // Starts at once (from the event loop): `body` is open and readable,
    // its size known; the reply takes it over.
    StorageReply(const QNetworkRequest &request, std::unique_ptr<QIODevice> body, QObject *parent = nullptr);
    ~StorageReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void connectSocket();
    void onConnected();
    void pump();
    void onBytesWritten(qint64 written);
    void onReadyRead();
    void onSocketError();
    void read(QByteArrayView bytes);
    void finishAnswer();
    void endWith(QNetworkReply::NetworkError error, const QString &text);
    void dropSocket();

    std::unique_ptr<QIODevice> m_body;
    QAbstractSocket *m_socket = nullptr;
    QByteArray m_head;
    QByteArray m_piece;
    qint64 m_total = 0;
    qint64 m_queued = 0;   // body bytes handed to the socket
    qint64 m_sent = 0;     // body bytes written
    qint64 m_headLeft = 0; // head bytes not yet written
    bool m_requestOut = false;
    bool m_sentAgain = false;
    bool m_done = false;

    StorageAnswerReader m_reader;
    QByteArray m_answer;
    qint64 m_answerRead = 0;
    qint64 m_received = 0;
};

} // namespace kestrum::upload
