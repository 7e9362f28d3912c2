/*
 * Turns ISO texts and date ranges into the audit log's date labels and does the day arithmetic of
 * its pickers. The text functions parse the ISO string and move it into the zone of a reference
 * date-time before reading its day or hour. selectPreset() and matchPreset() are inverses at day
 * level, so a change to the days of a preset must be made in both.
 */
#include "pages/audit_log/audit_log_date_helpers.h"

#include "generated/l10n.h"

#include <QLocale>
#include <QTimeZone>

namespace kestrum::AuditLogDateHelpers {

namespace {

// The ISO text as an instant seen in the zone of `zone`; invalid when it
// does not parse.
QDateTime parsedIn(const QString &text, const QDateTime &zone)
{
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        return at;
    at = at.toTimeZone(zone.timeZone());
    return at;
}

} // namespace

QString formatTimeWithAmPm(const std::optional<QString> &isoText, const QDateTime &zone)
{
    if (!isoText)
        return QString();
    const QDateTime at = parsedIn(*isoText, zone);
    if (!at.isValid())
        return QString();
    // The C locale keeps AM and PM in English whatever the system language is.
    return QLocale::c().toString(at, QStringLiteral("hh:mm AP"));
}

QString relativeDate(const std::optional<QString> &isoText, const QDateTime &now)
{
    const S &s = S::current();
    if (!isoText)
        return s.audit_log_activity_item_time_na();
    const QDateTime at = parsedIn(*isoText, now);
    if (!at.isValid())
        return s.audit_log_activity_item_time_na();
    // Calendar days, so that a 23- or 25-hour day still counts one.
    const qint64 days = at.date().daysTo(now.date());
    if (days == 0)
        return s.audit_log_date_picker_preset_today();
    if (days == 1)
        return s.audit_log_date_picker_preset_yesterday();
    return s.audit_log_timestamp_days_ago(days);
}

QString formatCalendarButtonDate(const DateTimeRange &range)
{
    return range.start.date().toString(QStringLiteral("dd/MM")) + QStringLiteral(" - ")
        + range.end.date().toString(QStringLiteral("dd/MM/yyyy"));
}

DateTimeRange selectPreset(const QString &id, const QDateTime &now)
{
    const QDate today = now.date();
    // Stays 0 for "today" and for an unknown id, so both give today alone.
    int back = 0;
    if (id == QLatin1String("yesterday")) {
        const QDate day = today.addDays(-1);
        return {DateRangeUtils::midnightOf(day, now), DateRangeUtils::endOfDay(day, now)};
    }
    // Today is one of the days, so seven days reach back six: on 10 March the range is 4 to 10
    // March. In the same way thirty days reach back 29.
    if (id == QLatin1String("last7"))
        back = 6;
    else if (id == QLatin1String("last30"))
        back = 29;
    return {DateRangeUtils::midnightOf(today.addDays(-back), now), DateRangeUtils::endOfDay(today, now)};
}

// Both ends are moved to the zone of `now` and compared by day only, so their times do not matter.
// A range that ends before today can match only "yesterday".
std::optional<QString> matchPreset(const QDateTime &start, const QDateTime &end, const QDateTime &now)
{
    const QDate today = now.date();
    const QDate from = start.toTimeZone(now.timeZone()).date();
    const QDate to = end.toTimeZone(now.timeZone()).date();
    if (from == today && to == today)
        return QStringLiteral("today");
    if (from == today.addDays(-1) && to == today.addDays(-1))
        return QStringLiteral("yesterday");
    if (from == today.addDays(-6) && to == today)
        return QStringLiteral("last7");
    if (from == today.addDays(-29) && to == today)
        return QStringLiteral("last30");
    return std::nullopt;
}

bool isSameDay(const QDateTime &a, const QDateTime &b)
{
    // Each day is read in the date-time's own zone; nothing is converted here.
    return a.date() == b.date();
}

bool isInRange(const QDateTime &day, const std::optional<QDateTime> &start, const std::optional<QDateTime> &end)
{
    if (!start || !end)
        return false;
    return day.date() >= start->date() && day.date() <= end->date();
}

QDateTime getNextMonth(const QDateTime &day)
{
    // Stepping from the first of the month makes 31 January lead to 1 February, with no shortening
    // of the day.
    const QDate first = QDate(day.date().year(), day.date().month(), 1).addMonths(1);
    return DateRangeUtils::midnightOf(first, day);
}

QDateTime getPrevMonth(const QDateTime &day)
{
    const QDate first = QDate(day.date().year(), day.date().month(), 1).addMonths(-1);
    return DateRangeUtils::midnightOf(first, day);
}

} // namespace kestrum::AuditLogDateHelpers
