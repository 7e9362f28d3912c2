#pragma once

// The date range of an update-period filter ("today", "last_7_days", ...),
// in calendar days of the local time zone.

#include <QDateTime>
#include <QString>

#include <optional>

namespace kestrum {

// Start and end as local date-times with their offset from UTC
// ("2024-03-09T00:00:00+09:00").
struct DateRange {
    QString start;
    QString end;

    static DateRange fromDateTimes(const QDateTime &start, const QDateTime &end);
    bool operator==(const DateRange &) const = default;
};

namespace date_range_filters {

// The range of a period key, counted in calendar days of `now`'s time zone
// (the local zone unless `now` carries another), right across a change of
// daylight-saving time:
//   "today"         today 00:00:00 to 23:59:59;
//   "yesterday"     the calendar day before today, 00:00:00 to 23:59:59;
//   "last_7_days"   the same time of day 7 calendar days ago to the end of
//                   today (30 and 90 likewise).
// None for no period and for a key it does not know.
std::optional<DateRange> getDateRangeFromPeriod(const std::optional<QString> &period,
                                                const QDateTime &now = QDateTime::currentDateTime());

} // namespace date_range_filters

} // namespace kestrum
