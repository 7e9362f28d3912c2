#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum::desktop {

// The entries of a page bar for page `current` (from 1) of `count` pages:
// page numbers, with 0 where an ellipsis stands. Up to seven pages are all
// listed; beyond that the first and last page, the current page's
// neighbours (kept between 2 and count - 1) and an ellipsis for each gap,
// even a gap of a single page. Nothing for one page or none.
QList<int> pageEntries(int current, int count);

// One cell of the date range calendar.
struct CalendarCell {
    // 0 for an empty cell before the first day or after the last.
    int day = 0;
    // The day's local midnight.
    QDateTime midnight;
    // The same calendar day as the range's start or end.
    bool isEdge = false;
    // Strictly after the start and strictly before the end (both set).
    bool isInside = false;
    // Later than now: shown light and not tappable. Today is tappable.
    bool isFuture = false;
    bool operator==(const CalendarCell &) const = default;
};

// The month calendar of the date range picker: weeks from Sunday to
// Saturday, the days of one month, marked against a range the owner holds.
// Every date is read in `zone` (the system's time zone in the product).
class MonthCalendar {
public:
    explicit MonthCalendar(QTimeZone zone = QTimeZone::systemTimeZone());

    // The first day of the month holding `day`.
    static QDate monthOf(QDate day) { return QDate(day.year(), day.month(), 1); }
    // Empty cells before the 1st: 0 for a month starting on a Sunday, 6 for
    // one starting on a Saturday.
    static int leadingBlanks(QDate month);
    static int daysIn(QDate month);
    // The month to show first: that of `initial`, else of `start`, else of
    // `today`.
    QDate firstMonth(const std::optional<QDateTime> &initial, const std::optional<QDateTime> &start,
                     QDate today) const;
    // The next-month arrow works while the shown month is before the
    // current one.
    static bool canGoForward(QDate shownMonth, QDate today);

    // Whole weeks of cells for `month`, the last week padded with empty cells.
    QList<CalendarCell> cells(QDate month, const std::optional<QDateTime> &start, const std::optional<QDateTime> &end,
                              const QDateTime &now) const;

    QDateTime midnight(QDate day) const;
    // The calendar day of `moment` in this calendar's zone.
    QDate dayOf(const QDateTime &moment) const;

private:
    QTimeZone m_zone;
};

// The range rule of the picker's owners: with no start, or with both ends
// set, a tapped day starts a new range; with only a start, an earlier day
// becomes the start (the old start the end) and any other day, the start
// day included, becomes the end.
struct DayRange {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    DayRange afterTap(const QDateTime &day) const;
    bool operator==(const DayRange &) const = default;
};

// What QML reads of the list controls: `DesktopListControls.pageEntries(3, 10)`.
class DesktopListControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Page numbers, 0 for an ellipsis.
    Q_INVOKABLE static QVariantList pageEntries(int current, int count);

    // The calendar of `month` (any day of it): maps with "day" (0 for an
    // empty cell), "date", "isEdge", "isInside", "isFuture", in rows of seven.
    // `start` and `end` are dates or undefined.
    Q_INVOKABLE static QVariantList calendarCells(const QDate &month, const QVariant &start, const QVariant &end);
    Q_INVOKABLE static QDate firstMonth(const QVariant &initial, const QVariant &start);
    Q_INVOKABLE static QDate shiftMonth(const QDate &month, int by);
    Q_INVOKABLE static bool canGoForward(const QDate &shownMonth);
    // The month's title in the interface language ("December 2026").
    Q_INVOKABLE static QString monthTitle(const QDate &month);
    // Short weekday names from Sunday to Saturday in the interface language.
    Q_INVOKABLE static QStringList weekdayNames();
    // The owner's range after a tapped day: a map with "start" and "end"
    // (undefined when unset).
    Q_INVOKABLE static QVariantMap rangeAfterTap(const QVariant &start, const QVariant &end, const QDateTime &day);
};

} // namespace kestrum::desktop
