#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The states a text field is shown in, set by the screen that owns it.
namespace TextFieldStates {
Q_NAMESPACE

enum class Value { Normal, Focused, Error, Disabled };
Q_ENUM_NS(Value)
} // namespace TextFieldStates

using TextFieldState = TextFieldStates::Value;

} // namespace kestrum
