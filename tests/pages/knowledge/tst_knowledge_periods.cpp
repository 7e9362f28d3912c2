// The date range of an update-period filter: calendar days of the local
// zone, also on the days a daylight-saving change makes 23 or 25 hours long.

#include "harness/test_registry.h"
#include "pages/knowledge/date_range_filters.h"

#include <QTest>
#include <QTimeZone>

using namespace kestrum;

// Feeds a period key and a fixed local time to getDateRangeFromPeriod and compares both ends of
// the range as ISO texts with their UTC offset. The rows of ranges_data hold zone, time and
// expected texts; ranges builds the moment in that zone and checks it. Because the moment is
// passed in, the results depend neither on the day of the run nor on the machine's own zone.
class TestKnowledgePeriods : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ranges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("wallClock"); // the local time, read in `zone`
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("start"); // null: no range
        QTest::addColumn<QString>("end");
        // The value carries no zone of the row; ranges takes only its date and time from it.
        const auto at = [](int y, int mo, int d, int h, int mi, int s) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); };
        QTest::newRow("today") << QByteArray("Asia/Seoul") << at(2024, 3, 9, 10, 0, 0) << QStringLiteral("today")
                               << QStringLiteral("2024-03-09T00:00:00+09:00") << QStringLiteral("2024-03-09T23:59:59+09:00");
        QTest::newRow("yesterday just after midnight")
            << QByteArray("Asia/Seoul") << at(2024, 3, 9, 0, 30, 0) << QStringLiteral("yesterday") << QStringLiteral("2024-03-08T00:00:00+09:00")
            << QStringLiteral("2024-03-08T23:59:59+09:00");
        // Seven days back from 9 March is 2 March at 15:20:05, but the end is the last second of
        // today and not the current time.
        QTest::newRow("last 7 days keeps the time of day")
            << QByteArray("Asia/Seoul") << at(2024, 3, 9, 15, 20, 5) << QStringLiteral("last_7_days") << QStringLiteral("2024-03-02T15:20:05+09:00")
            << QStringLiteral("2024-03-09T23:59:59+09:00");
        // 9 days back to 29 February, 29 more to 31 January, 31 to 31 December and 21 to 10
        // December make 90; the leap day counts.
        QTest::newRow("last 90 days") << QByteArray("Asia/Seoul") << at(2024, 3, 9, 8, 0, 0) << QStringLiteral("last_90_days")
                                      << QStringLiteral("2023-12-10T08:00:00+09:00") << QStringLiteral("2024-03-09T23:59:59+09:00");
        QTest::newRow("unknown key") << QByteArray("Asia/Seoul") << at(2024, 3, 9, 8, 0, 0) << QStringLiteral("last_year") << QString()
                                     << QString();
        // The day after a 23-hour day: 24 hours back is two calendar days back.
        QTest::newRow("yesterday after the spring change")
            << QByteArray("America/New_York") << at(2024, 3, 11, 0, 30, 0) << QStringLiteral("yesterday")
            << QStringLiteral("2024-03-10T00:00:00-05:00") << QStringLiteral("2024-03-10T23:59:59-04:00");
        // The evening of a 25-hour day: 24 hours back is still today.
        QTest::newRow("yesterday on the autumn change")
            << QByteArray("Europe/Berlin") << at(2024, 10, 27, 23, 30, 0) << QStringLiteral("yesterday")
            << QStringLiteral("2024-10-26T00:00:00+02:00") << QStringLiteral("2024-10-26T23:59:59+02:00");
        // The two ends need their own offsets: the day starts at +02:00 and ends at +01:00.
        QTest::newRow("today on the autumn change") << QByteArray("Europe/Berlin") << at(2024, 10, 27, 12, 0, 0) << QStringLiteral("today")
                                                    << QStringLiteral("2024-10-27T00:00:00+02:00") << QStringLiteral("2024-10-27T23:59:59+01:00");
        // Counting 7 times 24 hours would give 14:20:05 on 5 March; counting calendar days keeps
        // 15:20:05.
        QTest::newRow("last 7 days across the spring change")
            << QByteArray("America/New_York") << at(2024, 3, 12, 15, 20, 5) << QStringLiteral("last_7_days")
            << QStringLiteral("2024-03-05T15:20:05-05:00") << QStringLiteral("2024-03-12T23:59:59-04:00");
    }

    void ranges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, wallClock);
        QFETCH(QString, period);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const QDateTime now(wallClock.date(), wallClock.time(), QTimeZone(zone));
        // An unknown zone id makes this invalid, so missing time zone data fails here and not as a
        // wrong range.
        QVERIFY(now.isValid());
        const std::optional<DateRange> range = date_range_filters::getDateRangeFromPeriod(period, now);
        // The rows without a range pass a default QString, which is null.
        if (start.isNull()) {
            QCOMPARE(range, std::nullopt);
            return;
        }
        // Has to come before the range is dereferenced below.
        QVERIFY(range);
        QCOMPARE(range->start, start);
        QCOMPARE(range->end, end);
    }

    // No filter chosen is a valid input, answered with no range.
    void noPeriodNoRange() { QCOMPARE(date_range_filters::getDateRangeFromPeriod(std::nullopt), std::nullopt); }
};

KESTRUM_REGISTER_TEST(TestKnowledgePeriods)
#include "tst_knowledge_periods.moc"
