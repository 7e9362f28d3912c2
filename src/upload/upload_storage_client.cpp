#include "upload/upload_storage_client.h"

#include "core/watched_reply.h"
#include "services/apis/api.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "upload/upload_log.h"

#include <QIODevice>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
    QNetworkReply *started = lane.manager.put(request, body.get());
    body.release()->setParent(started);
    // Nothing may stand still for the limit: connecting, sending or waiting
    // for the answer.
    core::WatchedReply watched(started, core::ReplyLimits::all(m_timeout));
    if (progress) {
        QObject::connect(started, &QNetworkReply::uploadProgress, started, [progress](qint64 sent, qint64 total) {
            if (total > 0)
                progress(sent, total);
        });
    }
    const api::CancelToken::Subscription cancelled =
        token.onCancel([canceller = watched.canceller()] { canceller.cancel(); });

    co_await watched.finished();

    QNetworkReply *reply = watched.reply();
    if (!reply) // the client went away
        throw api::RequestCancelled();
    --lane.running;

    if (watched.end() == core::WatchedReply::End::Cancelled)
        throw api::RequestCancelled();
    if (watched.end() == core::WatchedReply::End::TimedOut)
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
