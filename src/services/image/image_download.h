#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::core {
class Clock;
}

namespace kestrum {

// The bytes of one remote picture, or why there are none.
struct ImageDownload {
    QByteArray bytes;
    // Empty on success; a short reason otherwise (never the address).
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Pictures are fetched only over http and https.
bool isRemoteImageUrl(const QUrl &url);

// Which addresses a download may ask: the first one and every one a
// redirect names (called from the thread of the download).
using ImageHopRule = std::function<bool(const QUrl &)>;

// Fetches `url` with `manager`: at most `maxBytes` (a longer answer is cut
// off and fails), following at most five redirects, each only when `allowed`
// takes its address (`url` itself too: nothing goes out otherwise). It
// fails when nothing moves for `timeoutMs` or the whole answer takes a
// second longer than that; the time comes from `clock`.
QCoro::Task<ImageDownload> downloadImage(QNetworkAccessManager &manager, QUrl url, qint64 maxBytes, int timeoutMs,
                                         core::Clock &clock, ImageHopRule allowed);

} // namespace kestrum
