#include "pages/knowledge/date_range_filters.h"

#include "app/utils/date_time_extension.h"

#include <QTimeZone>

namespace kestrum {

namespace {

// A wall-clock time of `day` in the time zone of `like`.
QDateTime atTimeInZoneOf(const QDateTime &like, QDate day, QTime time)
{
    if (like.timeSpec() == Qt::TimeZone)
        return QDateTime(day, time, like.timeZone());
    if (like.timeSpec() == Qt::LocalTime)
        return QDateTime(day, time, Qt::LocalTime);
    return QDateTime(day, time, like.timeSpec(), like.offsetFromUtc());
}

} // namespace

DateRange DateRange::fromDateTimes(const QDateTime &start, const QDateTime &end)
{
    return {DateTimeExtension::toYYYY_MM_DD_HH_MM_SS_XXX(start), DateTimeExtension::toYYYY_MM_DD_HH_MM_SS_XXX(end)};
}

namespace date_range_filters {

std::optional<DateRange> getDateRangeFromPeriod(const std::optional<QString> &period, const QDateTime &now)
{
    if (!period)
        return std::nullopt;
    const QDate today = now.date();
    const QDateTime endOfToday = atTimeInZoneOf(now, today, QTime(23, 59, 59));
    const auto startOf = [&](QDate day) { return atTimeInZoneOf(now, day, QTime(0, 0)); };
    // Calendar days back at the same time of day, whatever the length of the
    // days between (23 or 25 hours across a daylight-saving change).
    const auto daysBack = [&](int days) { return atTimeInZoneOf(now, today.addDays(-days), now.time()); };
    if (*period == u"today")
        return DateRange::fromDateTimes(startOf(today), endOfToday);
    if (*period == u"yesterday") {
        const QDate yesterday = today.addDays(-1);
        return DateRange::fromDateTimes(startOf(yesterday), atTimeInZoneOf(now, yesterday, QTime(23, 59, 59)));
    }
    if (*period == u"last_7_days")
        return DateRange::fromDateTimes(daysBack(7), endOfToday);
    if (*period == u"last_30_days")
        return DateRange::fromDateTimes(daysBack(30), endOfToday);
    if (*period == u"last_90_days")
        return DateRange::fromDateTimes(daysBack(90), endOfToday);
    return std::nullopt;
}

} // namespace date_range_filters

} // namespace kestrum
