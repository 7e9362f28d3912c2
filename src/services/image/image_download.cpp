/*
 * Fetches one remote picture as a coroutine in which a broken limit leaves a mark before it ends
 * the request: a property on the reply, or the local overdue flag. The address is checked before a
 * request exists and again at each redirect. Once the wait is over, the marks, the watch's own
 * end, the network error and the HTTP status are turned into one reason, and the bytes are handed
 * over only when none of them applies.
 */
#include "services/image/image_download.h"

#include "core/clock.h"
#include "core/watched_reply.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace kestrum {

bool isRemoteImageUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QCoro::Task<ImageDownload> downloadImage(QNetworkAccessManager &manager, QUrl url, qint64 maxBytes, int timeoutMs,
                                         core::Clock &clock, ImageHopRule allowed)
{
    if (!isRemoteImageUrl(url))
        co_return ImageDownload{{}, QStringLiteral("not an http or https address")};
    // An empty rule refuses every address; calling an empty std::function would throw.
    if (!allowed || !allowed(url))
        co_return ImageDownload{{}, QStringLiteral("this picture is not loaded from its address")};
    QNetworkRequest request(url);
    // Every hop is asked the same as the first one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    const std::chrono::milliseconds quiet(timeoutMs);
    core::WatchedReply watched(manager.get(request), core::ReplyLimits::all(quiet), clock);
    QNetworkReply *reply = watched.reply();
    // Under the user-verified policy Qt holds a redirect back until redirectAllowed() is emitted.
    // The handler keeps its own copy of the rule.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, allowed](const QUrl &target) {
        if (isRemoteImageUrl(target) && allowed(target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        // The mark goes before abort(), which can finish the reply at once and by itself leaves
        // only a cancelled operation.
        reply->setProperty("redirectRefused", true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, so the received count has to catch that
        // case. With a cap of 1000, an announced 5000 ends the request at the first progress
        // signal, while exactly 1000 passes.
        if (received > maxBytes || total > maxBytes) {
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    // A picture that keeps trickling in still ends a second after the limit.
    bool overdue = false;
    const std::unique_ptr<core::ClockTimer> deadline = clock.createTimer();
    deadline->setSingleShot(true);
    QObject::connect(deadline.get(), &core::ClockTimer::timeout, deadline.get(),
                     [&overdue, canceller = watched.canceller()] {
                         overdue = true;
                         canceller.cancel();
                     });
    deadline->start(timeoutMs + 1000);
    co_await watched.finished();
    deadline->stop();
    // The reply may have gone during the wait, so it is asked for again and tested for null before
    // its properties are read.
    reply = watched.reply();
    // The marks are tested before reply->error(), because an aborted reply carries a network error
    // too and would hide the real reason. A reply without a status reads as 0 and fails the 2xx
    // test.
    ImageDownload result;
    if (!reply)
        result.error = QStringLiteral("the request went away");
    else if (reply->property("tooLarge").toBool())
        result.error = QStringLiteral("the picture is too large");
    else if (reply->property("redirectRefused").toBool())
        result.error = QStringLiteral("the picture was moved to an address it is not loaded from");
    else if (overdue || watched.end() == core::WatchedReply::End::TimedOut)
        result.error = QStringLiteral("the picture did not arrive in time");
    else if (watched.end() == core::WatchedReply::End::Cancelled)
        result.error = QStringLiteral("the request went away");
    else if (reply->error() != QNetworkReply::NoError)
        result.error = QStringLiteral("the picture could not be fetched (network error %1)").arg(int(reply->error()));
    else if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
             status < 200 || status >= 300)
        result.error = QStringLiteral("the picture could not be fetched (status %1)").arg(status);
    else
        result.bytes = reply->readAll();
    co_return result; // the watch lets the reply go
}

} // namespace kestrum
