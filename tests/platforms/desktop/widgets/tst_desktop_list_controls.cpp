/*
 * Checks the logic behind the desktop list controls by calling it directly: the numbers in a page
 * bar, the cells of a month grid, and how a tapped day changes a date range. No widget is built.
 * The calendar takes its zone in the constructor, and the current moment or day is handed to the
 * calls that depend on it, so the results don't hang on the machine's clock. The grid tests read
 * cells through two helpers, one that places a fixed moment in a zone and one that gathers the
 * days with a given mark.
 */
#include "harness/test_registry.h"
#include "platforms/desktop/widgets/desktop_list_controls.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::desktop;

namespace {

using Dates = QList<QDate>;

// The text needs its Z suffix: Qt reads an ISO time without an offset as local time, which would
// tie the rows to the machine's zone. toTimeZone keeps the moment and changes only the wall clock,
// so 14:30Z reads 23:30 in Seoul.
QDateTime at(const char *iso, const QTimeZone &zone)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toTimeZone(zone);
}

// The day numbers of the cells with a mark.
QList<int> daysWhere(const QList<CalendarCell> &cells, bool CalendarCell::*mark)
{
    // Blank cells have day 0 and are not skipped here, so a mark set on a blank shows up as a 0 in
    // the result and fails the comparison.
    QList<int> days;
    for (const CalendarCell &cell : cells) {
        if (cell.*mark)
            days << cell.day;
    }
    return days;
}

} // namespace

// Qt Test doesn't run a slot ending in _data as a test; it calls it to fill the table for the slot
// of the same name, which then runs once per row.
class TestDesktopListControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 0 stands for an ellipsis.
    void pageEntries_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("entries");
        // With fewer than two pages there is nothing to choose from, so the list is empty.
        QTest::newRow("no pages") << 1 << 0 << QList<int>{};
        QTest::newRow("one page") << 1 << 1 << QList<int>{};
        QTest::newRow("two pages") << 2 << 2 << QList<int>{1, 2};
        QTest::newRow("seven pages, no ellipsis") << 4 << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // The first and last page frame the current one and its neighbours. For page 4 of 8 that
        // is 1, 3 to 5 and 8. The left gap hides just page 2 and still becomes an ellipsis, while
        // the same page of seven lists them all.
        QTest::newRow("8 of 4") << 4 << 8 << QList<int>{1, 0, 3, 4, 5, 0, 8};
        QTest::newRow("8 of 6") << 6 << 8 << QList<int>{1, 0, 5, 6, 7, 8};
        QTest::newRow("10 of 1") << 1 << 10 << QList<int>{1, 2, 0, 10};
        // Neighbour 2 touches page 1, so no ellipsis stands between them; one page further on, at
        // 4, it does.
        QTest::newRow("10 of 3") << 3 << 10 << QList<int>{1, 2, 3, 4, 0, 10};
        QTest::newRow("10 of 4") << 4 << 10 << QList<int>{1, 0, 3, 4, 5, 0, 10};
        QTest::newRow("10 of 7") << 7 << 10 << QList<int>{1, 0, 6, 7, 8, 0, 10};
        QTest::newRow("10 of 8") << 8 << 10 << QList<int>{1, 0, 7, 8, 9, 10};
        QTest::newRow("10 of 10") << 10 << 10 << QList<int>{1, 0, 9, 10};
        // A page out of range still gives a bar with first and last page.
        QTest::newRow("10 of 12") << 12 << 10 << QList<int>{1, 0, 9, 10};
    }

    void pageEntries()
    {
        QFETCH(int, current);
        QFETCH(int, count);
        // The desktop:: qualifier is needed because inside the class the plain name finds this
        // slot, which hides the function under test.
        QTEST(desktop::pageEntries(current, count), "entries");
    }

    void monthEdges_data()
    {
        // Weeks start on Sunday, so blanks counts the cells before day 1, from 0 for a Sunday to 6
        // for a Saturday. The grid is filled up to whole weeks: August 2026 has 6 + 31 = 37 cells
        // in use and gets 42.
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("cells");
        QTest::newRow("starts on a Sunday") << QDate(2026, 2, 14) << 0 << 28 << 28;
        QTest::newRow("starts on a Saturday") << QDate(2026, 8, 31) << 6 << 31 << 42;
        QTest::newRow("leap February") << QDate(2024, 2, 29) << 4 << 29 << 35;
        // 2100 divides by 100 but not by 400 and has no 29 February; 2000 divides by 400 and has
        // one.
        QTest::newRow("century, no leap") << QDate(2100, 2, 1) << 1 << 28 << 35;
        QTest::newRow("400-year leap") << QDate(2000, 2, 10) << 2 << 29 << 35;
        QTest::newRow("December") << QDate(2026, 12, 17) << 2 << 31 << 35;
    }

    void monthEdges()
    {
        QFETCH(QDate, day);
        // The rows name days from anywhere in the month, such as the 31st, so the month is derived
        // first.
        const QDate month = MonthCalendar::monthOf(day);
        QTEST(MonthCalendar::leadingBlanks(month), "blanks");
        QTEST(MonthCalendar::daysIn(month), "days");
        const MonthCalendar calendar(QTimeZone::utc());
        // The year 2200 lies after every row, so no day here is in the future.
        const auto cells = calendar.cells(month, std::nullopt, std::nullopt, QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC));
        QTEST(int(cells.size()), "cells");
        QFETCH(int, blanks);
        QFETCH(int, days);
        // For August 2026 day 1 sits at index 6 and day 31 at index 36; the cells from 37 to 41
        // must be blank. February 2026 fills its 28 cells exactly, and the loop below doesn't run.
        QCOMPARE(cells.at(blanks).day, 1);
        QCOMPARE(cells.at(blanks + days - 1).day, days);
        for (qsizetype i = blanks + days; i < cells.size(); ++i)
            QCOMPARE(cells.at(i).day, 0);
    }

    void monthNavigation_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("forward");
        QTest::newRow("current month") << QDate(2026, 12, 1) << QDate(2026, 12, 17) << false;
        QTest::newRow("last month") << QDate(2026, 11, 1) << QDate(2026, 12, 1) << true;
        // Comparing month numbers alone would put December after January and block this step; the
        // year has to count too.
        QTest::newRow("December before January") << QDate(2025, 12, 1) << QDate(2026, 1, 31) << true;
        QTest::newRow("a later month") << QDate(2027, 2, 1) << QDate(2026, 12, 17) << false;
    }

    void monthNavigation()
    {
        QFETCH(QDate, shown);
        QFETCH(QDate, today);
        QTEST(MonthCalendar::canGoForward(shown, today), "forward");
        // The result is the first of the month whatever day goes in, so a shift from the 31st
        // can't ask for a day the next month lacks. Both calls also cross a year boundary.
        QCOMPARE(DesktopListControls::shiftMonth(QDate(2026, 1, 20), -1), QDate(2025, 12, 1));
        QCOMPARE(DesktopListControls::shiftMonth(QDate(2025, 12, 31), 1), QDate(2026, 1, 1));
    }

    void firstMonth()
    {
        const MonthCalendar calendar(QTimeZone("Asia/Seoul"));
        const QDate today(2026, 12, 17);
        const QDateTime start = at("2026-03-31T16:00:00Z", QTimeZone::utc()); // 1 April in Seoul
        const QDateTime initial = at("2025-07-04T00:00:00Z", QTimeZone::utc());
        // An initial moment wins over the start of the range, and today decides only when both are
        // unset.
        QCOMPARE(calendar.firstMonth(initial, start, today), QDate(2025, 7, 1));
        // The month is read in the calendar's zone: 16:00Z plus nine hours is 01:00 on 1 April,
        // although it is still March in UTC.
        QCOMPARE(calendar.firstMonth(std::nullopt, start, today), QDate(2026, 4, 1));
        QCOMPARE(calendar.firstMonth(std::nullopt, std::nullopt, today), QDate(2026, 12, 1));
    }

    // Start and end mark their calendar day in the picker's zone, whatever
    // the time; the shading lies strictly between them; later days than
    // now are out of reach, today is not.
    void rangeMarks_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QList<int>>("edges");
        QTest::addColumn<QList<int>>("inside");
        QTest::newRow("range") << "UTC" << "2026-11-03T00:00:00Z" << "2026-11-06T00:00:00Z" << QList<int>{3, 6}
                               << QList<int>{4, 5};
        QTest::newRow("only a start") << "UTC" << "2026-11-03T00:00:00Z" << "" << QList<int>{3} << QList<int>{};
        QTest::newRow("same day") << "UTC" << "2026-11-03T00:00:00Z" << "2026-11-03T00:00:00Z" << QList<int>{3}
                                  << QList<int>{};
        // Shading goes by each cell's midnight. Midnight of the 5th comes before the end at 09:00,
        // so the 5th is both edge and inside; midnight of the 3rd comes before the start at 18:30
        // and stays unshaded.
        QTest::newRow("times of day") << "UTC" << "2026-11-03T18:30:00Z" << "2026-11-05T09:00:00Z" << QList<int>{3, 5}
                                      << QList<int>{4, 5};
        // 21:00 UTC is the next day in Seoul and the same day in New York.
        QTest::newRow("Seoul") << "Asia/Seoul" << "2026-11-02T21:00:00Z" << "2026-11-05T21:00:00Z" << QList<int>{3, 6}
                               << QList<int>{4, 5, 6};
        QTest::newRow("New York") << "America/New_York" << "2026-11-02T21:00:00Z" << "2026-11-05T21:00:00Z"
                                  << QList<int>{2, 5} << QList<int>{3, 4, 5};
        // New York leaves daylight saving on 1 November 2026: the day has 25 hours.
        QTest::newRow("across a clock change") << "America/New_York" << "2026-10-31T04:00:00Z"
                                               << "2026-11-02T05:00:00Z" << QList<int>{2} << QList<int>{1};
    }

    void rangeMarks()
    {
        QFETCH(QString, zone);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const QTimeZone tz(zone.toLatin1());
        // A zone name the system doesn't know gives an invalid zone; stopping here keeps that from
        // looking like a wrong mark.
        QVERIFY(tz.isValid());
        const MonthCalendar calendar(tz);
        const auto moment = [&](const QString &text) {
            return text.isEmpty() ? std::nullopt : std::optional(at(text.toLatin1().constData(), tz));
        };
        // The grid holds November only, so a start on 31 October leaves no edge in it, yet the 1st
        // is still shaded as part of the range.
        const auto cells =
            calendar.cells(QDate(2026, 11, 1), moment(start), moment(end), at("2026-11-20T12:00:00Z", tz));
        QTEST(daysWhere(cells, &CalendarCell::isEdge), "edges");
        QTEST(daysWhere(cells, &CalendarCell::isInside), "inside");
        // Each midnight has to lead back to its own day in the same zone. Blanks are left out, as
        // day 0 makes no valid date.
        for (const CalendarCell &cell : cells) {
            if (cell.day > 0)
                QCOMPARE(calendar.dayOf(cell.midnight), QDate(2026, 11, cell.day));
        }
    }

    void futureDays()
    {
        const QTimeZone seoul("Asia/Seoul");
        const MonthCalendar calendar(seoul);
        // 23:30 on 17 December in Seoul.
        const QDateTime now = at("2026-12-17T14:30:00Z", seoul);
        // Midnight of the 18th is half an hour away, so the 18th is already marked, while the
        // 17th, nearly over, is not.
        const auto cells = calendar.cells(QDate(2026, 12, 1), std::nullopt, std::nullopt, now);
        QList<int> future;
        for (int d = 18; d <= 31; ++d)
            future << d;
        QCOMPARE(daysWhere(cells, &CalendarCell::isFuture), future);
    }

    // Where a zone skips midnight the day still gets its cell, at the
    // first moment that exists.
    void skippedMidnight()
    {
        const QTimeZone santiago("America/Santiago");
        QVERIFY(santiago.isValid());
        const MonthCalendar calendar(santiago);
        // Santiago puts its clocks forward at midnight in September, so one day of this month
        // begins at 01:00. Now lies after the month, so no cell may count as future, the shortened
        // day included.
        const auto cells = calendar.cells(QDate(2026, 9, 1), std::nullopt, std::nullopt, at("2026-10-01T12:00:00Z", santiago));
        QCOMPARE(daysWhere(cells, &CalendarCell::isFuture), QList<int>{});
        for (const CalendarCell &cell : cells) {
            if (cell.day > 0) {
                QVERIFY2(cell.midnight.isValid(), qPrintable(QString::number(cell.day)));
                QCOMPARE(calendar.dayOf(cell.midnight), QDate(2026, 9, cell.day));
            }
        }
    }

    // The owners' rule for turning a tapped day into a range.
    void rangeAfterTap_data()
    {
        QTest::addColumn<Dates>("before"); // start, end (invalid: unset)
        QTest::addColumn<QDate>("tapped");
        QTest::addColumn<Dates>("after");
        // A default QDate is invalid, which is how the rows write an unset end.
        const QDate none;
        const QDate d5(2026, 11, 5), d9(2026, 11, 9), d2(2026, 11, 2);
        QTest::newRow("first tap") << Dates{none, none} << d5 << Dates{d5, none};
        QTest::newRow("later day ends") << Dates{d5, none} << d9 << Dates{d5, d9};
        // The old start becomes the end, so a range never runs backwards: 5 then 2 gives 2 to 5.
        QTest::newRow("earlier day swaps") << Dates{d5, none} << d2 << Dates{d2, d5};
        QTest::newRow("start day ends") << Dates{d5, none} << d5 << Dates{d5, d5};
        // The 5th lies within 2 to 9, but a complete range is dropped, not narrowed.
        QTest::newRow("full range restarts") << Dates{d2, d9} << d5 << Dates{d5, none};
    }

    void rangeAfterTap()
    {
        QFETCH(Dates, before);
        QFETCH(QDate, tapped);
        QFETCH(Dates, after);
        // These midnights are in local time on both sides of the comparison, so the machine's zone
        // doesn't affect the outcome.
        const auto moment = [](QDate day) {
            return day.isValid() ? std::optional(QDateTime(day, QTime(0, 0))) : std::nullopt;
        };
        // Dereferencing the tapped moment relies on each row naming a valid day; only the range
        // ends may be unset.
        const DayRange next = DayRange{moment(before[0]), moment(before[1])}.afterTap(*moment(tapped));
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(next, (DayRange{moment(after[0]), moment(after[1])}));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopListControls)
#include "tst_desktop_list_controls.moc"
