#include "upload/upload_storage_client.h"

#include "services/apis/api.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "upload/upload_log.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <coroutine>

namespace kestrum::upload {

namespace {
// Qt keeps this many connections to one host per manager.
constexpr int kRequestsPerManager = 6;

QString errorName(QNetworkReply::NetworkError error)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(int(error));
    return name ? QString::fromLatin1(name) : QString::number(int(error));
}
} // namespace

QByteArray StorageAnswer::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool StorageAnswer::hasHeader(QByteArrayView name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

struct UploadStorageClient::Lane {
    QNetworkAccessManager manager;
    int running = 0;
};

// One running PUT. Its coroutine is resumed from the event loop, never from
// inside a signal of the reply.
struct UploadStorageClient::Transfer {
    enum class End { Open, Answered, Cancelled, TimedOut };
    QPointer<QNetworkReply> reply;
    End end = End::Open;
    bool done = false;
    std::coroutine_handle<> waiter;

    static void complete(const std::shared_ptr<Transfer> &self)
    {
        if (self->done)
            return;
        self->done = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (auto waiter = std::exchange(self->waiter, {}))
                    waiter.resume();
            },
            Qt::QueuedConnection);
    }
    void abortAs(End how)
    {
        if (done || end != End::Open)
            return;
        end = how;
        if (reply)
            reply->abort();
    }
    struct Awaiter {
        Transfer *transfer;
        bool await_ready() const noexcept { return transfer->done && !transfer->waiter; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { transfer->waiter = handle; }
        void await_resume() const noexcept {}
    };
};

UploadStorageClient::UploadStorageClient(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
}

UploadStorageClient::~UploadStorageClient()
{
    // Transfers still running end as cancelled; their coroutines resume
    // later and touch nothing of this object.
    for (const auto &lane : m_lanes) {
        for (QNetworkReply *reply : lane->manager.findChildren<QNetworkReply *>())
            reply->abort();
    }
}

int UploadStorageClient::running() const
{
    int count = 0;
    for (const auto &lane : m_lanes)
        count += lane->running;
    return count;
}

UploadStorageClient::Lane &UploadStorageClient::pickLane()
{
    Lane *best = nullptr;
    for (const auto &lane : m_lanes) {
        if (!best || lane->running < best->running)
            best = lane.get();
    }
    if (best && best->running < kRequestsPerManager)
        return *best;
    auto lane = std::make_unique<Lane>();
    lane->manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    lane->manager.setCookieJar(nullptr);
    m_lanes.push_back(std::move(lane));
    return *m_lanes.back();
}

QCoro::Task<StorageAnswer> UploadStorageClient::put(QUrl url, std::unique_ptr<QIODevice> body,
                                                    QByteArray contentType, api::CancelToken token,
                                                    SendProgress progress)
{
    if (token.isCancelled())
        throw api::RequestCancelled();

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    // Qt puts a form content type on a body without one (and counts an empty
    // value as none); a lone blank goes out as an empty value, since the
    // blanks around a header value are not part of it.
    request.setRawHeader(QByteArrayLiteral("Content-Type"), contentType.isEmpty() ? QByteArray(" ") : contentType);

    Lane &lane = pickLane();
    ++lane.running;
    auto transfer = std::make_shared<Transfer>();
    QNetworkReply *reply = lane.manager.put(request, body.get());
    body.release()->setParent(reply);
    transfer->reply = reply;

    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    const auto restartTimer = [timer, limit = m_timeout] { timer->start(limit); };
    std::weak_ptr<Transfer> weak = transfer;
    QObject::connect(timer, &QTimer::timeout, reply, [weak] {
        if (auto self = weak.lock())
            self->abortAs(Transfer::End::TimedOut);
    });
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                     [restartTimer, progress](qint64 sent, qint64 total) {
                         restartTimer();
                         if (progress && total > 0)
                             progress(sent, total);
                     });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, restartTimer);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, restartTimer);
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak, timer] {
        timer->stop();
        if (auto self = weak.lock()) {
            if (self->end == Transfer::End::Open)
                self->end = Transfer::End::Answered;
            Transfer::complete(self);
        }
    });
    restartTimer();

    api::CancelToken::Subscription cancelled = token.onCancel([weak] {
        if (auto self = weak.lock())
            self->abortAs(Transfer::End::Cancelled);
    });

    co_await Transfer::Awaiter{transfer.get()};
    cancelled.reset();

    if (!transfer->reply) // the client went away
        throw api::RequestCancelled();
    reply->deleteLater();
    --lane.running;

    if (transfer->end == Transfer::End::Cancelled)
        throw api::RequestCancelled();
    if (transfer->end == Transfer::End::TimedOut)
        throw api::NetworkFailure(api::NetworkFailure::Kind::SendTimeout);

    // Any answer with a status is an answer (Qt reports some error statuses,
    // 400 among them, as protocol errors); without one the transport failed.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (!status.isValid() && error != QNetworkReply::NoError) {
        qCWarning(lcUpload) << "storage transfer failed:" << errorName(error);
        throw api::Api::transportFailure(error);
    }
    const int code = status.isValid() ? status.toInt() : 0;
    if (code < 200 || code > 299)
        throw api::NetworkFailure::badResponse(code, reply->readAll());
    co_return StorageAnswer{code, reply->rawHeaderPairs()};
}

} // namespace kestrum::upload
