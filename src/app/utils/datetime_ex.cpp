/*
 * Turns a date into a section heading by comparing its calendar day with the current UTC day.
 */
#include "app/utils/datetime_ex.h"

#include "app/utils/date_time_extension.h"
#include "core/clock.h"

namespace kestrum {

QDateTime DatetimeEX::convertDateTime(const QDateTime &date)
{
    return date.toUTC();
}

QString DatetimeEX::showTimeSection(const QDateTime &date, const QDateTime &now)
{
    if (!date.isValid())
        return QString();
    // A now of 2026-01-15T03:00+09:00 is 18:00 UTC on the 14th, so the 14th gives "Today" and the
    // 13th "Yesterday".
    const QDateTime current = convertDateTime(now);
    const QDate day = date.date();
    if (day == current.date())
        return QStringLiteral("Today");
    if (day == current.addSecs(-86400).date())
        return QStringLiteral("Yesterday");
    return DateTimeExtension::toMMMdyyyy(day);
}

QString DatetimeEX::showTimeSection(const QDateTime &date, const core::Clock &clock)
{
    return showTimeSection(date, clock.now());
}

} // namespace kestrum
