#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <stdexcept>

namespace kestrum::standin {

using Json = nlohmann::ordered_json;

// Thrown by a handler (or by Request::json()) for a request it cannot
// take; the server answers 400 with the message.
class BadRequest : public std::runtime_error {
public:
    explicit BadRequest(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

// One HTTP request as the stand-in received it.
struct Request {
    QByteArray method;   // as sent, e.g. "GET"
    QByteArray version;  // "HTTP/1.1" or "HTTP/1.0"
    QByteArray target;   // the request target as sent: path and query
    QByteArray rawPath;  // the path as sent, still percent-encoded
    QString path;        // the path, percent-decoded
    QUrlQuery query;     // repeated keys are kept, bare keys have an empty value
    QHash<QString, QString> params;        // path parameters of the matched route, decoded
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent
    QByteArray body;     // the body, de-chunked when sent chunked
    int connection = 0;  // serial number of the TCP connection it came on
    int indexOnConnection = 0; // 0 for the first request on its connection

    // The first value of a header (names compare case-insensitively), or a
    // null array.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
    // Every value of a header.
    QList<QByteArray> headerValues(QByteArrayView name) const;

    // A decoded path parameter or query value ("" when absent).
    QString param(const QString &name) const { return params.value(name); }
    QString queryValue(const QString &key) const;
    QStringList queryValues(const QString &key) const;

    // The body as JSON; throws BadRequest when it is not JSON.
    Json json() const;
};

} // namespace kestrum::standin
