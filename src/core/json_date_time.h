#pragma once

// A date and time as the service writes it: ISO 8601 text down to the
// microsecond, either a UTC instant (a "Z" or an offset was given) or a local
// wall-clock time (no zone was given). QDateTime stops at milliseconds and
// loses the difference between "given as local" and "converted to local", so
// records hold this type and convert at the edge.

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::json {

class DateTime {
public:
    // The null date-time: what a record holds for a date the service did not send.
    DateTime() = default;

    // `microsecondOfDay` is 0 .. 86'399'999'999. An invalid date gives the null value.
    static DateTime utc(QDate date, qint64 microsecondOfDay)
    {
        DateTime value = local(date, microsecondOfDay);
        value.m_utc = !value.isNull();
        return value;
    }
    static DateTime local(QDate date, qint64 microsecondOfDay)
    {
        DateTime value;
        if (!date.isValid() || microsecondOfDay < 0 || microsecondOfDay >= 86'400'000'000)
            return value;
        value.m_date = date;
        value.m_microsecondOfDay = microsecondOfDay;
        return value;
    }
    // Keeps the QDateTime's milliseconds; UTC and offset times become UTC instants,
    // every other time a local wall-clock time.
    static DateTime fromQDateTime(const QDateTime &value);

    // Reads ISO 8601: a calendar date (year of four to six digits, optionally
    // signed; hyphens optional), optionally "T" or a blank and a time (hours,
    // optional minutes, optional seconds with an optional "." or "," fraction,
    // colons optional; digits past the microsecond are dropped), optionally a
    // zone ("Z", or a sign with hours and optional minutes, a blank allowed
    // before it). A zone gives a UTC instant, no zone a local time. Components
    // out of range (month 13, 30 February, hour 24, ...) do not parse, nor
    // does a zone that moves the instant past year +999999 or -999999, so
    // that every value read can be written and read back.
    static std::optional<DateTime> parse(QStringView text);

    // "2024-03-05T07:08:09.123Z": four-digit year (a sign and six digits outside
    // 0..9999), milliseconds always, three more digits only when the
    // microseconds are not zero, "Z" for UTC, no zone for a local time. The null
    // value gives a null QString.
    QString toIsoString() const;

    bool isNull() const { return !m_date.isValid(); }
    bool isUtc() const { return m_utc; }
    QDate date() const { return m_date; }
    qint64 microsecondOfDay() const { return m_microsecondOfDay; }
    // The microseconds past the last whole millisecond (0 .. 999).
    int microsecond() const { return int(m_microsecondOfDay % 1000); }

    // The same moment as a QDateTime (UTC or local time), cut to milliseconds.
    // The null value gives an invalid QDateTime.
    QDateTime toQDateTime() const;

    bool operator==(const DateTime &) const = default;

private:
    QDate m_date;
    qint64 m_microsecondOfDay = 0;
    bool m_utc = false;
};

} // namespace kestrum::json
