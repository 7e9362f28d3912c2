/*
 * Checks grouped number output, which follows the default QLocale, and the lenient reading of JSON
 * values as doubles. Both reading functions run over the same rows: one turns a value without a
 * number into 0, the other into an empty optional. The output test changes the process-wide
 * default locale, and cleanup resets it.
 */
#include "app/utils/flexible_number.h"
#include "app/utils/number_extensions.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace kestrum;
using json::Json;


class TestNumberFormatting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each row, even after a failure, so a locale
    // set in one test does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void groupedNumbers()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(DoubleEx::separator(1234567.5), QStringLiteral("1,234,567.50"));
        QCOMPARE(DoubleEx::separator(0), QStringLiteral("0.00"));
        // Rounding to two decimals comes before grouping: 999.999 becomes 1000.00 and only then
        // needs a separator.
        QCOMPARE(DoubleEx::separator(999.999), QStringLiteral("1,000.00"));
        QCOMPARE(DoubleEx::separator(-1234.5), QStringLiteral("-1,234.50"));
        QCOMPARE(IntEx::separatorNoDigit(1234567), QStringLiteral("1,234,567"));
        QCOMPARE(IntEx::separatorNoDigit(999), QStringLiteral("999"));
        QCOMPARE(IntEx::separatorNoDigit(-1000), QStringLiteral("-1,000"));

        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(DoubleEx::separator(1234.5), QStringLiteral("1.234,50"));
        QCOMPARE(IntEx::separatorNoDigit(1234567), QStringLiteral("1.234.567"));

        // The C locale omits group separators by default; grouping is kept.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(IntEx::separatorNoDigit(1234567), QStringLiteral("1,234,567"));
    }

    // Rows without a number expect 0 in the number column, because that is what the plain function
    // returns. Only hasNumber tells the text "0" from a value that could not be read.
    void flexibleNumbers_data()
    {
        QTest::addColumn<Json>("value");
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<double>("number");
        QTest::newRow("integer") << Json(3) << true << 3.0;
        QTest::newRow("negative integer") << Json(-42) << true << -42.0;
        // 2 to the power 53 is 9007199254740992, which a double holds exactly, so the conversion
        // loses nothing.
        QTest::newRow("unsigned") << Json(std::uint64_t(1) << 53) << true << 9007199254740992.0;
        QTest::newRow("real") << Json(2.5) << true << 2.5;
        QTest::newRow("zero") << Json(0) << true << 0.0;
        QTest::newRow("text zero") << Json("0") << true << 0.0;
        QTest::newRow("text between spaces") << Json("  2.5  ") << true << 2.5;
        QTest::newRow("text with tab and newline") << Json("\t-7\n") << true << -7.0;
        QTest::newRow("text with plus") << Json("+1.25") << true << 1.25;
        QTest::newRow("text exponent") << Json("1e3") << true << 1000.0;
        QTest::newRow("text negative exponent") << Json("25E-1") << true << 2.5;
        QTest::newRow("text leading point") << Json(".5") << true << 0.5;
        QTest::newRow("text trailing point") << Json("5.") << true << 5.0;
        // Too small and too large are treated differently: 1e-400 becomes 0 and still counts as a
        // number, while 1e400 counts as none.
        QTest::newRow("text underflow") << Json("1e-400") << true << 0.0;
        QTest::newRow("non-breaking spaces") << Json("\u00a012\u00a0") << true << 12.0;
        QTest::newRow("letters") << Json("abc") << false << 0.0;
        QTest::newRow("empty text") << Json("") << false << 0.0;
        QTest::newRow("blank text") << Json("   ") << false << 0.0;
        QTest::newRow("number then letters") << Json("12abc") << false << 0.0;
        // A comma is accepted neither for grouping nor as a decimal sign. The text is refused as a
        // whole, so 1,000 does not turn into 1.
        QTest::newRow("grouped") << Json("1,000") << false << 0.0;
        QTest::newRow("decimal comma") << Json("2,5") << false << 0.0;
        QTest::newRow("hexadecimal") << Json("0x10") << false << 0.0;
        QTest::newRow("infinity word") << Json("Infinity") << false << 0.0;
        QTest::newRow("nan word") << Json("NaN") << false << 0.0;
        QTest::newRow("overflow") << Json("1e400") << false << 0.0;
        QTest::newRow("sign alone") << Json("-") << false << 0.0;
        // At least one digit is needed beside the point: .5 and 5. are read, a point alone is not.
        QTest::newRow("point alone") << Json(".") << false << 0.0;
        QTest::newRow("exponent without digits") << Json("1e") << false << 0.0;
        QTest::newRow("two signs") << Json("+-1") << false << 0.0;
        QTest::newRow("null") << Json(nullptr) << false << 0.0;
        // JSON booleans are not numbers, so true does not become 1.
        QTest::newRow("true") << Json(true) << false << 0.0;
        QTest::newRow("false") << Json(false) << false << 0.0;
        QTest::newRow("array") << Json::array({1}) << false << 0.0;
        QTest::newRow("object") << Json::object({{"value", 1}}) << false << 0.0;
        QTest::newRow("discarded (absent)") << Json(Json::value_t::discarded) << false << 0.0;
    }
    void flexibleNumbers()
    {
        QFETCH(Json, value);
        QFETCH(bool, hasNumber);
        QFETCH(double, number);
        // QCOMPARE allows doubles a small relative difference, which is nothing around zero, so an
        // expected 0 is met only by an exact 0.
        QCOMPARE(parseFlexibleDouble(value), number);
        const std::optional<double> orNull = parseFlexibleDoubleOrNull(value);
        QCOMPARE(orNull.has_value(), hasNumber);
        if (hasNumber)
            QCOMPARE(*orNull, number);
    }

    void flexibleNumbersFromAnswerText()
    {
        // Absent keys read like null.
        const Json body = json::parse(QByteArrayLiteral(R"({"a": "12.50", "b": 7, "c": null})"));
        QCOMPARE(parseFlexibleDouble(body.value("a", Json())), 12.5);
        QCOMPARE(parseFlexibleDouble(body.value("b", Json())), 7.0);
        // A stored null comes back as null, and a missing key yields the null passed as default,
        // so the parser sees the same value in both cases.
        QVERIFY(!parseFlexibleDoubleOrNull(body.value("c", Json())));
        QVERIFY(!parseFlexibleDoubleOrNull(body.value("missing", Json())));
    }
};

KESTRUM_REGISTER_TEST(TestNumberFormatting)
#include "tst_number_formatting.moc"
