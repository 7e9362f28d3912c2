/*
 * Checks, row by row, which digits are taken as a sign-in code from a copied text, and that
 * holdsCode() agrees with extract() about whether there is one. The table is the specification: a
 * row gives the text and the expected code, which is empty when none may be found.
 */
#include "harness/test_registry.h"
#include "pages/auth/sign_in/utils/otp_code_finder.h"

#include <QTest>

using namespace kestrum;

class TestOtpCodeFinder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsTheCodeOfACopiedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("six digits") << "246810" << "246810";
        QTest::newRow("six digits, blanks around") << "  246810\n" << "246810";
        QTest::newRow("four digits") << "4821" << "4821";
        QTest::newRow("eight digits") << "12345678" << "12345678";
        QTest::newRow("after code") << "Your code: 246810." << "246810";
        QTest::newRow("after CODE, no colon") << "CODE 246810 expires soon 99" << "246810";
        QTest::newRow("after verification") << "Verification:\t135790" << "135790";
        QTest::newRow("after otp") << "otp:: 112233 thanks" << "112233";
        // From a run of seven the last six digits count: 1234567 gives 234567.
        QTest::newRow("last run of seven") << "Ticket 1234567 done" << "234567";
        QTest::newRow("six then a shorter run") << "ref 654321 and 42" << "654321";
        QTest::newRow("five digits") << "12345" << "";
        QTest::newRow("seven digits alone") << "1234567" << "234567";
        QTest::newRow("no digits") << "hello" << "";
        QTest::newRow("empty") << "" << "";
        // These are the digits 246810 in another script; only ASCII digits make a code.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٤٦٨١٠") << "";
        // Neighbouring runs are not joined to reach six digits.
        QTest::newRow("two runs of five") << "12345 67890" << "";
        QTest::newRow("no-break space after code") << QString::fromUtf8("Order 1234567, code:\u00A0246810, 2 left")
                                                   << "246810";
        QTest::newRow("ideographic space after code") << QString::fromUtf8("Order 1234567 인증 code\u3000246810 (2)")
                                                      << "246810";
        QTest::newRow("thin spaces after otp") << QString::fromUtf8("Order 7654321 OTP:\u2009\u202F135790 ref 12") << "135790";
        QTest::newRow("no-break spaces around") << QString::fromUtf8("\u00A0246810\u2007") << "246810";
    }
    void findsTheCodeOfACopiedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(OtpCodeFinder::extract(text), code);
        // Checked for texts with and without a code, so neither function can change its rules
        // alone.
        QCOMPARE(OtpCodeFinder::holdsCode(text), !code.isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestOtpCodeFinder)
#include "tst_otp_code_finder.moc"
