/*
 * Reads a local file into memory and sends it with one PUT to the given address, its content type
 * chosen from the file name. The file is read and closed before the request is built, so an
 * unreadable file throws before anything is sent.
 */
#include "services/apis/upload/api_upload_pre_signed_url.h"

#include "core/ascii.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace kestrum::api {

QByteArray ApiUploadPreSignedUrl::contentTypeFor(const QString &path)
{
    // "photo.JPG" gives "jpg". Without a dot, lastIndexOf() returns -1 and the whole path is
    // compared, which normally ends in the general type below.
    const QString extension = core::asciiLower(path.mid(path.lastIndexOf(QLatin1Char('.')) + 1));
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return QByteArrayLiteral("image/jpeg");
    if (extension == QLatin1String("png"))
        return QByteArrayLiteral("image/png");
    if (extension == QLatin1String("gif"))
        return QByteArrayLiteral("image/gif");
    if (extension == QLatin1String("webp"))
        return QByteArrayLiteral("image/webp");
    return QByteArrayLiteral("application/octet-stream");
}

QCoro::Task<bool> ApiUploadPreSignedUrl::uploadFilePreSignedUrl(QString localPath, QString preSignedUrl)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read %1: %2")
                                     .arg(QFileInfo(localPath).fileName(), file.errorString())
                                     .toStdString());
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray contentType = contentTypeFor(localPath);
    // send(), not wrapE(): a 401 of the storage is no word about the sign-in.
    auto sending = send(ApiRequest::put(std::move(preSignedUrl)).headers(ApiHeaders::none()).rawBody(bytes, contentType));
    const ApiResponse response = co_await std::move(sending);
    // A refusal by the storage is returned, not thrown: 204 gives true, 403 gives false, so
    // callers must check the result.
    co_return response.status() >= 200 && response.status() <= 299;
}

} // namespace kestrum::api
