#include "services/image/image_download.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace kestrum {

bool isRemoteImageUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QCoro::Task<ImageDownload> downloadImage(QNetworkAccessManager &manager, QUrl url, qint64 maxBytes, int timeoutMs)
{
    if (!isRemoteImageUrl(url))
        co_return ImageDownload{{}, QStringLiteral("not an http or https address")};
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes) {
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    QPointer<QNetworkReply> guard(reply);
    co_await qCoro(reply).waitForFinished(std::chrono::milliseconds(timeoutMs + 1000));
    if (!guard)
        co_return ImageDownload{{}, QStringLiteral("the request went away")};
    ImageDownload result;
    if (reply->property("tooLarge").toBool())
        result.error = QStringLiteral("the picture is too large");
    else if (!reply->isFinished())
        result.error = QStringLiteral("the picture did not arrive in time");
    else if (reply->error() != QNetworkReply::NoError)
        result.error = QStringLiteral("the picture could not be fetched (network error %1)").arg(int(reply->error()));
    else if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
             status < 200 || status >= 300)
        result.error = QStringLiteral("the picture could not be fetched (status %1)").arg(status);
    else
        result.bytes = reply->readAll();
    if (!reply->isFinished())
        reply->abort();
    reply->deleteLater();
    co_return result;
}

} // namespace kestrum
