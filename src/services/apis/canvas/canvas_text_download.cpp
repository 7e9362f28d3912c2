/*
 * Fetches a text with one GET and counts its bytes as they arrive, so that a body over the
 * caller's limit is dropped. Two handlers on the reply share the body and two flags with the
 * waiting coroutine: one judges the head, the other collects pieces. After the reply ends, fetch()
 * drains what is left and turns flags, end and status into one result.
 */
#include "services/apis/canvas/canvas_text_download.h"

#include "core/logging.h"
#include "core/watched_reply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace kestrum::api {

namespace {
constexpr std::chrono::milliseconds kLimit{30000};
// The network reads no more than this ahead of the text's count.
constexpr qint64 kPieceBytes = 256 * 1024;
}

CanvasTextDownload::CanvasTextDownload(core::Clock &clock)
    : m_clock(clock)
    , m_client(std::make_unique<QNetworkAccessManager>())
{
}

CanvasTextDownload::~CanvasTextDownload() = default;

QCoro::Task<CanvasTextDownload::Fetched> CanvasTextDownload::fetch(QString preSignedUrl, qint64 maxBytes)
{
    // Only a web address: the service's answer names no local file.
    const QUrl address(preSignedUrl);
    if (address.scheme() != u"http" && address.scheme() != u"https")
        co_return Fetched{};
    const QNetworkRequest request = core::storageRequest(address);
    core::WatchedReply watched(m_client->get(request), core::ReplyLimits::all(kLimit), m_clock);
    QNetworkReply *reply = watched.reply();
    core::limitReadAhead(reply, kPieceBytes);
    QByteArray body;
    bool tooLarge = false;
    bool refused = false;
    // A refusal's body is no part of the text: it is not kept, nor counted.
    // Its reply is stopped a turn later: stopped inside this signal, it
    // would report its end twice.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        if (watched.end() != core::WatchedReply::End::Open)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool declared = false;
        // Without a usable length `declared` stays false, and the count in take() alone keeps the
        // limit.
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
        if (status >= 400) {
            refused = true;
            QMetaObject::invokeMethod(reply, [stop = watched.canceller()] { stop.cancel(); }, Qt::QueuedConnection);
        } else if (declared && length > maxBytes) {
            tooLarge = true;
            watched.cancel();
        }
    });
    // Runs on arriving bytes and once more after the end.
    const auto take = [&] {
        if (refused) {
            reply->skip(reply->bytesAvailable());
            return;
        }
        while (!tooLarge && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(kPieceBytes);
            // Checked before appending, so the body never outgrows the limit. With a limit of
            // 307200, a first piece of 262144 fits and a second of 45056 fills it exactly; one
            // byte more drops everything.
            if (body.size() + piece.size() > maxBytes) {
                tooLarge = true;
                watched.cancel();
                body.clear();
                return;
            }
            body += piece;
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    co_await watched.finished();
    if (watched.reply() && watched.end() == core::WatchedReply::End::Finished)
        take();
    // Comes before the check of the end, because stopping an oversized reply would otherwise read
    // as a plain failure.
    if (tooLarge) {
        qCDebug(lcNet) << "canvas text download stopped: more than" << maxBytes << "bytes";
        co_return Fetched{std::nullopt, true};
    }
    if (watched.end() != core::WatchedReply::End::Finished || !watched.reply())
        co_return Fetched{};
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (refused || !status.isValid() || status.toInt() < 200 || status.toInt() > 299) {
        qCDebug(lcNet) << "canvas text download failed, status" << status.toInt();
        co_return Fetched{};
    }
    // An empty body gives an empty text, not none.
    co_return Fetched{QString::fromUtf8(body), false};
}

} // namespace kestrum::api
