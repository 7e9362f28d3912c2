/*
 * Writes elapsed times and playback lengths as text, using whole-number division from the smallest
 * unit up. The Clock overload only reads the current time and hands over to the QDateTime one, so
 * both follow the same thresholds.
 */
#include "app/utils/time_format.h"

#include "core/clock.h"

namespace kestrum {

namespace {

QString count(qint64 n, const char *one, const char *many)
{
    if (n == 1)
        return QString::fromLatin1(one);
    // `many` must start with a space, as it is joined directly to the number.
    return QString::number(n) + QString::fromLatin1(many);
}

QString pad2(qint64 value)
{
    // Two is a minimum width: 5 gives "05", longer numbers are not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatRelativeTime(const std::optional<QDateTime> &date, const QDateTime &now)
{
    if (!date || !date->isValid())
        return QString();
    // Elapsed instants, not calendar fields: a day across a clock change is
    // still 24 hours.
    const qint64 elapsedMs = date->msecsTo(now);
    const qint64 seconds = elapsedMs / 1000;
    if (seconds < 60)
        return QStringLiteral("Just now");
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return count(minutes, "1 minute ago", " minutes ago");
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return count(hours, "1 hour ago", " hours ago");
    const qint64 days = hours / 24;
    if (days == 1)
        return QStringLiteral("Yesterday");
    if (days < 7)
        return QString::number(days) + QStringLiteral(" days ago");
    // Months are blocks of 30 days and must be tested before weeks: 29 days give "4 weeks ago", 30
    // "1 month ago".
    if (days >= 30)
        return count(days / 30, "1 month ago", " months ago");
    return count(days / 7, "1 week ago", " weeks ago");
}

QString formatRelativeTime(const std::optional<QDateTime> &date, const core::Clock &clock)
{
    return formatRelativeTime(date, clock.now());
}

QString formatPlaybackDuration(std::chrono::milliseconds duration)
{
    const qint64 totalSeconds = std::max<qint64>(0, duration.count() / 1000);
    // 3,725,000 ms are 3725 s: 1 hour, 62 % 60 = 2 minutes, 5 seconds, so "1:02:05".
    const qint64 hours = totalSeconds / 3600;
    const qint64 minutes = (totalSeconds / 60) % 60;
    const qint64 seconds = totalSeconds % 60;
    if (hours > 0)
        return QString::number(hours) + QLatin1Char(':') + pad2(minutes) + QLatin1Char(':') + pad2(seconds);
    return pad2(minutes) + QLatin1Char(':') + pad2(seconds);
}

} // namespace kestrum
