#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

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

// Fetches `url` with `manager`: at most `maxBytes` (a longer answer is cut
// off and fails), following at most five redirects that never leave https
// for http. It fails when nothing moves for `timeoutMs` or the whole answer
// takes a second longer than that; the time comes from `clock`.
QCoro::Task<ImageDownload> downloadImage(QNetworkAccessManager &manager, QUrl url, qint64 maxBytes, int timeoutMs,
                                         core::Clock &clock);

} // namespace kestrum
