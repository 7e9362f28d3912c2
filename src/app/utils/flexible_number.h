#pragma once

// Tolerant reading of numbers from service JSON, which sends some amounts
// as numbers and some as texts. The one rule lives with the record kinds
// (core/json_kinds.h): a JSON number of any kind gives its value; a text
// holding a decimal number (optional sign, digits, optional fraction and
// exponent, surrounding white space ignored) gives that number, 0 when it is
// below the smallest double; anything else (absent, null, other text,
// booleans, arrays, objects, a text beyond the largest double) gives no
// value, or 0 from parseFlexibleDouble.

#include "core/json_kinds.h"

namespace kestrum {

using json::parseFlexibleDouble;
using json::parseFlexibleDoubleOrNull;

} // namespace kestrum
