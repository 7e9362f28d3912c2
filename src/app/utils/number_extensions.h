#pragma once

#include <QString>

namespace kestrum {

// Grouped numbers in the default locale (the interface language).
struct DoubleEx {
    // Thousands grouped, always two decimals: "1,234.50".
    static QString separator(double value);
};

struct IntEx {
    // Thousands grouped, no decimals: "1,234,567".
    static QString separatorNoDigit(qint64 value);
};

} // namespace kestrum
