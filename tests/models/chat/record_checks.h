#pragma once

// Shared by the chat and agent record tests: what a decode gives, and the
// stand-in's committed fixtures as real answer texts.

#include "core/json.h"

#include <QByteArray>
#include <QString>

#include <utility>

namespace kestrum::testing {

// A decode error's message up to the kind that was found (", found text"),
// which the tables leave out.
inline QString decodeMessage(const json::DecodeError &error)
{
    const QString message = QString::fromUtf8(error.what());
    const qsizetype found = message.indexOf(QLatin1String(", found "));
    return found < 0 ? message : message.left(found);
}

// The compact JSON text a decoded record writes back, or "!" and the start of
// the error message when the decode fails.
template <class Decode>
QString decodeOutcome(Decode &&decode)
{
    try {
        return QString::fromUtf8(json::dump(std::forward<Decode>(decode)().toJson()));
    } catch (const json::DecodeError &error) {
        return QLatin1Char('!') + decodeMessage(error);
    }
}

// The message of the DecodeError that `decode` throws, or a null text.
template <class Decode>
QString decodeFailure(Decode &&decode)
{
    try {
        std::forward<Decode>(decode)();
    } catch (const json::DecodeError &error) {
        return decodeMessage(error);
    }
    return QString();
}

inline QString jsonText(const json::Json &value)
{
    return QString::fromUtf8(json::dump(value));
}

// The parsed fixture document `name` of the stand-in ("chat", "agent").
json::Json standinDocument(const QString &name);

// `value` as an answer body.
inline QByteArray bodyOf(const json::Json &value)
{
    return json::dump(value);
}

} // namespace kestrum::testing
