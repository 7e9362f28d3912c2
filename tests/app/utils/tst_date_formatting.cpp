/*
 * Pins the exact texts produced for dates, elapsed times and playback lengths. Most tests come in
 * pairs: a _data slot fills a table and the slot of the same name runs once for each row. The
 * expected English texts depend on the default locale, which is set before the first test and
 * handed back after the last, so a test that changes it must restore it. The current time is
 * passed in or read from a fake clock, which keeps the results independent of the day the tests
 * run.
 */
#include "app/utils/date_time_extension.h"
#include "app/utils/datetime_ex.h"
#include "app/utils/time_format.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"

#include <QLocale>
#include <QTest>
#include <QTimeZone>

using namespace kestrum;
using namespace std::chrono_literals;

namespace {
// The fields are wall-clock time in the given zone, so the same numbers name different instants in
// different zones.
QDateTime at(int y, int mo, int d, int h, int mi, int s, const QTimeZone &zone)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), zone);
}
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}
// A fixed offset follows no zone rules, which allows offsets such as half an hour behind UTC.
QDateTime offset(int y, int mo, int d, int h, int mi, int s, int offsetSeconds)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::OffsetFromUTC, offsetSeconds);
}
} // namespace

class TestDateFormatting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Qt takes named zones from time zone data. Without it the rows below would fail with
        // puzzling texts, so the run stops here instead.
        QVERIFY(QTimeZone(QByteArrayLiteral("Europe/Berlin")).isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The default locale is shared by the whole process, so it must not stay American English for
    // whatever runs next.
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void isoTextWithOffset_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nine hours ahead") << at(2026, 1, 5, 9, 5, 3, QTimeZone("Asia/Seoul"))
                                          << "2026-01-05T09:05:03+09:00";
        QTest::newRow("three and a half behind") << at(2026, 1, 5, 9, 5, 3, QTimeZone("America/St_Johns"))
                                                 << "2026-01-05T09:05:03-03:30";
        // The offset belongs to the date, not just to the zone: St. John's is 3:30 behind in
        // January and 2:30 behind in July.
        QTest::newRow("summer time of the same zone") << at(2026, 7, 5, 9, 5, 3, QTimeZone("America/St_Johns"))
                                                      << "2026-07-05T09:05:03-02:30";
        QTest::newRow("universal") << utc(2026, 12, 31, 23, 59, 59) << "2026-12-31T23:59:59+00:00";
        // Cut, not rounded: 999 ms after midnight still reads 00:00:00.
        QTest::newRow("milliseconds dropped") << utc(2026, 1, 5).addMSecs(999) << "2026-01-05T00:00:00+00:00";
        // Berlin skips from 02:00 to 03:00 on this day. This row and the next are two hours apart
        // on the wall clock but one hour apart in time, 00:30 and 01:30 UTC.
        QTest::newRow("before the spring change") << at(2026, 3, 29, 1, 30, 0, QTimeZone("Europe/Berlin"))
                                                  << "2026-03-29T01:30:00+01:00";
        QTest::newRow("after the spring change") << at(2026, 3, 29, 3, 30, 0, QTimeZone("Europe/Berlin"))
                                                 << "2026-03-29T03:30:00+02:00";
        // Less than an hour behind keeps its minus (the instant stays right).
        QTest::newRow("half an hour behind") << offset(2026, 1, 5, 9, 5, 3, -1800) << "2026-01-05T09:05:03-00:30";
        // 5 * 3600 + 45 * 60 is 20700 seconds, which must split back into 05:45.
        QTest::newRow("odd minutes ahead") << offset(2026, 1, 5, 9, 5, 3, 5 * 3600 + 45 * 60)
                                           << "2026-01-05T09:05:03+05:45";
        QTest::newRow("small year unpadded") << utc(999, 2, 3, 4, 5, 6) << "999-02-03T04:05:06+00:00";
    }
    void isoTextWithOffset()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(DateTimeExtension::toYYYY_MM_DD_HH_MM_SS_XXX(date), expected);
    }

    void patternsFollowTheDefaultLocale()
    {
        // 21:05 in Seoul is 12:05 UTC, so a conversion would show up in the time patterns below.
        const QDateTime evening = at(2026, 1, 5, 21, 5, 3, QTimeZone("Asia/Seoul"));
        const QDateTime morning = utc(2026, 11, 25, 9, 7);
        // Own fields of the date, not converted.
        QCOMPARE(DateTimeExtension::formatyyyyMMdd(evening), QStringLiteral("2026-01-05"));
        QCOMPARE(DateTimeExtension::toMMMdyyyy(evening), QStringLiteral("Jan 5, 2026"));
        QCOMPARE(DateTimeExtension::toMMMD(morning), QStringLiteral("Nov 25"));
        QCOMPARE(DateTimeExtension::toCanvasInfoDateTime(evening), QStringLiteral("Jan 05, 2026 09:05 PM"));
        QCOMPARE(DateTimeExtension::toCanvasInfoDateTime(morning), QStringLiteral("Nov 25, 2026 09:07 AM"));
        QCOMPARE(DateTimeExtension::toCanvasDateTimeString(evening), QStringLiteral("Jan 5, 2026 21:05 PM"));
        // A quarter past midnight is 12:15 AM on the twelve-hour clock, not 00:15.
        QCOMPARE(DateTimeExtension::toCanvasInfoDateTime(utc(2026, 1, 5, 0, 15)), QStringLiteral("Jan 05, 2026 12:15 AM"));
        // A default-constructed QDateTime is invalid and must give an empty text.
        QCOMPARE(DateTimeExtension::toMMMdyyyy(QDateTime()), QString());

        QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
        // Built without arguments, so it takes the default set just above. Expected texts come
        // from it and not from literals, because the Korean wording belongs to Qt's locale data.
        const QLocale korean;
        QCOMPARE(DateTimeExtension::toMMMD(morning), korean.toString(morning, QStringLiteral("MMM d")));
        QVERIFY(DateTimeExtension::toCanvasInfoDateTime(evening).endsWith(korean.pmText()));
        QVERIFY(!DateTimeExtension::toMMMdyyyy(evening).contains(QLatin1String("Jan")));
        // Later tests compare English texts, so the default has to go back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void convertDateTimeGivesUtc()
    {
        // Seoul is nine hours ahead, so 08:00 on the 5th is 23:00 UTC on the 4th.
        const QDateTime seoul = at(2026, 1, 5, 8, 0, 0, QTimeZone("Asia/Seoul"));
        const QDateTime converted = DatetimeEX::convertDateTime(seoul);
        QCOMPARE(converted.timeSpec(), Qt::UTC);
        // Equality of QDateTime compares instants and would hold without any conversion; the
        // checks of spec, date and time around it show that the fields really moved.
        QCOMPARE(converted, seoul);
        QCOMPARE(converted.date(), QDate(2026, 1, 4));
        QCOMPARE(converted.time(), QTime(23, 0));
    }

    void timeSection_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        const QDateTime justAfterMidnight = utc(2026, 1, 15, 0, 0, 30);
        QTest::newRow("first second of today") << justAfterMidnight << utc(2026, 1, 15, 0, 0, 0) << "Today";
        // Only 31 seconds lie between the two, yet the day has changed: calendar days count here,
        // not hours passed.
        QTest::newRow("last second of yesterday") << justAfterMidnight << utc(2026, 1, 14, 23, 59, 59) << "Yesterday";
        QTest::newRow("first second of yesterday") << justAfterMidnight << utc(2026, 1, 14, 0, 0, 0) << "Yesterday";
        // Two calendar days back, though just 24 hours and 31 seconds earlier, so the date is
        // written out.
        QTest::newRow("day before yesterday") << justAfterMidnight << utc(2026, 1, 13, 23, 59, 59) << "Jan 13, 2026";
        QTest::newRow("later today") << utc(2026, 1, 15, 23, 59, 59) << utc(2026, 1, 15, 23, 59, 59) << "Today";
        // Days ahead have no word of their own and fall through to the date.
        QTest::newRow("tomorrow is a date") << justAfterMidnight << utc(2026, 1, 16, 8, 0) << "Jan 16, 2026";
        QTest::newRow("year boundary") << utc(2026, 1, 1, 0, 5) << utc(2025, 12, 31, 22, 0) << "Yesterday";
        // 2028 has a 29 February, so the day before 1 March is not the 28th.
        QTest::newRow("leap day") << utc(2028, 3, 1, 12, 0) << utc(2028, 2, 29, 1, 0) << "Yesterday";
        QTest::newRow("older, another year") << utc(2026, 1, 15, 9) << utc(2024, 7, 4, 9) << "Jul 4, 2024";
        // Now is taken in UTC: 08:00 in Seoul is 23:00 of the day before.
        QTest::newRow("now in another zone") << at(2026, 1, 15, 8, 0, 0, QTimeZone("Asia/Seoul"))
                                             << utc(2026, 1, 14, 12, 0) << "Today";
        // The date's own calendar fields count, without conversion.
        QTest::newRow("date in another zone") << utc(2026, 1, 14, 20, 0)
                                              << at(2026, 1, 15, 2, 0, 0, QTimeZone("Asia/Seoul")) << "Jan 15, 2026";
    }
    void timeSection()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(DatetimeEX::showTimeSection(date, now), expected);
    }

    void timeSectionReadsTheClock()
    {
        testing::FakeClock clock(utc(2026, 1, 15, 23, 59, 0));
        const QDateTime date = utc(2026, 1, 15, 1, 0);
        QCOMPARE(DatetimeEX::showTimeSection(date, clock), QStringLiteral("Today"));
        // 23:59:00 plus 60,000 ms is exactly 00:00:00 on the 16th, the first moment at which the
        // 15th is yesterday.
        clock.advance(60'000); // midnight
        QCOMPARE(DatetimeEX::showTimeSection(date, clock), QStringLiteral("Yesterday"));
        // One more full day makes it the 17th, two days after the date.
        clock.advance(24 * 3600'000);
        QCOMPARE(DatetimeEX::showTimeSection(date, clock), QStringLiteral("Jan 15, 2026"));
    }

    void relativeTime_data()
    {
        // Positive values lie in the past, negative ones in the future. The LL suffixes matter
        // because QTest expects the type of each value to match its column, here qint64.
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("now") << 0LL << "Just now";
        QTest::newRow("59 s") << 59LL << "Just now";
        // A date ahead of now, as with clocks that disagree, reads like a fresh one and not as a
        // negative count.
        QTest::newRow("future") << -3600LL << "Just now";
        QTest::newRow("60 s") << 60LL << "1 minute ago";
        QTest::newRow("61 s") << 61LL << "1 minute ago";
        // Units are cut, not rounded: 119 / 60 gives 1.
        QTest::newRow("119 s") << 119LL << "1 minute ago";
        QTest::newRow("59 min 59 s") << 3599LL << "59 minutes ago";
        QTest::newRow("1 h") << 3600LL << "1 hour ago";
        QTest::newRow("2 h") << 7200LL << "2 hours ago";
        QTest::newRow("23 h 59 min") << 86399LL << "23 hours ago";
        // Here "Yesterday" means one full day elapsed, 24 to under 48 hours, unlike
        // showTimeSection, which goes by the calendar.
        QTest::newRow("24 h") << 86400LL << "Yesterday";
        QTest::newRow("25 h") << 90000LL << "Yesterday";
        QTest::newRow("2 days") << 2 * 86400LL << "2 days ago";
        // 601,200 seconds are 6.96 days, which cuts to 6, so the week starts only at seven full
        // days.
        QTest::newRow("6 days 23 h") << 7 * 86400LL - 3600 << "6 days ago";
        QTest::newRow("7 days") << 7 * 86400LL << "1 week ago";
        QTest::newRow("13 days") << 13 * 86400LL << "1 week ago";
        QTest::newRow("14 days") << 14 * 86400LL << "2 weeks ago";
        // 29 / 7 gives 4 weeks; one day later the unit changes to months.
        QTest::newRow("29 days") << 29 * 86400LL << "4 weeks ago";
        QTest::newRow("30 days") << 30 * 86400LL << "1 month ago";
        QTest::newRow("60 days") << 60 * 86400LL << "2 months ago";
        // Months are 30 days long, so 400 / 30 gives 13. The count goes past twelve without
        // turning into years.
        QTest::newRow("400 days") << 400 * 86400LL << "13 months ago";
    }
    void relativeTime()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, expected);
        const QDateTime now = utc(2026, 1, 15, 9, 0);
        QCOMPARE(formatRelativeTime(now.addSecs(-secondsAgo), now), expected);
    }

    void relativeTimeEdges()
    {
        const QDateTime now = utc(2026, 1, 15, 9, 0);
        // A missing date and an invalid one both give an empty text, so the caller needs no check
        // of its own.
        QCOMPARE(formatRelativeTime(std::nullopt, now), QString());
        QCOMPARE(formatRelativeTime(QDateTime(), now), QString());
        // 59.999 s is still under a minute.
        QCOMPARE(formatRelativeTime(now.addMSecs(-59'999), now), QStringLiteral("Just now"));
        // Elapsed time across the spring change: noon to noon is 23 hours.
        const QTimeZone berlin("Europe/Berlin");
        // 11:00 UTC to 10:00 UTC the next day. Counting wall-clock time would give 24 hours and so
        // "Yesterday".
        QCOMPARE(formatRelativeTime(at(2026, 3, 28, 12, 0, 0, berlin), at(2026, 3, 29, 12, 0, 0, berlin)),
                 QStringLiteral("23 hours ago"));
        // A date in one zone against now in another compares instants.
        QCOMPARE(formatRelativeTime(at(2026, 1, 15, 17, 30, 0, QTimeZone("Asia/Seoul")), now),
                 QStringLiteral("30 minutes ago"));

        testing::FakeClock clock(now);
        const QDateTime sent = clock.now();
        QCOMPARE(formatRelativeTime(sent, clock), QStringLiteral("Just now"));
        // 5 * 60,000 ms is five minutes; the date stays fixed while the clock moves on.
        clock.advance(5 * 60'000);
        QCOMPARE(formatRelativeTime(sent, clock), QStringLiteral("5 minutes ago"));
    }

    void playbackDuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0LL << "00:00";
        QTest::newRow("65 s") << 65'000LL << "01:05";
        // The 999 ms are dropped: 65 seconds are one minute and five.
        QTest::newRow("fraction cut") << 65'999LL << "01:05";
        QTest::newRow("59 min 59 s") << 3'599'000LL << "59:59";
        // The hour part appears from 3,600,000 ms on; one second less still reads 59:59.
        QTest::newRow("one hour") << 3'600'000LL << "1:00:00";
        QTest::newRow("3725 s") << 3'725'000LL << "1:02:05";
        // 36,061,000 ms are 10 h, 1 min and 1 s. Minutes and seconds keep two digits, the hour
        // takes as many as it needs.
        QTest::newRow("hours unpadded") << 36'000'000LL + 61'000 << "10:01:01";
        // Lengths below zero are shown as zero, with no minus sign.
        QTest::newRow("negative") << -5'000LL << "00:00";
    }
    void playbackDuration()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, expected);
        QCOMPARE(formatPlaybackDuration(std::chrono::milliseconds(ms)), expected);
    }
};

KESTRUM_REGISTER_TEST(TestDateFormatting)
#include "tst_date_formatting.moc"
