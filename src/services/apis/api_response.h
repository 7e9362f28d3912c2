#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace kestrum::api {

// One answer of the service, whatever its status: status line, headers and
// the body as received (not parsed).
struct ApiResponse {
    int statusCode = 0; // 0: the answer carried none (counts as 200)
    QByteArray statusMessage;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The status, with a missing one read as 200.
    int status() const { return statusCode == 0 ? 200 : statusCode; }
    bool isSuccess() const { return status() <= 299; }
    // The first value of a header (names compare case-insensitively), or a
    // null array.
    QByteArray header(QByteArrayView name) const;
};

} // namespace kestrum::api
