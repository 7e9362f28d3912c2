#pragma once

// A small HTTP client for the stand-in's own tests: one request through a
// QNetworkAccessManager, awaited with QCoro, with everything of the answer.

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTest>

#include <functional>

#include <memory>

namespace kestrum::testing {

struct HttpResult {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;
    qint64 elapsedMs = 0;

    QByteArray header(QByteArrayView name) const
    {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
    bool hasHeader(QByteArrayView name) const
    {
        for (const auto &entry : headers) {
            if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
};

inline QCoro::Task<HttpResult> exchange(QNetworkAccessManager *manager, QNetworkRequest request, QByteArray verb,
                                        QByteArray body)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QNetworkReply> reply(body.isNull() ? manager->sendCustomRequest(request, verb)
                                                       : manager->sendCustomRequest(request, verb, body));
    co_await reply.get();
    HttpResult result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    result.body = reply->readAll();
    result.headers = reply->rawHeaderPairs();
    result.elapsedMs = timer.elapsed();
    co_return result;
}

// Runs one request to its end (the event loop turns meanwhile, so the
// in-process stand-in answers).
inline HttpResult send(QNetworkAccessManager &manager, QNetworkRequest request, QByteArray verb = "GET",
                       QByteArray body = {})
{
    return QCoro::waitFor(exchange(&manager, std::move(request), std::move(verb), std::move(body)));
}

// Reads raw bytes from `socket` until `done` says they are complete, the
// connection closes, or five seconds pass. The event loop turns meanwhile
// (a blocking wait would stop the in-process stand-in too).
inline QByteArray readFromSocket(QTcpSocket &socket, const std::function<bool(const QByteArray &)> &done)
{
    QByteArray bytes;
    (void)QTest::qWaitFor(
        [&] {
            bytes += socket.readAll();
            return done(bytes) || socket.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    return bytes + socket.readAll();
}

} // namespace kestrum::testing
