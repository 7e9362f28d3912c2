#include "services/apis/canvas/canvas_text_download.h"

#include "core/logging.h"
#include "core/watched_reply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kestrum::api {

namespace {
constexpr std::chrono::milliseconds kLimit{30000};
}

CanvasTextDownload::CanvasTextDownload(core::Clock &clock)
    : m_clock(clock)
    , m_client(std::make_unique<QNetworkAccessManager>())
{
}

CanvasTextDownload::~CanvasTextDownload() = default;

QCoro::Task<std::optional<QString>> CanvasTextDownload::fetch(QString preSignedUrl)
{
    // Only a web address: the service's answer names no local file.
    const QUrl address(preSignedUrl);
    if (address.scheme() != u"http" && address.scheme() != u"https")
        co_return std::nullopt;
    QNetworkRequest request{address};
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    core::WatchedReply watched(m_client->get(request), core::ReplyLimits::all(kLimit), m_clock);
    co_await watched.finished();
    if (watched.end() != core::WatchedReply::End::Finished)
        co_return std::nullopt;
    QNetworkReply *reply = watched.reply();
    const QVariant status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    if (!status.isValid() || status.toInt() < 200 || status.toInt() > 299) {
        qCDebug(lcNet) << "canvas text download failed, status" << status.toInt();
        co_return std::nullopt;
    }
    co_return QString::fromUtf8(reply->readAll());
}

} // namespace kestrum::api
