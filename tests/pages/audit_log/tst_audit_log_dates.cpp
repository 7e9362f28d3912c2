// The audit log's dates: preset ranges by calendar days in two zones, also
// across a change of daylight-saving time; the texts sent to the service
// and shown on buttons; relative days and preset matching.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/audit_log/audit_log_date_helpers.h"
#include "pages/audit_log/date_range_utils.h"

#include <QTest>
#include <QTimeZone>

using namespace kestrum;

namespace {

// Takes an IANA zone name. The default of ten in the morning keeps a moment well away from
// midnight, for tests where only the day matters.
QDateTime at(const QByteArray &zone, QDate day, QTime time = QTime(10, 0))
{
    return QDateTime(day, time, QTimeZone(zone));
}

} // namespace

// The helpers that depend on the present take it as an argument, so the results do not hang on the
// clock or zone of the machine. The same moment also tells them which zone's calendar to use.
class TestAuditLogDates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all tests; the texts compared below are the English ones.
    void initTestCase() { S::load(QStringLiteral("en_US")); }

    // Every range runs from a local midnight to 23:59:59 and covers exactly
    // its number of calendar days, whatever the clocks did in between.
    void presets_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        for (const QByteArray zone : {QByteArray("Asia/Seoul"), QByteArray("America/New_York")}) {
            // Puts the zone into the row's name, which keeps the names of the two passes apart,
            // and fills the first column with it. Callers add the remaining four values.
            const auto row = [&zone](const char *name) -> QTestData & { return QTest::newRow((zone + " " + name).constData()) << zone; };
            row("today") << QDate(2025, 5, 20) << "today" << QDate(2025, 5, 20) << QDate(2025, 5, 20);
            // 2025 is no leap year, so the day before 1 March is 28 February.
            row("yesterday, first of a month") << QDate(2025, 3, 1) << "yesterday" << QDate(2025, 2, 28) << QDate(2025, 2, 28);
            // Today counts as one of the seven: 9 March less six days is 3 March.
            row("last 7 days") << QDate(2025, 3, 9) << "last7days" << QDate(2025, 3, 3) << QDate(2025, 3, 9);
            // New York moves its clocks on 9 March and 2 November 2025.
            row("last 7 days over spring") << QDate(2025, 3, 12) << "last7days" << QDate(2025, 3, 6) << QDate(2025, 3, 12);
            // Thirty days with today included means going back 29: from 20 March to 19 February.
            row("last 30 days over spring") << QDate(2025, 3, 20) << "last30days" << QDate(2025, 2, 19) << QDate(2025, 3, 20);
            // The longer day pushes the other way. At 23:30 on 20 November, going back 29 times 24
            // hours would land in New York at 00:30 on 23 October, a day late.
            row("last 30 days over autumn") << QDate(2025, 11, 20) << "last30days" << QDate(2025, 10, 22) << QDate(2025, 11, 20);
            row("yesterday after spring") << QDate(2025, 3, 10) << "yesterday" << QDate(2025, 3, 9) << QDate(2025, 3, 9);
        }
    }
    void presets()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, today);
        QFETCH(QString, preset);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        // Just after midnight, where an hour's shift would change the day.
        for (const QTime time : {QTime(0, 30), QTime(23, 30)}) {
            // At 00:30 in New York on 10 March, 24 hours earlier is 23:30 on 8 March, because the
            // 9th had only 23 hours. Stepping by calendar days gives the 9th, as expected.
            const DateTimeRange range = DateRangeUtils::getDateRangeForPreset(preset, at(zone, today, time));
            QCOMPARE(range.start.timeZone(), QTimeZone(zone));
            QCOMPARE(range.start.date(), first);
            QCOMPARE(range.start.time(), QTime(0, 0));
            QCOMPARE(range.end.date(), last);
            // The end has no milliseconds, since QTime(23, 59, 59) equals only a time with zero of
            // them.
            QCOMPARE(range.end.time(), QTime(23, 59, 59));
        }
    }

    void unknownPresetThrows_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("letter case") << "Today";
        // The id last7 is known to AuditLogDateHelpers::selectPreset, but DateRangeUtils calls
        // that range last7days. The two sets of ids are not interchangeable.
        QTest::newRow("handheld id") << "last7";
        QTest::newRow("empty") << "";
    }
    void unknownPresetThrows()
    {
        QFETCH(QString, id);
        try {
            DateRangeUtils::getDateRangeForPreset(id, at("Asia/Seoul", QDate(2025, 5, 20)));
            QFAIL("no error");
        } catch (const InvalidPresetId &error) {
            // The rejected id is appended as it was given, so for the empty id the message ends
            // after the colon and space.
            QCOMPARE(QString::fromStdString(error.what()), QStringLiteral("Invalid preset ID: ") + id);
        }
    }

    void textsForTheService()
    {
        // Seoul is nine hours ahead of UTC, so its midnight falls at 15:00 on the day before.
        QCOMPARE(DateRangeUtils::formatDateForApi(at("Asia/Seoul", QDate(2025, 3, 10), QTime(0, 0))),
                 QStringLiteral("2025-03-09T15:00:00.000Z"));
        // New York is on summer time by 10 March, four hours behind UTC: 23:59:59 becomes 03:59:59
        // on the 11th. The winter offset would give 04:59:59.
        QCOMPARE(DateRangeUtils::formatDateForApi(at("America/New_York", QDate(2025, 3, 10), QTime(23, 59, 59))),
                 QStringLiteral("2025-03-11T03:59:59.000Z"));
        QCOMPARE(DateRangeUtils::formatDate(std::nullopt), QStringLiteral("Select"));
        // Day before month: 5 January, not 1 May.
        QCOMPARE(DateRangeUtils::formatDate(at("Asia/Seoul", QDate(2025, 1, 5))), QStringLiteral("05/01/2025"));
    }

    void buttonTexts()
    {
        const QByteArray zone("Asia/Seoul");
        // The first date is shown without its year even when the range crosses into a new one.
        QCOMPARE(AuditLogDateHelpers::formatCalendarButtonDate({at(zone, QDate(2024, 12, 28)), at(zone, QDate(2025, 1, 3))}),
                 QStringLiteral("28/12 - 03/01/2025"));
        // The entry is in UTC and is shown in Seoul time: 06:07 plus nine hours is 15:07, or 03:07
        // PM.
        QCOMPARE(AuditLogDateHelpers::formatTimeWithAmPm(QStringLiteral("2025-05-20T06:07:00.000Z"), at(zone, QDate(2025, 5, 20))),
                 QStringLiteral("03:07 PM"));
        // Unreadable and missing times both give an empty text, unlike relativeDate, which answers
        // "N/A".
        QCOMPARE(AuditLogDateHelpers::formatTimeWithAmPm(QStringLiteral("yesterday"), at(zone, QDate(2025, 5, 20))), QString());
        QCOMPARE(AuditLogDateHelpers::formatTimeWithAmPm(std::nullopt), QString());
    }

    // Calendar days count, not periods of 24 hours: a day of 23 hours
    // still counts one.
    void relativeDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        const QByteArray seoul("Asia/Seoul");
        const QByteArray york("America/New_York");
        // The entry is 23:59 on the 19th in Seoul, two minutes before now, yet on another calendar
        // day.
        QTest::newRow("a minute apart") << seoul << at(seoul, QDate(2025, 5, 20), QTime(0, 1))
                                        << "2025-05-19T14:59:00.000Z" << "Yesterday";
        // Exactly midnight in Seoul, 23 hours before now, and still the same day.
        QTest::newRow("earlier today") << seoul << at(seoul, QDate(2025, 5, 20), QTime(23, 0))
                                       << "2025-05-19T15:00:00.000Z" << "Today";
        QTest::newRow("three days") << seoul << at(seoul, QDate(2025, 5, 20)) << "2025-05-17T01:00:00.000Z" << "3 days ago";
        // The entry is midnight on 9 March in New York, and only 23.5 hours pass until now.
        // Dividing by 24 hours would give zero days and the wrong text.
        QTest::newRow("over spring") << york << at(york, QDate(2025, 3, 10), QTime(0, 30))
                                     << "2025-03-09T05:00:00.000Z" << "Yesterday";
        QTest::newRow("no date") << seoul << at(seoul, QDate(2025, 5, 20)) << "not a date" << "N/A";
    }
    void relativeDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QCOMPARE(AuditLogDateHelpers::relativeDate(entry, now), text);
        QCOMPARE(AuditLogDateHelpers::relativeDate(std::nullopt, now), QStringLiteral("N/A"));
    }

    // The handheld presets match back by days only.
    void matchesPresets()
    {
        for (const QByteArray zone : {QByteArray("Asia/Seoul"), QByteArray("America/New_York")}) {
            // The seven days up to 12 March include New York's clock change on the 9th, so the
            // round trip below covers that too.
            const QDateTime now = at(zone, QDate(2025, 3, 12));
            for (const QString id : {"today", "yesterday", "last7", "last30"}) {
                const DateTimeRange range = AuditLogDateHelpers::selectPreset(id, now);
                // Each preset must lead back to its own id, so no two of them may give the same
                // days.
                QCOMPARE(AuditLogDateHelpers::matchPreset(range.start, range.end, now), std::optional<QString>(id));
            }
            QCOMPARE(AuditLogDateHelpers::selectPreset(QStringLiteral("last7"), now).start.date(), QDate(2025, 3, 6));
            // The times differ from the preset's midnight and 23:59:59, but the days 6 to 12 March
            // are the same, so it still matches.
            QCOMPARE(AuditLogDateHelpers::matchPreset(at(zone, QDate(2025, 3, 6), QTime(9, 30)), at(zone, QDate(2025, 3, 12), QTime(8, 0)), now),
                     std::optional<QString>(QStringLiteral("last7")));
            // One day more makes eight days, which fits no preset.
            QCOMPARE(AuditLogDateHelpers::matchPreset(at(zone, QDate(2025, 3, 5)), now, now), std::nullopt);
        }
    }

    void daysAndMonths()
    {
        const QByteArray zone("America/New_York");
        const QDateTime start = at(zone, QDate(2025, 3, 9), QTime(0, 0));
        const QDateTime end = at(zone, QDate(2025, 3, 12), QTime(23, 59, 59));
        QVERIFY(AuditLogDateHelpers::isInRange(at(zone, QDate(2025, 3, 9), QTime(23, 0)), start, end));
        // Both ends belong to the range: the last second is inside, and midnight one second later
        // is outside.
        QVERIFY(AuditLogDateHelpers::isInRange(at(zone, QDate(2025, 3, 12), QTime(23, 59, 59)), start, end));
        QVERIFY(!AuditLogDateHelpers::isInRange(at(zone, QDate(2025, 3, 13), QTime(0, 0)), start, end));
        // A range without a start contains nothing, rather than being open on that side.
        QVERIFY(!AuditLogDateHelpers::isInRange(start, std::nullopt, end));
        QVERIFY(AuditLogDateHelpers::isSameDay(start, at(zone, QDate(2025, 3, 9), QTime(23, 59))));
        // The result is the first of the month, not the same day number, so starting from the 31st
        // cannot run past a shorter month. December leads into the next year, and January back
        // into the previous one.
        QCOMPARE(AuditLogDateHelpers::getNextMonth(at(zone, QDate(2025, 12, 31))).date(), QDate(2026, 1, 1));
        QCOMPARE(AuditLogDateHelpers::getPrevMonth(at(zone, QDate(2025, 1, 15))).date(), QDate(2024, 12, 1));
    }
};

KESTRUM_REGISTER_TEST(TestAuditLogDates)
#include "tst_audit_log_dates.moc"
