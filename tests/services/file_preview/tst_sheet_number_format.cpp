// Cell texts from raw values and number format codes: numbers, currency,
// parentheses, percentages, dates and times in both date systems, and plain
// numbers.

#include "harness/test_registry.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/sheet/sheet_number_format.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace kestrum::sheet;

// Feeds raw cell values and number format codes through SheetNumberFormat and compares the texts
// it gives back. A slot ending in _data fills a table, and the slot with the same name without
// that ending then runs once per row, fetching its values by column name and type. The expected
// separators, month names and dollar signs hold under a US English default locale, which
// initTestCase sets before the first test and cleanupTestCase puts back. koreanNames changes that
// shared default for a moment, so it must restore it itself or the tests after it would see Korean
// texts.
class TestSheetNumberFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Copies the current default before replacing it. The copy keeps its value when setDefault
        // is called, so cleanupTestCase can hand it back to whatever runs later in the process.
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanupTestCase() { QLocale::setDefault(m_locale); }

    void formats_data()
    {
        QTest::addColumn<CellValue>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        // The parameter types turn a double, qint64, bool or literal into exactly the CellValue
        // and QString the columns were declared with. Streaming a value of another type into a row
        // is an error in Qt Test.
        auto row = [](const char *name, CellValue value, const QString &code, const QString &text) {
            QTest::newRow(name) << value << code << text;
        };
        row("grouped decimals", 1234.5, "#,##0.00", "1,234.50");
        // 1234.5 tells the two rounding rules apart: rounding halves to even would give 1234.
        row("halves away from zero", 1234.5, "0", "1235");
        row("dollar", 1234.5, "$#,##0.00", "$1,234.50");
        row("negative in parentheses", -1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)");
        // With no negative section the minus is added in front of the currency sign. In the row
        // above, the second section shows the sign with its parentheses, so no minus appears
        // there.
        row("negative dollar", -1234.5, "$#,##0.00", "-$1,234.50");
        // The currency is the text between the dollar sign and the dash in the brackets, here the
        // euro sign. The tag after the dash does not change the separators, which stay those of
        // the default locale.
        row("the code's own currency", -1234.5, "[$\u20AC-407]#,##0.00", "-\u20AC1,234.50");
        // The blank after the bracket is dropped and 1234.5 rounds up, hence USD1,235.
        row("currency name", 1234.5, "[$USD-409] #,##0", "USD1,235");
        row("locale tag is no currency", 1234.5, "[$-409]#,##0", "1,235");
        row("generic currency sign", 2.5, "\u00A4#,##0.00", "$2.50");
        // The quoted dollar is ordinary text and stays ahead of the opening parenthesis. The
        // parentheses stand for the sign, so -5 gets no minus.
        row("quoted dollar is no currency", qint64(-5), "_(\"$\"* #,##0.00_)", "$(5.00)");
        row("integer with decimals", qint64(42), "0.000", "42.000");
        row("percent", 0.125, "0.0%", "12.5%");
        // 0.125 becomes 12.5 before rounding, and the half goes up to 13; rounding to even would
        // give 12.
        row("percent rounded", 0.125, "0%", "13%");
        row("negative percent", -0.5, "0%", "-50%");
        // The digits are taken from the part before the exponent, so two decimals remain. The
        // fraction code below has no decimals at all and rounds to a whole number.
        row("exponent not rendered", 12345.678, "0.00E+00", "12345.68");
        row("fraction not rendered", 12345.678, "# ?/?", "12346");
        row("text code", 3.14, "@", "3");
        row("general", 2.5, " General ", "2.5");
        row("no code", qint64(-7), "", "-7");
        row("date", qint64(45292), "yyyy-mm-dd", "2024-01-01");
        row("short month", qint64(45292), "d-mmm-yy", "1-Jan-24");
        row("long month", qint64(45292), "mmmm d, yyyy", "January 1, 2024");
        row("weekday", qint64(45292), "dddd ddd", "Monday Mon");
        // The fraction of a serial is the time of day: 0.75 of 24 hours is 18:00, which the marker
        // turns into 6 PM.
        row("twelve-hour time", 45292.75, "h:mm AM/PM", "6:00 PM");
        row("24-hour time", 45292.75, "hh:mm:ss", "18:00:00");
        // A/P appears as written and no marker text replaces it, yet the hour still counts to
        // twelve: 6, not 18.
        row("letters print literally", 45292.75, "h:mm A/P", "6:00 A/P");
        row("quoted text and brackets", 45292.75, "[$-409]yyyy\"年\"m\"月\"", "2024年1月");
        // The serial is noon on 1 January. After seconds, mm is the month and gives 01; read as
        // minutes it would give 00.
        row("minutes after seconds read as month", 45292.5, "ss:mm", "00:01");
        // A backslash makes the character after it text, as office suites
        // write their codes; a quoted run is text, whatever it spells.
        row("escaped dashes", qint64(45356), "yyyy\\-mm\\-dd", "2024-03-05");
        row("escaped dashes, month name", qint64(45356), "d\\-mmm\\-yy", "5-Mar-24");
        row("escaped blank", 45356.75, "h:mm\\ AM/PM", "6:00 PM");
        // The escaped y must not join the year field before it, so four letters make 2024 and the
        // fifth is text.
        row("escaped letter", qint64(45356), "yyyy\\y", "2024y");
        row("escaped apostrophe", qint64(45356), "yy\\'", "24'");
        // A marker inside quotes does not switch the clock to twelve hours either, so the hour
        // stays 18.
        row("quoted am/pm is text", 45292.75, "h \"am/pm\"", "18 am/pm");
        row("a marker split by a literal is text", 45292.75, "h a\"x\"/p", "18 ax/p");
        // Literal text between two fields shows as written, however it is
        // written and however many pieces it comes in.
        row("letters between fields", 45292.75, "h:mm UTC", "18:00 UTC");
        // Three literal pieces lie between the fields: a quoted dash, an escaped dash and an empty
        // quoted run. They add up to two dashes, and mm after them is still the month.
        row("literals side by side", qint64(45292), "yyyy\"-\"\\-\"\"mm", "2024--01");
        row("empty literal", qint64(45292), "yyyy-mm-dd\"\"", "2024-01-01");
        // A backslash with nothing after it to escape shows nothing.
        row("backslash at the end", qint64(45292), "yyyy\\", "2024");
        // Apostrophes arrive quoted, bare and escaped. Qt's own date formats use the apostrophe as
        // their quote mark, so these are the literals most easily lost if a code is handed on to
        // Qt unescaped.
        row("apostrophes", qint64(45292), "yyyy\"'s\"' \\''", "2024's' ''");
        row("two markers side by side", 45292.75, "AM/PM\"\"AM/PM", "PMPM");
        row("two markers, escaped blank", 45292.25, "AM/PM\\ AM/PM", "AM AM");
        row("escaped dollar", 1234.5, "\\$#,##0.00", "$1,234.50");
        // The second section writes its own minus and dollar, so the value's sign must not be
        // added again. The colour in brackets leaves no text.
        row("escaped dollar, negative section", -1234.5, "\\$#,##0.00;[Red]\\-\\$#,##0.00", "-$1,234.50");
        row("escaped minus is no dollar", 1234.5, "\\-#,##0.00", "-1,234.50");
        row("quoted semicolon splits no section", 5.0, "\"a;b\"0.00", "a;b5.00");
        // A date code's other sections (a text section "@", as spreadsheet
        // applications write by default) show nothing for a number.
        row("time with a text section", 45356.75, "[$-409]h:mm\\ AM/PM;@", "6:00 PM");
        row("date with a text section", qint64(45356), "m/d/yy;@", "3/5/24");
        row("long date with a text section", qint64(45356), "[$-409]mmmm d, yyyy;@", "March 5, 2024");
        // The first section decides whether a number is a date. Here it is a number section, so 5
        // does not become a day.
        row("a number section before a date one", 5.0, "0.0;d", "5.0");
        // A number shows the literal text its section writes, where it
        // writes it.
        row("escaped percent sign", 12.5, "0.0\\%", "12.5%");
        row("unit after a blank", qint64(1500), "#,##0\\ \"kg\"", "1,500 kg");
        row("escaped parentheses", qint64(7), "\\(0\\)", "(7)");
        row("quoted unit", qint64(3), "0\\ \"pcs\"", "3 pcs");
        row("escaped quote", qint64(42), "0\\\"", "42\"");
        // The escaped comma is text at a fixed place among the digit positions, not a request for
        // grouping. With 1234 the 1 lands before it; in the next row 12 fills the last two
        // positions and the comma still shows.
        row("escaped comma between digits", qint64(1234), "#\\,##0", "1,234");
        row("escaped comma the digits do not reach", qint64(12), "#\\,##0", ",12");
        // Both zeros after the point count as decimals although a blank parts them, so 1.25 is not
        // rounded to one decimal.
        row("literal between decimals", 1.25, "0.0\\ 0", "1.2 5");
        row("text before a percent", 0.125, "\"up \"0%", "up 13%");
        row("negative section's own marks", -1234.5, "#,##0;\\(#,##0\\)", "(1,235)");
        row("negative section's minus", -3.0, "0\" m\";\\-0\" m\"", "-3 m");
        // Number codes apply to numbers. A boolean and a text pass by the code, so "007" keeps its
        // zeros, and an empty value gives an empty text.
        row("boolean", true, "0.00", "TRUE");
        row("text untouched", QString("007"), "0.00", "007");
        row("none", CellValue(), "0.00", "");
    }
    void formats()
    {
        QFETCH(CellValue, value);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QCOMPARE(SheetNumberFormat::format(value, code), text);
    }

    // The same serial in both date systems: the 1904 system starts 1462
    // days later, so its serial 0 is 1 January 1904.
    void dateSystems_data()
    {
        QTest::addColumn<CellValue>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("from1900");
        QTest::addColumn<QString>("from1904");
        // Serial 0 is 30 December 1899 in the 1900 system. Spreadsheets count a 29 February 1900
        // that did not exist, and this start makes dates from March 1900 on come out right.
        QTest::newRow("serial 0") << CellValue(qint64(0)) << "yyyy-mm-dd" << "1899-12-30" << "1904-01-01";
        QTest::newRow("serial 1") << CellValue(qint64(1)) << "yyyy-mm-dd" << "1899-12-31" << "1904-01-02";
        QTest::newRow("a 2024 date") << CellValue(qint64(45292)) << "yyyy-mm-dd" << "2024-01-01" << "2028-01-02";
        // 43830 + 1462 = 45292, the serial of 1 January 2024 in the 1900 system.
        QTest::newRow("1904 system's 2024") << CellValue(qint64(43830)) << "d-mmm-yy" << "31-Dec-19" << "1-Jan-24";
        QTest::newRow("date and time") << CellValue(43830.75) << "yyyy-mm-dd h:mm AM/PM" << "2019-12-31 6:00 PM"
                                       << "2024-01-01 6:00 PM";
        // The systems differ by whole days, so a code that shows just the time gives the same text
        // in both.
        QTest::newRow("time alone") << CellValue(0.5) << "hh:mm:ss" << "12:00:00" << "12:00:00";
        QTest::newRow("negative serial") << CellValue(qint64(-1)) << "yyyy-mm-dd" << "1899-12-29" << "1903-12-31";
        QTest::newRow("numbers do not move") << CellValue(43830.5) << "#,##0.00" << "43,830.50" << "43,830.50";
    }
    void dateSystems()
    {
        QFETCH(CellValue, value);
        QFETCH(QString, code);
        QFETCH(QString, from1900);
        QFETCH(QString, from1904);
        // The call without a date system pins the default argument to the 1900 system.
        QCOMPARE(SheetNumberFormat::format(value, code), from1900);
        QCOMPARE(SheetNumberFormat::format(value, code, DateSystem::from1900), from1900);
        QCOMPARE(SheetNumberFormat::format(value, code, DateSystem::from1904), from1904);
    }

    void dateSystemAttribute_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<bool>("is1904");
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("blanks around") << " 1 " << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("false") << "false" << false;
        // An unknown word falls back to the 1900 system instead of failing.
        QTest::newRow("unknown word") << "yes" << false;
    }
    void dateSystemAttribute()
    {
        QFETCH(QString, attribute);
        QFETCH(bool, is1904);
        QCOMPARE(dateSystemOf(attribute) == DateSystem::from1904, is1904);
    }

    void plainNumbers_data()
    {
        QTest::addColumn<CellValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole float") << CellValue(3.0) << "3";
        QTest::newRow("tenth") << CellValue(0.1) << "0.1";
        // Whole floats lose their fraction at 3 but show ".0" at 1e15, and 1e21 goes over to an
        // exponent.
        QTest::newRow("1e15") << CellValue(1e15) << "1000000000000000.0";
        QTest::newRow("1e21") << CellValue(1e21) << "1e+21";
        QTest::newRow("small") << CellValue(0.00000015) << "1.5e-7";
        QTest::newRow("negative") << CellValue(-2.25) << "-2.25";
        QTest::newRow("NaN") << CellValue(std::numeric_limits<double>::quiet_NaN()) << "";
        // This is -(2^53 + 1), which a double cannot hold. A detour through double would end in
        // 992.
        QTest::newRow("integer") << CellValue(qint64(-9007199254740993)) << "-9007199254740993";
    }
    void plainNumbers()
    {
        QFETCH(CellValue, value);
        QFETCH(QString, text);
        QCOMPARE(SheetNumberFormat::plainNumber(value), text);
    }

    // A date-coded number that is no date fails; the same number without a
    // date code is just a number.
    void datesOutOfRange_data()
    {
        QTest::addColumn<double>("serial");
        QTest::newRow("far future") << 1e12;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    }
    void datesOutOfRange()
    {
        QFETCH(double, serial);
        QVERIFY_THROWS_EXCEPTION(kestrum::office::OfficeError, SheetNumberFormat::format(serial, QStringLiteral("yyyy")));
        // Uses a fixed value, not the row's serial: 1e12 fails under a date code but is fine under
        // a number code.
        QCOMPARE(SheetNumberFormat::format(1e12, QStringLiteral("0")), "1000000000000");
    }

    void koreanNames()
    {
        QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
        const QString text = SheetNumberFormat::format(45292.75, QStringLiteral("mmm d h AM/PM"));
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The expected text is built from Qt's own Korean names, so it follows the locale data of
        // the Qt in use. Between them stand day 1 and hour 6 of the twelve-hour clock.
        QCOMPARE(text, QLocale(QLocale::Korean).monthName(1, QLocale::ShortFormat) + " 1 6 " + QLocale(QLocale::Korean).pmText());
    }

private:
    // The default locale found at the start, written by initTestCase and read by cleanupTestCase.
    QLocale m_locale;
};

KESTRUM_REGISTER_TEST(TestSheetNumberFormat)
#include "tst_sheet_number_format.moc"
