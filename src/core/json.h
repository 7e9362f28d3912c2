#pragma once

// The JSON entry point of every service record. nlohmann's ordered_json keeps
// the key order of an answer, tells 12 from 12.0 and holds int64 exactly.
// The shared reading and writing rules of the records live beside this file.

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <string>

namespace kestrum::json {

using Json = nlohmann::ordered_json;

// A body that is not JSON or not of the shape a record expects.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

// Parses a body text; throws DecodeError when it is not JSON.
Json parse(const QByteArray &body);
Json parse(const QString &body);

// Compact JSON text of a value, as bytes ready for a request body.
QByteArray dump(const Json &value);

inline QString toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string toStd(const QString &text)
{
    return text.toStdString();
}

} // namespace kestrum::json
