#include "upload/part_uploader.h"

#include "upload/upload_state_error.h"

#include <QIODevice>

namespace kestrum::upload {

QString missingEtagMessage()
{
    return QStringLiteral("S3 returned no ETag header. Check that the URL is for UploadPart, not PutObject, "
                          "and that the network proxy isn't stripping headers.");
}

QCoro::Task<void> putObjectToS3(std::unique_ptr<QIODevice> body, api::CancelToken token, QString mimeType,
                                UploadStorageClient::SendProgress progress, UploadStorageClient &storage,
                                QUrl url)
{
    const QByteArray contentType = mimeType.isEmpty() ? QByteArrayLiteral("application/octet-stream")
                                                      : mimeType.toUtf8();
    auto transfer = storage.put(std::move(url), std::move(body), contentType, std::move(token), std::move(progress));
    co_await std::move(transfer);
}

QCoro::Task<QString> putPartToS3(std::unique_ptr<QIODevice> body, api::CancelToken token,
                                 UploadStorageClient::SendProgress progress, UploadStorageClient &storage,
                                 QUrl url)
{
    auto transfer = storage.put(std::move(url), std::move(body), QByteArray(), std::move(token), std::move(progress));
    const StorageAnswer answer = co_await std::move(transfer);
    if (!answer.hasHeader("ETag"))
        throw UploadStateError(missingEtagMessage());
    co_return QString::fromLatin1(answer.header("ETag"));
}

} // namespace kestrum::upload
