#pragma once

// Reads a canvas's text from its pre-signed storage address: a plain GET
// without the service's headers. The address is the credential: it never
// reaches the log.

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
    explicit CanvasTextDownload(core::Clock &clock);
    ~CanvasTextDownload();

    // The body as UTF-8 text; none for an address that is not http or
    // https, on any failure, a status outside 200-299 included, or when
    // cancelled.
    QCoro::Task<std::optional<QString>> fetch(QString preSignedUrl);

private:
    core::Clock &m_clock;
    std::unique_ptr<QNetworkAccessManager> m_client;
};

} // namespace kestrum::api
