#pragma once

#include "core/json_fwd.h"
#include "core/shown_failure.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace kestrum::api {

// The error an API method throws when the service answers with a status
// above 299. `statusCode` and `message` are read from the answer body, not
// from the status line: a body without "statusCode" gives no status code
// even when the answer was, say, a 500. `httpStatus` is the status line's
// code (never written to JSON).
class CommonErrorResponse : public std::exception, public core::ShownFailure {
public:
    CommonErrorResponse() = default;
    CommonErrorResponse(std::optional<qint64> statusCode, std::optional<QString> message, int httpStatus = 0);

    std::optional<qint64> statusCode;
    std::optional<QString> message;
    int httpStatus = 0;

    // Reads "statusCode" (an integer) and "message" (a text) of an object;
    // a value of another type fails with json::DecodeError.
    static CommonErrorResponse fromJson(const json::Json &object);
    // Both keys, null values included.
    json::Json toJson() const;
    // "CommonErrorResponse{statusCode: 404, message: Not found}", "null" for
    // a missing value.
    QString toString() const;

    // The message, or the empty text without one.
    QString messageText() const { return message.value_or(QString()); }

    const char *what() const noexcept override;
    // The service's message; without one the diagnostic text.
    QString shownText() const override;

    bool operator==(const CommonErrorResponse &other) const
    {
        return statusCode == other.statusCode && message == other.message;
    }

private:
    mutable std::string m_what;
};

// Decodes an answer body: JSON whose top level is an object. A body that is
// not JSON, or JSON of another kind, fails with json::DecodeError.
CommonErrorResponse commonErrorResponseFromJson(const json::BodyText &body);

} // namespace kestrum::api
