// An AI answer cut into its prose and its code blocks.

#include "harness/test_registry.h"
#include "services/canvas_doc/answer_code_parts.h"

#include <QTest>

using namespace kestrum::canvas;

namespace {

// "text: …" or "code(language): …" per part, one part a line of the result,
// the line breaks inside a part written "/".
QString partsOf(const QString &markdown)
{
    QStringList out;
    for (const AnswerCodePart &part : splitAnswerCode(markdown)) {
        // Which field holds the content depends on the kind of the part: text for prose, code for
        // a code block.
        QString shown = part.kind == AnswerCodePart::Kind::text ? part.text : part.code;
        // The line break is kept free to separate parts. The code "a", "```", "b" on three lines
        // shows as "a/```/b", and a blank line inside a part shows as "//".
        shown.replace(u'\n', u'/');
        // Both values go into one arg call, which fills the places in a single pass. Chained calls
        // would also replace a "%2" that happened to stand in the language.
        out.append(part.kind == AnswerCodePart::Kind::text ? QStringLiteral("text: ") + shown
                                                           : QStringLiteral("code(%1): %2").arg(part.language, shown));
    }
    return out.join(u'\n');
}

} // namespace

// Each row of parts compares the whole cut of one answer: the order of the parts, their kinds,
// their languages and their exact text. The rules checked follow Markdown's blocks, so a change to
// how a fence, list or paragraph ends shows up in several rows.
class TestAnswerCodeParts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parts_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("parts");
        QTest::newRow("prose only") << "Sales rose **12%**.\n\nNext: Friday" << "text: Sales rose **12%**.//Next: Friday";
        // The line breaks that touch the fence belong to neither part, while the indent inside the
        // code stays.
        QTest::newRow("fence between prose")
            << "Here:\n```python\ndef f():\n    return 1\n```\nDone." << "text: Here:\ncode(python): def f():/    return 1\ntext: Done.";
        QTest::newRow("language is the info's first word") << "```js title=a.js\nlet a;\n```" << "code(js): let a;";
        QTest::newRow("no language, one line, still code") << "```\nls -la\n```" << "code(): ls -la";
        // A fence is closed by its own character, at least as many times as it was opened. Three
        // tildes are closed by four, and the backticks between them are code.
        QTest::newRow("tildes, longer closing fence") << "~~~sh\necho ```\n~~~~\nafter" << "code(sh): echo ```\ntext: after";
        QTest::newRow("a shorter fence does not close") << "````\na\n```\nb\n````" << "code(): a/```/b";
        // With no closing fence the rest of the answer is code, and the final line break is
        // dropped.
        QTest::newRow("unclosed fence runs to the end") << "Intro\n```go\nfunc main() {\n" << "text: Intro\ncode(go): func main() {";
        // Blanks at the end of a line and blank lines at the end of the code go, but the blank
        // line between the two statements stays.
        QTest::newRow("trailing blank lines and spaces go")
            << "```c\nint a;\n\nint b;  \n\n \n```" << "code(c): int a;//int b;";
        QTest::newRow("crlf line ends") << "```\r\na\r\nb\r\n```\r\n" << "code(): a/b";
        // As many blanks as the opening fence has are taken from each line: with two, "  a"
        // becomes "a" and "    b" becomes "  b".
        QTest::newRow("indented fence loses its indent") << "  ```\n  a\n    b\n  ```" << "code(): a/  b";
        QTest::newRow("inline code stays prose") << "Call `run()` now" << "text: Call `run()` now";
        QTest::newRow("backtick info with a backtick is no fence") << "```a`b\nx" << "text: ```a`b/x";
        // Four blanks after a blank line make code, and it takes two such lines for a part of its
        // own; the next row has one and stays prose with its indent.
        QTest::newRow("indented code of two lines") << "Run:\n\n    make\n    make test\n\nok"
                                                   << "text: Run:\ncode(): make/make test\ntext: ok";
        QTest::newRow("indented code of one line stays prose") << "Run:\n\n    make\n" << "text: Run://    make";
        // Without a blank line before them, indented lines cannot break into a paragraph.
        QTest::newRow("indented lines continue a paragraph") << "a\n    b\n    c" << "text: a/    b/    c";
        QTest::newRow("indented lines inside a list") << "- a\n\n    b\n    c" << "text: - a//    b/    c";
        // The marker "1. " is three columns wide, so a fence indented by three is inside the item
        // and stays in its prose.
        QTest::newRow("fence inside a list item") << "1. a\n   ```\n   x\n   ```" << "text: 1. a/   ```/   x/   ```";
        QTest::newRow("fence at the margin ends a list") << "- a\n```\nx\n```" << "text: - a\ncode(): x";
        QTest::newRow("list ends at an unindented line after a blank")
            << "- a\n\nb\n\n    c\n    d" << "text: - a//b\ncode(): c/d";
        // A line is inside a list item when it is indented to the item's
        // content column, the column after the marker and its blanks.
        QTest::newRow("fence indented less than the item's content ends the list")
            << "1. Install it:\n  ```\n  pip install x\n  ```\n2. Run it."
            << "text: 1. Install it:\ncode(): pip install x\ntext: 2. Run it.";
        // "10. " puts the content at column four, and the fence has three blanks.
        QTest::newRow("after a blank, a line short of a wide marker's column ends the list")
            << "10. a\n\n   ```\n   x\n   ```" << "text: 10. a\ncode(): x";
        QTest::newRow("after a blank, a fence at the content column stays in the item")
            << "- a\n\n  ```\n  x\n  ```" << "text: - a//  ```/  x/  ```";
        QTest::newRow("a paragraph goes on under an item, whatever the indent")
            << "- a\nb\n    c\n    d" << "text: - a/b/    c/    d";
        // The underline turns the line above into a heading, so no paragraph is open for the
        // indented lines to go on.
        QTest::newRow("indented code after a heading's underline")
            << "Title\n=====\n    a\n    b" << "text: Title/=====\ncode(): a/b";
        QTest::newRow("indented code after an empty quote line") << ">\n    a\n    b" << "text: >\ncode(): a/b";
        QTest::newRow("a quote's paragraph goes on over indented lines")
            << "> q\n    a\n    b" << "text: > q/    a/    b";
        QTest::newRow("a quote ends at a blank line") << "> q\n\n    a\n    b" << "text: > q\ncode(): a/b";
        QTest::newRow("an item that begins blank ends at a blank line")
            << "-\n\n    a\n    b" << "text: -\ncode(): a/b";
        // "***" starts like a bullet but is a rule, so it opens no item that could hold the
        // indented lines.
        QTest::newRow("rule is no list item") << "***\n\n    c\n    d" << "text: ***\ncode(): c/d";
        QTest::newRow("heading does not hold a paragraph open") << "# T\n    c\n    d" << "text: # T\ncode(): c/d";
        // A fence with nothing in it is still a part, which keeps its language.
        QTest::newRow("empty fence") << "```py\n```" << "code(py): ";
        QTest::newRow("blank lines around prose go") << "\n \nSo.\n\t\n```\nx\n```\n\n" << "text: So.\ncode(): x";
        QTest::newRow("nothing") << "" << "";
    }
    void parts()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, parts);
        QCOMPARE(partsOf(markdown), parts);
    }

    void lineCountCountsEveryPiece_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lines");
        // Lines are the pieces between line breaks, so empty code counts as one line, and "a\n\nb"
        // as three.
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("one") << "a" << 1;
        QTest::newRow("blank line inside") << "a\n\nb" << 3;
    }
    void lineCountCountsEveryPiece()
    {
        QFETCH(QString, code);
        QFETCH(int, lines);
        QCOMPARE(answerCodeLineCount(code), lines);
    }
};

KESTRUM_REGISTER_TEST(TestAnswerCodeParts)
#include "tst_answer_code_parts.moc"
