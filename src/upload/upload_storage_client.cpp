#include "upload/upload_storage_client.h"

#include "core/watched_reply.h"
#include "services/apis/api.h"
#include "services/apis/network_failure.h"
#include "services/apis/request_cancelled.h"
#include "upload/storage_reply.h"
#include "upload/upload_log.h"

#include <QIODevice>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kestrum::upload {

namespace {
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

UploadStorageClient::UploadStorageClient(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
    , m_transfers(std::make_unique<QObject>())
{
}

UploadStorageClient::~UploadStorageClient()
{
    // Transfers still running end as cancelled; their coroutines resume
    // later and touch nothing of this object.
    for (StorageReply *reply : m_transfers->findChildren<StorageReply *>(Qt::FindDirectChildrenOnly))
        reply->abort();
}

int UploadStorageClient::running() const
{
    return m_running;
}

QCoro::Task<StorageAnswer> UploadStorageClient::put(QUrl url, std::unique_ptr<QIODevice> body,
                                                    QByteArray contentType, api::CancelToken token,
                                                    SendProgress progress)
{
    if (token.isCancelled())
        throw api::RequestCancelled();

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    // An empty content type goes out as a lone blank, which the other side
    // reads as an empty value (the blanks around a header value are not
    // part of it).
    request.setRawHeader(QByteArrayLiteral("Content-Type"), contentType.isEmpty() ? QByteArray(" ") : contentType);

    ++m_running;
    QNetworkReply *started = new StorageReply(request, std::move(body), m_transfers.get());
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
    --m_running;

    if (watched.end() == core::WatchedReply::End::Cancelled)
        throw api::RequestCancelled();
    if (watched.end() == core::WatchedReply::End::TimedOut)
        throw api::NetworkFailure(api::NetworkFailure::Kind::SendTimeout);

    // Any answer with a status is an answer; without one the transport
    // failed.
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
