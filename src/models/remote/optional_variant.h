#pragma once

#include <QVariant>

#include <optional>

namespace kestrum::models {

// An optional record value for QML: the value, or undefined when there is none.
template <class T>
QVariant optionalVariant(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace kestrum::models
