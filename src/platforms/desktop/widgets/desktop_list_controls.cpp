/*
 * Computes page bar entries, month grids and tapped date ranges as plain values, and wraps them
 * for QML. The calendar and range types work on optional date-times and take the current time as
 * an argument, which keeps them independent of the clock. The DesktopListControls wrappers supply
 * the system clock and zone, turn QML values into optionals on the way in and build maps and lists
 * on the way out. No state is kept between calls, so the owner must store the returned month or
 * range.
 */
#include "platforms/desktop/widgets/desktop_list_controls.h"

#include <QLocale>

#include <algorithm>

namespace kestrum::desktop {

QList<int> pageEntries(int current, int count)
{
    QList<int> entries;
    if (count <= 1)
        return entries;
    if (count <= 7) {
        for (int page = 1; page <= count; ++page)
            entries << page;
        return entries;
    }
    entries << 1;
    if (current > 3)
        entries << 0;
    // The clamps keep pages 1 and count out of the middle run, as they are added separately. For
    // count 10, page 5 gives 1 0 4 5 6 0 10, page 1 gives 1 2 0 10 and page 10 gives 1 0 9 10.
    const int from = std::max(2, std::min(current - 1, count - 1));
    const int to = std::max(2, std::min(current + 1, count - 1));
    for (int page = from; page <= to; ++page)
        entries << page;
    if (current < count - 2)
        entries << 0;
    entries << count;
    return entries;
}

MonthCalendar::MonthCalendar(QTimeZone zone)
    : m_zone(std::move(zone))
{
}

int MonthCalendar::leadingBlanks(QDate month)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 and leaves the other
    // days as they are.
    return monthOf(month).dayOfWeek() % 7;
}

int MonthCalendar::daysIn(QDate month)
{
    // Stepping back a day from the next month's first lets QDate settle leap years.
    return monthOf(month).addMonths(1).addDays(-1).day();
}

QDate MonthCalendar::firstMonth(const std::optional<QDateTime> &initial, const std::optional<QDateTime> &start,
                                QDate today) const
{
    if (initial && initial->isValid())
        return monthOf(dayOf(*initial));
    if (start && start->isValid())
        return monthOf(dayOf(*start));
    return monthOf(today);
}

bool MonthCalendar::canGoForward(QDate shownMonth, QDate today)
{
    // Both sides are reduced to the first of a month, so days do not matter: 31 January may go
    // forward when today is 1 February.
    return monthOf(shownMonth).addMonths(1) < monthOf(today).addMonths(1);
}

QDateTime MonthCalendar::midnight(QDate day) const
{
    // Where a zone skips midnight (a daylight-saving start at 00:00) the
    // day begins at the first quarter hour that exists.
    QDateTime moment(day, QTime(0, 0), m_zone);
    // The last time tried is 03:00; if that does not exist either, the result stays invalid.
    for (int minutes = 15; !moment.isValid() && minutes <= 180; minutes += 15)
        moment = QDateTime(day, QTime(0, 0).addSecs(minutes * 60), m_zone);
    return moment;
}

QDate MonthCalendar::dayOf(const QDateTime &moment) const
{
    return moment.toTimeZone(m_zone).date();
}

QList<CalendarCell> MonthCalendar::cells(QDate month, const std::optional<QDateTime> &start,
                                         const std::optional<QDateTime> &end, const QDateTime &now) const
{
    const QDate first = monthOf(month);
    const std::optional<QDate> startDay = start ? std::optional(dayOf(*start)) : std::nullopt;
    const std::optional<QDate> endDay = end ? std::optional(dayOf(*end)) : std::nullopt;
    // Default cells have day 0, which marks them as blanks.
    QList<CalendarCell> cells(leadingBlanks(first));
    const int days = daysIn(first);
    for (int d = 1; d <= days; ++d) {
        const QDate date(first.year(), first.month(), d);
        CalendarCell cell;
        cell.day = d;
        cell.midnight = midnight(date);
        // An unset optional never equals a date, so a missing start or end marks no edge.
        cell.isEdge = date == startDay || date == endDay;
        // Unlike the edges, this compares instants. With a range from the 10th to the 13th, both
        // at midnight, the 11th and 12th are inside; an end at 15:00 would make the 13th inside as
        // well as an edge.
        cell.isInside = start && end && cell.midnight > *start && cell.midnight < *end;
        cell.isFuture = cell.midnight > now;
        cells << cell;
    }
    // April 2026 starts on a Wednesday: 3 blanks and 30 days make 33 cells, so 2 more complete the
    // fifth week.
    while (cells.size() % 7 != 0)
        cells << CalendarCell{};
    return cells;
}

DayRange DayRange::afterTap(const QDateTime &day) const
{
    // With only the 10th set, a tap on the 7th gives 7 to 10; a further tap on the 12th drops both
    // and starts again from the 12th.
    if (!start || end)
        return {day, std::nullopt};
    if (day < *start)
        return {day, start};
    return {start, day};
}

namespace {

std::optional<QDateTime> momentOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // A plain date becomes local midnight, so the system-zone calendar reads the same day back.
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QDateTime moment = value.toDateTime();
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

QVariant variantOf(const std::optional<QDateTime> &moment)
{
    // An invalid QVariant reaches QML as undefined, which momentOf() in turn reads as unset.
    return moment ? QVariant(*moment) : QVariant();
}

} // namespace

QVariantList DesktopListControls::pageEntries(int current, int count)
{
    QVariantList list;
    // The namespace must be spelled out, because inside this class the member of the same name
    // hides the free function.
    for (int entry : desktop::pageEntries(current, count))
        list << entry;
    return list;
}

QVariantList DesktopListControls::calendarCells(const QDate &month, const QVariant &start, const QVariant &end)
{
    QVariantList list;
    const MonthCalendar calendar;
    for (const CalendarCell &cell : calendar.cells(month, momentOf(start), momentOf(end), QDateTime::currentDateTime())) {
        list << QVariantMap{{QStringLiteral("day"), cell.day},
                            {QStringLiteral("date"), cell.midnight},
                            {QStringLiteral("isEdge"), cell.isEdge},
                            {QStringLiteral("isInside"), cell.isInside},
                            {QStringLiteral("isFuture"), cell.isFuture}};
    }
    return list;
}

QDate DesktopListControls::firstMonth(const QVariant &initial, const QVariant &start)
{
    return MonthCalendar().firstMonth(momentOf(initial), momentOf(start), QDate::currentDate());
}

QDate DesktopListControls::shiftMonth(const QDate &month, int by)
{
    // Going to the first of the month beforehand avoids day clamping, where 31 January plus one
    // month would land on 28 or 29 February.
    return MonthCalendar::monthOf(month).addMonths(by);
}

bool DesktopListControls::canGoForward(const QDate &shownMonth)
{
    return MonthCalendar::canGoForward(shownMonth, QDate::currentDate());
}

QString DesktopListControls::monthTitle(const QDate &month)
{
    const QLocale locale;
    // The locale's own order of month and year ("December 2026", "2026년 12월").
    if (locale.language() == QLocale::Korean)
        return locale.toString(month, QStringLiteral("yyyy년 M월"));
    return locale.toString(month, QStringLiteral("MMMM yyyy"));
}

QStringList DesktopListControls::weekdayNames()
{
    const QLocale locale;
    // Taking names from real dates yields weekday numbers 7, 1, 2 up to 6, the column order that
    // leadingBlanks() assumes.
    QStringList names;
    // 7 January 2024 is a Sunday.
    for (int d = 7; d <= 13; ++d)
        names << locale.dayName(QDate(2024, 1, d).dayOfWeek(), QLocale::ShortFormat);
    return names;
}

QVariantMap DesktopListControls::rangeAfterTap(const QVariant &start, const QVariant &end, const QDateTime &day)
{
    const DayRange next = DayRange{momentOf(start), momentOf(end)}.afterTap(day);
    return {{QStringLiteral("start"), variantOf(next.start)}, {QStringLiteral("end"), variantOf(next.end)}};
}

} // namespace kestrum::desktop
