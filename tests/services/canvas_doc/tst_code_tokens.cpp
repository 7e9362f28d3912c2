// The code block's text preparation and its tokenizer.

#include "harness/test_registry.h"
#include "services/canvas_doc/code_tokens.h"

#include <QTest>

using namespace kestrum::canvas;

namespace {

// Tokens as "kind:text" joined by spaces, plain white space left out.
QString tokensOf(const QString &code)
{
    // Indexed with int(t.kind) below, so the order here has to match the order of CodeTokenKind's
    // values; a kind added or moved there needs the same change here, or tokens get the wrong
    // label.
    static const char *names[] = {"comment", "keyword", "string", "number", "call", "plain"};
    QStringList out;
    for (const CodeToken &t : tokenizeCode(code)) {
        const QString text = code.mid(t.from, t.length);
        if (t.kind == CodeTokenKind::plain && text.trimmed().isEmpty())
            continue;
        out.append(QString::fromLatin1(names[int(t.kind)]) + u':' + text);
    }
    return out.join(u' ');
}

} // namespace

class TestCodeTokens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tokens_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tokens");
        // The comment ends before the line feed: y on the next line is plain again.
        QTest::newRow("hash starts a comment anywhere") << "x = #fff\ny" << "plain:x plain:= comment:#fff plain:y";
        QTest::newRow("block comment") << "a /* b */ c" << "plain:a comment:/* b */ plain:c";
        QTest::newRow("unclosed block comment") << "/* b" << "comment:/* b";
        QTest::newRow("call after spaces") << "foo  (1)" << "call:foo plain:( number:1 plain:)";
        QTest::newRow("member access") << "obj.prop.run()" << "call:obj plain:. call:prop plain:. call:run plain:( plain:)";
        // A dot after a name makes it a call just as a parenthesis does, so a is a call and b,
        // with nothing behind it, is plain.
        QTest::newRow("name after the dot") << "a.b" << "call:a plain:. plain:b";
        QTest::newRow("digits then letters") << "12px" << "number:12 plain:px";
        QTest::newRow("signed exponent") << "1.5e-3" << "number:1.5e-3";
        QTest::newRow("digits and a dot") << "7." << "number:7 plain:.";
        QTest::newRow("keywords by case") << "None True nil null NULL" << "keyword:None keyword:True keyword:nil keyword:null plain:NULL";
        QTest::newRow("string with escape") << "'a\\'b' x" << "string:'a\\'b' plain:x";
        // The code is five characters, a quote, abc and one backslash. The escape has no character
        // after it, and the token must still end at the end of the text.
        QTest::newRow("unterminated string ending in a backslash") << "\"abc\\" << "string:\"abc\\";
        QTest::newRow("line comment") << "x // note\ny" << "plain:x comment:// note plain:y";
    }
    void tokens()
    {
        QFETCH(QString, code);
        QFETCH(QString, tokens);
        QCOMPARE(tokensOf(code), tokens);
    }

    // Tokens have to follow one another without gap or overlap, white space included. The variable
    // at holds the end of the previous token, where the next must start; after the last it must
    // equal the code's length.
    void tokensCoverTheCode()
    {
        const QString code = "fn main() { let s = \"x\"; /* c */ 42 }";
        qsizetype at = 0;
        for (const CodeToken &t : tokenizeCode(code)) {
            QCOMPARE(t.from, at);
            QVERIFY(t.length > 0);
            at += t.length;
        }
        QCOMPARE(at, code.size());
    }

    void prepare_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << "" << "" << 0;
        // U+200B and U+FEFF are format characters that QChar::isSpace() does not count as white
        // space, so trimming alone would leave the third line standing.
        QTest::newRow("trailing blank lines go") << "a\n  \n\u00A0\u200B\uFEFF\n\t" << "a" << 1;
        // Any white space makes a line blank, not only ASCII's.
        QTest::newRow("trailing lines of other white space go")
            << "a\n\u3000\n\u2003\u202F\n\f\v\n\u2028\u2029\u1680" << "a" << 1;
        QTest::newRow("a line of the next-line control goes") << "a\n\u0085\n\f" << "a" << 1;
        // Lines are dropped from the end only while they are blank. The second line has a letter,
        // so it stays and keeps its own trailing U+3000.
        QTest::newRow("a line of white space and a letter stays") << "a\n\u3000x\u3000\n\u3000" << "a\n\u3000x\u3000" << 2;
        QTest::newRow("blank line inside stays") << "a\n\nb\n" << "a\n\nb" << 3;
        QTest::newRow("CRLF") << "a\r\nb\r\n" << "a\nb" << 2;
        QTest::newRow("lone CR ends a line") << "a\rb" << "a\nb" << 2;
        // The first CR ends line one and the CRLF pair ends an empty line two, hence three lines.
        // Turning lone CRs into line feeds before the pairs would give one break too many.
        QTest::newRow("lone CR before CRLF") << "a\r\r\nb" << "a\n\nb" << 3;
    }
    void prepare()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(int, lines);
        const PreparedCode prepared = prepareCode(text);
        QCOMPARE(prepared.code, code);
        QCOMPARE(prepared.lineCount, lines);
    }
};

KESTRUM_REGISTER_TEST(TestCodeTokens)
#include "tst_code_tokens.moc"
