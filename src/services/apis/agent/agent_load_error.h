#pragma once

#include <QString>

#include <stdexcept>

namespace kestrum::api {

// A failure with one fixed message, thrown where the agent screens show a
// text of their own instead of the service's error ("Failed to load
// agents"). Its text form is "Exception: " and the message.
class AgentLoadError : public std::runtime_error {
public:
    explicit AgentLoadError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }
    QString toString() const { return QStringLiteral("Exception: ") + m_message; }

private:
    QString m_message;
};

} // namespace kestrum::api
