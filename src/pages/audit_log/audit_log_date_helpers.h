#pragma once

// Date texts and day arithmetic of the audit log's screens: an entry's time
// and relative day, a chosen range on a date button, and the presets and
// months of the date-range pickers. Days are read in the zone of the
// date-times given (the local zone in the product).

#include "pages/audit_log/date_range_utils.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kestrum::AuditLogDateHelpers {

// The entry's time in the zone of `zone` as "hh:mm AM"; "" for no text or
// one that does not parse.
QString formatTimeWithAmPm(const std::optional<QString> &isoText, const QDateTime &zone = QDateTime::currentDateTime());
// "Today", "Yesterday", "N days ago" by calendar days between the entry's
// day and `now`'s day; "N/A" for no text or one that does not parse.
QString relativeDate(const std::optional<QString> &isoText, const QDateTime &now = QDateTime::currentDateTime());
// "03/05 - 10/05/2025": start's day and month, end's day, month and year.
QString formatCalendarButtonDate(const DateTimeRange &range);

// The handheld picker's presets: "today", "yesterday", "last7", "last30".
// Their range, from a midnight to 23:59:59; an unknown id is "today".
DateTimeRange selectPreset(const QString &id, const QDateTime &now = QDateTime::currentDateTime());
// The preset whose days the two ends fall on, or none.
std::optional<QString> matchPreset(const QDateTime &start, const QDateTime &end,
                                   const QDateTime &now = QDateTime::currentDateTime());

bool isSameDay(const QDateTime &a, const QDateTime &b);
// Whether `day`'s calendar day lies within the days of `start` and `end`,
// both included; false without both ends.
bool isInRange(const QDateTime &day, const std::optional<QDateTime> &start, const std::optional<QDateTime> &end);
// The first day of the month after, or before, `day`'s month.
QDateTime getNextMonth(const QDateTime &day);
QDateTime getPrevMonth(const QDateTime &day);

} // namespace kestrum::AuditLogDateHelpers
