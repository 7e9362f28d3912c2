#pragma once

#include "core/json.h"

#include <optional>

namespace kestrum {

// Tolerant reading of numbers from service JSON, which sends some amounts
// as numbers and some as texts. A JSON number of any kind gives its value; a
// text holding a decimal number (optional sign, digits, optional fraction
// and exponent, surrounding white space ignored) gives that number; anything
// else (absent, null, other text, booleans, arrays, objects) gives no value.
std::optional<double> parseFlexibleDoubleOrNull(const json::Json &value);

// As above, with 0 where there is no number.
double parseFlexibleDouble(const json::Json &value);

} // namespace kestrum
