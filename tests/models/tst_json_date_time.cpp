// ISO 8601 date-times as the service writes them: microseconds and the
// UTC/local distinction survive a read and a write.

#include "core/json_date_time.h"
#include "harness/test_registry.h"

#include <QTest>

using kestrum::json::DateTime;

// A DateTime carries microseconds and a UTC mark. The text rows cover its full precision, while
// the slots on QDateTime cover conversion to a type that stops at milliseconds.
class TestJsonDateTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written"); // empty: the text does not parse
        QTest::addColumn<bool>("utc");

        // The utc value matters only for rows that parse. Failing rows end before it is compared,
        // so they just pass false.
        auto row = [](const char *name, const char *text, const char *written, bool utc) {
            QTest::newRow(name) << QString(text) << QString(written) << utc;
        };
        row("utc with milliseconds", "2024-03-05T07:08:09.123Z", "2024-03-05T07:08:09.123Z", true);
        // The fraction is written with three digits, or with six when there is a part below the
        // millisecond.
        row("utc with microseconds", "2024-03-05T07:08:09.123456Z", "2024-03-05T07:08:09.123456Z", true);
        row("microseconds below a millisecond", "2024-03-05T07:08:09.000001Z", "2024-03-05T07:08:09.000001Z",
            true);
        // Extra digits are cut, not rounded: .1234569 becomes .123456, where rounding would give
        // .123457.
        row("digits past the microsecond are dropped", "2024-03-05T07:08:09.1234569Z",
            "2024-03-05T07:08:09.123456Z", true);
        // The digits are a decimal fraction, so .5 means 500 milliseconds and not 5.
        row("one fraction digit", "2024-03-05T07:08:09.5Z", "2024-03-05T07:08:09.500Z", true);
        row("comma fraction", "2024-03-05T07:08:09,25Z", "2024-03-05T07:08:09.250Z", true);
        row("lower-case zone letter", "2024-03-05T07:08:09z", "2024-03-05T07:08:09.000Z", true);
        row("blank before the zone", "2024-03-05T07:08:09 Z", "2024-03-05T07:08:09.000Z", true);
        // An offset is used to find the UTC instant and is then dropped: 16:08:09 less nine hours
        // is 07:08:09, written with Z.
        row("positive offset", "2024-03-05T16:08:09+09:00", "2024-03-05T07:08:09.000Z", true);
        // A negative offset is added, minutes included: 07:08:09 plus 5:30 is 12:38:09.
        row("negative offset with minutes", "2024-03-05T07:08:09-05:30", "2024-03-05T12:38:09.000Z", true);
        row("offset without colon", "2024-03-05T07:08:09+0900", "2024-03-04T22:08:09.000Z", true);
        row("offset hours only", "2024-03-05T07:08:09+09", "2024-03-04T22:08:09.000Z", true);
        // Applying the offset can change day, month and year at once: nine hours before 01:00 on 1
        // January is 16:00 on 31 December.
        row("offset back across new year", "2024-01-01T01:00:00+09:00", "2023-12-31T16:00:00.000Z", true);
        row("offset forward across a leap day", "2024-02-28T23:30:00-01:00", "2024-02-29T00:30:00.000Z", true);
        // Without a zone the clock time is kept unchanged, marked as not UTC, and written without
        // Z.
        row("no zone is local", "2024-03-05T07:08:09.123456", "2024-03-05T07:08:09.123456", false);
        row("blank instead of T", "2024-03-05 07:08:09", "2024-03-05T07:08:09.000", false);
        row("date only", "2024-03-05", "2024-03-05T00:00:00.000", false);
        row("without hyphens and colons", "20240305T070809Z", "2024-03-05T07:08:09.000Z", true);
        row("hours and minutes only", "2024-03-05T07:08", "2024-03-05T07:08:00.000", false);
        // Years beyond four digits are written with a sign and six digits.
        row("six-digit year", "+012024-03-05T00:00:00Z", "+012024-03-05T00:00:00.000Z", true);
        row("year before the common era", "-000044-03-15T12:00:00Z", "-000044-03-15T12:00:00.000Z", true);
        // Years are counted through zero here, whereas QDate has no valid year 0.
        row("year zero", "0000-01-01T00:00:00Z", "0000-01-01T00:00:00.000Z", true);
        row("last year the text form holds", "+999999-12-31T23:59:59.999999Z", "+999999-12-31T23:59:59.999999Z", true);
        row("first year the text form holds", "-999999-01-01T00:00:00Z", "-999999-01-01T00:00:00.000Z", true);
        // The limit applies to the instant after conversion. One hour before 01:00 is exactly the
        // first moment allowed.
        row("offset back into the first year", "-999999-01-01T01:00:00+01:00", "-999999-01-01T00:00:00.000Z", true);
        // A zone that moves the instant out of those years would be written
        // as seven digits, which do not read back.
        row("offset past year 999999", "999999-12-31T23:00:00-05:00", "", false);
        // One hour before the first allowed moment falls in year -1000000, so the text is refused
        // although its own year is in range.
        row("offset before year -999999", "-999999-01-01T00:00:00+01:00", "", false);
        row("seven-digit year", "+1000000-01-01T04:00:00.000Z", "", false);
        // Only ASCII digits count, even though Unicode classes these characters as digits too.
        row("digits of another script", "\u0662\u0660\u0662\u0664-03-05", "", false);
        row("full-width digits in the time", "2024-03-05T\uFF10\uFF17:08:09Z", "", false);
        // In many regular expressions a closing $ also matches before a last line end, so a
        // pattern anchored that way would let this text through.
        row("trailing line end", "2024-03-05T07:08:09Z\n", "", false);
        row("slashes", "05/03/2024", "", false);
        // Values out of range are refused, not carried over: month 13 does not become January of
        // the next year.
        row("month 13", "2024-13-05", "", false);
        row("30 February", "2024-02-30", "", false);
        row("hour 24", "2024-03-05T24:00:00", "", false);
        row("minute 60", "2024-03-05T07:60:00", "", false);
        row("zone without a time", "2024-03-05Z", "", false);
        row("one-digit offset", "2024-03-05T07:08:09+9", "", false);
        row("trailing text", "2024-03-05T07:08:09Zx", "", false);
        row("empty", "", "", false);
    }

    void parses()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QFETCH(bool, utc);
        const std::optional<DateTime> parsed = DateTime::parse(text);
        // The expected text doubles as the failure mark, so an empty one means that no value may
        // come back. If one does, the message shows it.
        if (written.isEmpty()) {
            QVERIFY2(!parsed, qPrintable(parsed ? parsed->toIsoString() : QString()));
            return;
        }
        QVERIFY(parsed);
        QCOMPARE(parsed->toIsoString(), written);
        QCOMPARE(parsed->isUtc(), utc);
        // What is written reads back as the same value.
        QCOMPARE(DateTime::parse(written), parsed);
    }

    void keepsMicroseconds()
    {
        const DateTime value = *DateTime::parse(u"2024-03-05T07:08:09.123456Z");
        // This is only the part below the millisecond: 123456 microseconds are 123 milliseconds
        // and 456 microseconds.
        QCOMPARE(value.microsecond(), 456);
        // QDateTime has no room for the 456 microseconds, so just the 123 milliseconds arrive.
        QCOMPARE(value.toQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 123), Qt::UTC));
    }

    void convertsToAndFromQDateTime()
    {
        const DateTime local = *DateTime::parse(u"2024-03-05T07:08:09.250");
        QCOMPARE(local.toQDateTime().timeSpec(), Qt::LocalTime);
        QCOMPARE(local.toQDateTime().time(), QTime(7, 8, 9, 250));
        // The way back gives an equal value because .250 has nothing below a millisecond to lose.
        QCOMPARE(DateTime::fromQDateTime(local.toQDateTime()), local);

        // A QDateTime with a fixed offset is turned into UTC: 16:00 at nine hours ahead becomes
        // 07:00.
        const QDateTime offset(QDate(2024, 3, 5), QTime(16, 0), Qt::OffsetFromUTC, 9 * 3600);
        QCOMPARE(DateTime::fromQDateTime(offset).toIsoString(), QStringLiteral("2024-03-05T07:00:00.000Z"));
        QVERIFY(DateTime::fromQDateTime(QDateTime()).isNull());
    }

    void nullValue()
    {
        const DateTime none;
        QVERIFY(none.isNull());
        // The text of a null value is a null string, not merely an empty one.
        QVERIFY(none.toIsoString().isNull());
        QVERIFY(!none.toQDateTime().isValid());
        // Zero is a valid time of day, so it is the date, 30 February, that makes the value null.
        QVERIFY(DateTime::utc(QDate(2024, 2, 30), 0).isNull());
        // The time is given in microseconds of the day. 86400 seconds are 86,400,000,000
        // microseconds, one more than a day can hold, and the qint64 cast keeps the product from
        // overflowing int.
        QVERIFY(DateTime::local(QDate(2024, 2, 3), qint64(86400) * 1000000).isNull());
    }
};

KESTRUM_REGISTER_TEST(TestJsonDateTime)
#include "tst_json_date_time.moc"
