#include "pages/stats_usage/stats_usage_period.h"

#include "generated/l10n.h"

#include <QLocale>

namespace kestrum::stats_usage {

namespace {

QDate dayOf(const std::optional<QString> &text)
{
    if (!text)
        return {};
    return QDate::fromString(*text, Qt::ISODate);
}

QDate mondayOf(QDate day)
{
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

PeriodRange computePeriodRange(const StatsUsagePeriod &period, QDate today)
{
    const QString &key = period.timeRange;
    const QDate monthStart(today.year(), today.month(), 1);
    if (key == u"today")
        return {today, today};
    if (key == u"yesterday")
        return {today.addDays(-1), today.addDays(-1)};
    if (key == u"this_week")
        return {mondayOf(today), today};
    if (key == u"last_week")
        return {mondayOf(today).addDays(-7), mondayOf(today).addDays(-1)};
    if (key == u"last_month")
        return {monthStart.addMonths(-1), monthStart.addDays(-1)};
    if (key == u"last_7_days")
        return {today.addDays(-6), today};
    if (key == u"last_30_days")
        return {today.addDays(-29), today};
    if (key == u"last_90_days")
        return {today.addDays(-89), today};
    if (key == u"this_year")
        return {QDate(today.year(), 1, 1), today};
    if (key == u"last_year")
        return {QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)};
    if (key == u"custom") {
        QDate first = dayOf(period.startDate);
        QDate last = dayOf(period.endDate);
        if (!first.isValid())
            first = today;
        if (!last.isValid() || last > today)
            last = today;
        if (first > last)
            first = last;
        return {first, last};
    }
    return {monthStart, today};
}

StatsUsagePeriod monthPeriod(int year, int month, QDate today)
{
    QDate first(year, month, 1);
    if (!first.isValid() || first > today)
        first = QDate(today.year(), today.month(), 1);
    QDate last = first.addMonths(1).addDays(-1);
    if (last > today)
        last = today;
    return StatsUsagePeriod::custom(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
}

QString presetLabel(const QString &key)
{
    const S &texts = S::current();
    if (key == u"this_month")
        return texts.statsUsagePeriodThisMonth();
    if (key == u"last_month")
        return texts.statsUsagePeriodLastMonth();
    if (key == u"last_90_days")
        return texts.statsUsagePeriodLast90();
    if (key == u"this_year")
        return texts.statsUsagePeriodYearToDate();
    if (key == u"last_7_days")
        return texts.statsUsagePeriodLast7();
    if (key == u"last_30_days")
        return texts.statsUsagePeriodLast30();
    return key;
}

QString periodLabel(const StatsUsagePeriod &period)
{
    static const QStringList presets{QStringLiteral("this_month"), QStringLiteral("last_month"),
                                     QStringLiteral("last_90_days"), QStringLiteral("this_year"),
                                     QStringLiteral("last_7_days"), QStringLiteral("last_30_days")};
    if (presets.contains(period.timeRange))
        return presetLabel(period.timeRange);
    if (period.timeRange == u"custom") {
        const QDate start = dayOf(period.startDate);
        if (start.isValid())
            return monthYearLabel(start);
    }
    return S::current().statsUsagePeriodThisMonth();
}

QString monthYearLabel(QDate date)
{
    return QLocale().toString(date, QStringLiteral("MMM yyyy"));
}

QString monthLabel(QDate date)
{
    return QLocale().toString(date, QStringLiteral("MMM"));
}

} // namespace kestrum::stats_usage
