/*
 * Builds the date ranges behind the preset ids and writes dates for the service and for buttons.
 * Ranges are counted in calendar days, and each end is then placed in the zone of the given
 * moment. Only the text for the service is converted to UTC.
 */
#include "pages/audit_log/date_range_utils.h"

#include "generated/l10n.h"

#include <QTimeZone>

namespace kestrum {

InvalidPresetId::InvalidPresetId(const QString &id)
    : std::invalid_argument(("Invalid preset ID: " + id).toStdString())
{
}

namespace DateRangeUtils {

QDateTime midnightOf(QDate day, const QDateTime &zone)
{
    // Stands for local time; the other kinds of zone replace it below. Only the zone of `zone` is
    // read, not its date.
    QDateTime at(day, QTime(0, 0));
    if (zone.timeSpec() == Qt::TimeZone)
        at = QDateTime(day, QTime(0, 0), zone.timeZone());
    else if (zone.timeSpec() == Qt::UTC)
        at = QDateTime(day, QTime(0, 0), Qt::UTC);
    else if (zone.timeSpec() == Qt::OffsetFromUTC)
        at = QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, zone.offsetFromUtc());
    return at;
}

QDateTime endOfDay(QDate day, const QDateTime &zone)
{
    QDateTime at = midnightOf(day, zone);
    // Setting the clock time, rather than adding seconds, also holds on days of 23 or 25 hours.
    at.setTime(QTime(23, 59, 59));
    return at;
}

DateTimeRange getDateRangeForPreset(const QString &id, const QDateTime &now)
{
    const QDate today = now.date();
    // -1 marks an id whose range does not end today. Today itself counts, so last7days goes back
    // 6: from 9 March to 3 March.
    int daysBack = -1;
    if (id == QLatin1String("today"))
        daysBack = 0;
    else if (id == QLatin1String("last7days"))
        daysBack = 6;
    else if (id == QLatin1String("last30days"))
        daysBack = 29;
    if (daysBack >= 0)
        return {midnightOf(today.addDays(-daysBack), now), endOfDay(today, now)};
    if (id == QLatin1String("yesterday")) {
        const QDate day = today.addDays(-1);
        return {midnightOf(day, now), endOfDay(day, now)};
    }
    // "custom" and "" end here too, so callers must not ask for them.
    throw InvalidPresetId(id);
}

DateTimeRange getDateRangeForPreset(const QString &id)
{
    // The clock is read once, so both ends rest on the same day even around midnight.
    return getDateRangeForPreset(id, QDateTime::currentDateTime());
}

QString formatDateForApi(const QDateTime &moment)
{
    // The conversion must come first, since the Z is only appended as text. Midnight of 10 March
    // at +02:00 gives "2025-03-09T22:00:00.000Z" in 2025.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

QString formatDate(const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return S::current().audit_log_select();
    return date->date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace DateRangeUtils

} // namespace kestrum
