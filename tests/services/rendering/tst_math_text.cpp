// TeX maths of answers typeset into rich text: what each construct becomes,
// that nothing written is lost, and that hostile input ends cleanly.

#include "harness/test_registry.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/math_text.h"

#include <QTest>
#include <QTextDocument>

using namespace kestrum::rendering;

namespace {

// The words a reader sees (the rich text without its mark-up; thin and
// wide spaces read as plain ones).
QString shown(const QString &html)
{
    // The round trip through a document decodes entities and drops the tags: "x<sup>2</sup>" reads
    // "x2", "&lt;" reads "<", and "<br/>" becomes the line feed that the matrix row expects.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

// The tests go from the inside out: mathToHtml() gets bare TeX without dollar signs,
// looksLikeMaths() gets the text between two dollars, and AnswerBlockBuilder gets whole answers in
// which the dollars have to be found first.
class TestMathText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row checks a result twice: "html" is one fragment of the mark-up, "words" is the complete
    // visible text. A lost or doubled character therefore fails the row even when the fragment is
    // right.
    void constructs_data()
    {
        QTest::addColumn<QString>("tex");
        QTest::addColumn<QString>("html"); // a part the result must hold
        QTest::addColumn<QString>("words"); // what is shown

        QTest::newRow("letters italic, digits upright") << "x2" << "<i>x</i>2" << "x2";
        QTest::newRow("superscript of a group") << "e^{i\\pi}" << "<sup><i>i</i>π</sup>" << "eiπ";
        QTest::newRow("subscript of one item") << "x_1" << "<sub>1</sub>" << "x1";
        QTest::newRow("both scripts") << "x_i^2" << "<sub><i>i</i></sub><sup>2</sup>" << "xi2";
        QTest::newRow("relation spaced") << "a\\leq b" << "\u2009≤\u2009" << "a ≤ b";
        // The hyphen becomes U+2212, without the thin spaces that a relation such as ≤ gets in the
        // row above.
        QTest::newRow("minus sign") << "a-b" << "\u2212" << "a\u2212b";
        // Three layouts of a fraction follow. Plain digits are raised and lowered around U+2044; a
        // numerator of several terms gets brackets, giving (a+b)/c; and one that has a script of
        // its own stays on the line with an ordinary slash, so that the script is not raised
        // twice.
        QTest::newRow("simple fraction") << "\\frac{1}{2}" << "<sup>1</sup>\u2044<sub>2</sub>" << "1\u20442";
        QTest::newRow("fraction of terms") << "\\frac{a+b}{c}" << "(<i>a</i>+<i>b</i>)/<i>c</i>" << "(a+b)/c";
        QTest::newRow("fraction with a script on the line") << "\\frac{\\pi^2}{6}" << "π<sup>2</sup>/6" << "π2/6";
        QTest::newRow("square root") << "\\sqrt{x}" << "√<span style=\"text-decoration: overline\"><i>x</i>"
                                     << "√x";
        QTest::newRow("cube root") << "\\sqrt[3]{8}" << "<sup>3</sup>√" << "3√8";
        // The space inside \text is kept and the one after the group is dropped, so exactly one
        // space stands between "if" and "x".
        QTest::newRow("text keeps its spaces upright") << "\\text{if } x" << "if " << "if x";
        QTest::newRow("bold") << "\\mathbf{v}" << "<b><i>v</i></b>" << "v";
        QTest::newRow("double struck") << "\\mathbb{R}" << "ℝ" << "ℝ";
        // U+0302 is a combining mark and has to follow its letter.
        QTest::newRow("accent") << "\\hat{x}" << "<i>x</i>\u0302" << "x\u0302";
        QTest::newRow("function upright") << "\\sin x" << "sin\u2009<i>x</i>" << "sin x";
        QTest::newRow("big operator with limits") << "\\sum_{n=1}^{\\infty}" << "∑<sub>" << "∑n = 1∞";
        QTest::newRow("delimiters sized") << "\\left( x \\right)" << "(<i>x</i>)" << "(x)";
        QTest::newRow("matrix rows") << "\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}" << "<br/>"
                                     << "(a b\nc d)";
        QTest::newRow("escaped percent") << "50\\%" << "50%" << "50%";
        QTest::newRow("mark-up characters escaped") << "a<b" << "&lt;" << "a < b";
        // The name keeps its backslash, and only the braces around the argument disappear.
        QTest::newRow("unknown command shown as written") << "\\foo{x}" << "\\foo" << "\\foox";
    }
    void constructs()
    {
        QFETCH(QString, tex);
        QFETCH(QString, html);
        QFETCH(QString, words);
        const QString result = mathToHtml(tex);
        QVERIFY2(result.contains(html), qPrintable(result));
        QCOMPARE(shown(result), words);
    }

    // Unbalanced, truncated and deeply nested input ends, and keeps what
    // was written.
    void brokenInputEnds_data()
    {
        QTest::addColumn<QString>("tex");
        QTest::newRow("unclosed group") << "x^{2";
        QTest::newRow("stray close") << "x}}";
        QTest::newRow("script without base") << "^^_";
        QTest::newRow("command at the end") << "x\\";
        QTest::newRow("fraction without arguments") << "\\frac";
        QTest::newRow("open optional") << "\\sqrt[3";
        QTest::newRow("environment without end") << "\\begin{cases} a \\\\ b";
        // The nesting is far deeper than real formulas have. The x in the middle must still come
        // out, so giving up on the input without showing it fails the row.
        QTest::newRow("deep groups") << QString(5000, u'{') + u'x' + QString(5000, u'}');
        QTest::newRow("deep commands") << QStringLiteral("\\hat").repeated(5000) + u'x';
        QTest::newRow("deep environments") << QStringLiteral("\\begin{a}").repeated(500) + u'x';
        // A NUL used to read as "no end" and was never consumed.
        QTest::newRow("NUL character") << QStringLiteral("a") + QChar(0) + QStringLiteral("x");
        // Here the NUL stands where "^" expects its argument, a different place from the row
        // above.
        QTest::newRow("NUL as a script") << QStringLiteral("x^") + QChar(0);
    }
    void brokenInputEnds()
    {
        QFETCH(QString, tex);
        const QString result = mathToHtml(tex);
        // Rows without an x, such as "\\frac" or "^^_", pass as soon as mathToHtml() returns; they
        // only show that it ends.
        QVERIFY(!tex.contains(u'x') || shown(result).contains(u'x'));
    }

    void inlineSpansThatAreMaths_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<bool>("maths");
        QTest::newRow("one letter") << "x" << true;
        QTest::newRow("command") << "\\alpha + 1" << true;
        QTest::newRow("script") << "x ^ 2" << true;
        QTest::newRow("equation") << "a = b" << true;
        // This is what lies between the dollars of "$5 and $10", the case that spansInAnswers()
        // tests again in a full sentence.
        QTest::newRow("words between prices") << "5 and " << false;
        QTest::newRow("empty") << "" << false;
    }
    void inlineSpansThatAreMaths()
    {
        QFETCH(QString, span);
        QFETCH(bool, maths);
        QCOMPARE(looksLikeMaths(span), maths);
    }

    void spansInAnswers_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("html");
        QTest::newRow("inline") << "Energy $E=mc^2$ holds." << false << "<sup>2</sup>";
        // Only a display formula that is alone in its paragraph is centred. The next row has the
        // same $$ among words, and there it stays in the line.
        QTest::newRow("display alone") << "$$\\int_0^1 x\\,dx$$" << true << "∫<sub>0</sub><sup>1</sup>";
        QTest::newRow("display inside words") << "so $$x^2$$ here" << false << "<sup>2</sup>";
        QTest::newRow("prices are not maths") << "from $5 to $ 10" << false << "from $5 to $ 10";
        QTest::newRow("two prices") << "costs $5 and $10 today" << false << "costs $5 and $10 today";
        QTest::newRow("one letter") << "let $x$ be" << false << "<i>x</i>";
    }
    void spansInAnswers()
    {
        QFETCH(QString, markdown);
        QFETCH(bool, centred);
        QFETCH(QString, html);
        const auto blocks = AnswerBlockBuilder().build(markdown);
        // This check also guards the calls to first() below, as a failed QCOMPARE leaves the
        // function before an empty list is read.
        QCOMPARE(blocks.size(), 1);
        QVERIFY2(blocks.first().html.contains(html), qPrintable(blocks.first().html));
        // Comparing with the flag tests both directions: an inline row fails if its block is
        // centred.
        QCOMPARE(blocks.first().html.startsWith(u"<div align=\"center\">"), centred);
    }
};

KESTRUM_REGISTER_TEST(TestMathText)
#include "tst_math_text.moc"
