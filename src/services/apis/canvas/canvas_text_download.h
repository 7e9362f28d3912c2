#pragma once

// Reads a canvas's text from its pre-signed storage address: a plain GET
// without the service's headers. The address is the credential: it never
// reaches the log. A text larger than allowed is refused as soon as that is
// known (its declared length, or the bytes come in past the limit): the
// network reads no more than a piece ahead of the count.

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace kestrum::core {
class Clock;
}

namespace kestrum::api {

class CanvasTextDownload {
public:
    struct Fetched {
        // The body as UTF-8 text; none for an address that is not http or
        // https, on any failure, a status outside 200-299 included, when
        // cancelled, or when too large.
        std::optional<QString> text;
        // The text is larger than `maxBytes`.
        bool tooLarge = false;
    };

    explicit CanvasTextDownload(core::Clock &clock);
    ~CanvasTextDownload();

    QCoro::Task<Fetched> fetch(QString preSignedUrl, qint64 maxBytes);

private:
    core::Clock &m_clock;
    std::unique_ptr<QNetworkAccessManager> m_client;
};

} // namespace kestrum::api
