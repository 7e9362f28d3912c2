#pragma once

#include <QString>

#include <stdexcept>

namespace kestrum::office {

// Why an office file could not be read. `Limit` means the file goes past one
// of the reading caps (entries, inflated bytes, nesting, nodes): the viewer
// shows that it cannot preview the file. Messages never hold an address.
class OfficeError : public std::runtime_error {
public:
    enum class Kind { Archive, Limit, Format, Encoding, Xml };

    OfficeError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString())
        , m_kind(kind)
        , m_message(message)
    {
    }

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};

} // namespace kestrum::office
