#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace kestrum::upload {

// An upload that cannot go on in the state it is in: a part answer without
// an ETag, a confirmation the service refused or that was withdrawn. Its
// text form is "Bad state: " followed by the message.
class UploadStateError : public std::logic_error {
public:
    explicit UploadStateError(const QString &message)
        : std::logic_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The text a failed file reports for a failure: "Bad state: ..." for a
// state error, the people's text of a network failure (never an address),
// the message of anything else.
QString failureText(const std::exception_ptr &failure);

} // namespace kestrum::upload
