#pragma once

// Small checks shared by the record tests.

#include "core/json.h"

#include <QString>

#include <utility>

namespace kestrum::testing {

// The message of the DecodeError that `decode` throws ("data[1].user:
// expected object, found text"), or a null text when it decodes.
template <class Decode>
QString decodeFailure(Decode &&decode)
{
    try {
        std::forward<Decode>(decode)();
    } catch (const json::DecodeError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Compact JSON text of a written record.
inline QString jsonText(const json::Json &value)
{
    return QString::fromUtf8(json::dump(value));
}

} // namespace kestrum::testing
