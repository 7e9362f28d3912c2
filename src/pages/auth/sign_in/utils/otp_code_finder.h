#pragma once

#include <QString>

namespace kestrum {

// Finds a sign-in code in a text someone copied: the text itself when it
// is exactly four, six or eight digits; otherwise six digits after "code",
// "verification" or "otp" (any letter case, colons and white space between);
// otherwise the last six digits of the last run of six or more digits, or
// the first six of the first such run. Only ASCII digits count; every
// Unicode space counts as a blank.
class OtpCodeFinder {
public:
    // The code, or "" when the text holds none.
    static QString extract(const QString &text);
    static bool holdsCode(const QString &text) { return !extract(text).isEmpty(); }
};

} // namespace kestrum
