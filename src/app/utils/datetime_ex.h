#pragma once

#include <QDateTime>
#include <QString>

namespace kestrum {

namespace core {
class Clock;
}

// Conversions to the application's time-zone location, which is UTC, and
// the "Today" / "Yesterday" section headings of date-grouped lists.
struct DatetimeEX {
    // The same instant in the application's location (UTC).
    static QDateTime convertDateTime(const QDateTime &date);

    // "Today" when `date` falls on the current UTC day, "Yesterday" on the
    // UTC day of 24 hours ago, otherwise its calendar day as "Jan 5, 2026".
    // The date's own calendar fields are compared as they are. The two
    // headings are the same English words in every interface language.
    static QString showTimeSection(const QDateTime &date, const QDateTime &now);
    static QString showTimeSection(const QDateTime &date, const core::Clock &clock);
};

} // namespace kestrum
