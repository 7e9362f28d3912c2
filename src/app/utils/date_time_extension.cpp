#include "app/utils/date_time_extension.h"

#include <QLocale>

#include <cstdlib>

namespace kestrum {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Qt's pattern letters: "AP" is the upper-case day-period marker ("AM",
// "PM", or the locale's own such as "오후"); "hh" counts 1 to 12 because the
// pattern holds a day period, "HH" always counts 0 to 23.
QString format(const QDateTime &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    return QLocale().toString(date, pattern);
}

} // namespace

QString DateTimeExtension::toYYYY_MM_DD_HH_MM_SS_XXX(const QDateTime &date)
{
    if (!date.isValid())
        return QString();
    const QDate day = date.date();
    const QTime time = date.time();
    // The sign comes from the whole offset, so that an offset between minus
    // one hour and zero (-00:30) keeps its minus.
    const int offsetSeconds = date.offsetFromUtc();
    const int offsetMinutes = std::abs(offsetSeconds) / 60;
    const QChar sign = offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    return QString::number(day.year()) + QLatin1Char('-') + twoDigits(day.month()) + QLatin1Char('-') + twoDigits(day.day())
        + QLatin1Char('T') + twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':')
        + twoDigits(time.second()) + sign + twoDigits(offsetMinutes / 60) + QLatin1Char(':') + twoDigits(offsetMinutes % 60);
}

QString DateTimeExtension::formatyyyyMMdd(const QDateTime &date)
{
    return format(date, QStringLiteral("yyyy-MM-dd"));
}

QString DateTimeExtension::toMMMdyyyy(const QDateTime &date)
{
    return format(date, QStringLiteral("MMM d, yyyy"));
}

QString DateTimeExtension::toMMMdyyyy(const QDate &day)
{
    if (!day.isValid())
        return QString();
    return QLocale().toString(day, QStringLiteral("MMM d, yyyy"));
}

QString DateTimeExtension::toCanvasInfoDateTime(const QDateTime &date)
{
    return format(date, QStringLiteral("MMM dd, yyyy hh:mm AP"));
}

QString DateTimeExtension::toCanvasDateTimeString(const QDateTime &date)
{
    return format(date, QStringLiteral("MMM d, yyyy HH:mm AP"));
}

QString DateTimeExtension::toMMMD(const QDateTime &date)
{
    return format(date, QStringLiteral("MMM d"));
}

} // namespace kestrum
