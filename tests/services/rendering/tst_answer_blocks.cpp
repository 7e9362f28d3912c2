// Answer text into top-level blocks: block structure, what links and
// pictures may do, citation badges, and the rows a streaming answer changes.

#include "harness/test_registry.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/answer_block_model.h"
#include "services/rendering/answer_renderer.h"
#include "services/rendering/answer_table_rows.h"
#include "services/rendering/selection_text.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace kestrum::rendering;

namespace {

// Writes the blocks as one comparable line. A level above 0 is appended, so a heading of level 3
// reads "heading3", a bullet list "list" and the numbered lists here "list1".
QString kinds(const QList<AnswerBlock> &blocks)
{
    QStringList names;
    for (const auto &block : blocks)
        names << blockKindName(block.kind) + (block.level > 0 ? QString::number(block.level) : QString());
    return names.join(u',');
}

// Goes straight to the builder, past the renderAnswer step and its options. Tests on streaming,
// bare citation numbers or labelled chips call renderAnswer instead.
QList<AnswerBlock> markdown(const QString &text)
{
    return AnswerBlockBuilder().build(text);
}

// An answer with every kind of block, as the service writes it.
QString longAnswer()
{
    // The order of the blocks is part of the tests: the table is block 6, the code 7, the diagram
    // 8, the tip 9 and the canvas 12, and they are looked up by these positions. The bracketed
    // numbers count too. They run 1, 2, 1, 2, so the one in the table gets the key 2_3.
    return QStringLiteral(
        "# Quarterly review\n\nRevenue grew **12%** in the quarter [1], led by *exports* [2].\n\n"
        "## Details\n\n- Costs fell by `3%` [1]\n- Hiring paused\n\n1. First\n2. Second\n\n"
        "> Growth is expected to continue.\n\n"
        "| Region | Sales | Change |\n|:--|--:|:-:|\n| North | 120 | +4% |\n| South | 80 | **-2%** [2] |\n\n"
        "```python\ndef total(xs):\n    return sum(xs)\n```\n\n"
        "```mermaid\ngraph TD\n  A[Plan] --> B[Build]\n```\n\n"
        "<varnTips icon=\"info\" key=\"t1\">Ask for a breakdown by month.</varnTips>\n\n"
        "![Chart](https://example.com/chart.png)\n\n---\n\n"
        "<varnCanvas title=\"Plan\" author=\"Mina\" createdAt=\"2025-03-04T10:00:00Z\">Body of the plan"
        "</varnCanvas>\n\nThat is all.");
}

} // namespace

// The early tests look at single blocks. The later ones stream a text tick by tick and compare
// with renderAnswer called on the same text without a cache. A cache may save work, but it may not
// change a block. The model tests then check that a tick touches no more rows than it has to,
// because the signals decide what a view makes again.
class TestAnswerBlocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void structure_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("paragraphs") << "one\ntwo\n\nthree" << "paragraph,paragraph";
        QTest::newRow("headings") << "# a\n### b\nc" << "heading1,heading3,paragraph";
        QTest::newRow("setext heading") << "Title\n=====\n" << "heading1";
        QTest::newRow("lists") << "- a\n- b\n\n1. c\n" << "list,list1";
        QTest::newRow("list ends at a paragraph") << "- a\n\npara" << "list,paragraph";
        // The nested list belongs to the quote. Only top-level blocks are listed, so it does not
        // appear in the result.
        QTest::newRow("quote with a list inside") << "> a\n> - b\n" << "quote";
        QTest::newRow("fenced and indented code") << "```js\nx\n```\n\n    y\n" << "code,code";
        QTest::newRow("unclosed fence runs to the end") << "```\nx\n\ny" << "code";
        QTest::newRow("diagram, any letter case") << "```Mermaid\ngraph TD\n```" << "diagram";
        QTest::newRow("table") << "| a | b |\n|---|---|\n| 1 | 2 |" << "table";
        QTest::newRow("header and separator without body is a table") << "| a |\n|---|" << "table";
        QTest::newRow("rule") << "a\n\n***\n\nb" << "paragraph,rule,paragraph";
        QTest::newRow("raw HTML stays a paragraph") << "<div>x</div>\n\ny" << "paragraph,paragraph";
        QTest::newRow("tip marker paragraph") << "[VARN_TIP:icon=info]Save often[/VARN_TIP]" << "tip";
        QTest::newRow("open tip marker is text") << "[VARN_TIP:icon=info]Save often" << "paragraph";
        QTest::newRow("lone picture") << "![a](https://x.org/a.png)" << "image";
        // The blank between the pictures makes no paragraph of its own, and a plain http address
        // is accepted like https.
        QTest::newRow("two pictures") << "![a](https://x.org/a.png) ![b](http://x.org/b.png)" << "image,image";
        QTest::newRow("empty") << "" << "";
    }
    void structure()
    {
        QFETCH(QString, text);
        QFETCH(QString, kinds);
        // The fetched column is a local variable called kinds and hides the helper of that name,
        // so the call needs the leading "::".
        QCOMPARE(::kinds(markdown(text)), kinds);
    }

    // The words of every script come through as written, around mark-up and
    // in runs long and short, and the rich text escapes what it must.
    void wordsAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::newRow("Korean around emphasis")
            << u"연차는 **열다섯 날**이 주어집니다"_qs << u"연차는 열다섯 날이 주어집니다"_qs
            << u"연차는 <b>열다섯 날</b>이 주어집니다"_qs;
        QTest::newRow("a long Latin run, then accents and signs")
            << u"The leave policy gives fifteen days a year: café, naïve, € 5 – ok"_qs
            << u"The leave policy gives fifteen days a year: café, naïve, € 5 – ok"_qs
            << u"The leave policy gives fifteen days a year: café, naïve, € 5 – ok"_qs;
        // These characters take two UTF-16 units each. A run cut between the two units would no
        // longer give the character back.
        QTest::newRow("characters beyond the basic plane")
            << u"웃음 😀 and 𝑥 in *𝔸😀*"_qs << u"웃음 😀 and 𝑥 in 𝔸😀"_qs << u"웃음 😀 and 𝑥 in <i>𝔸😀</i>"_qs;
        // The plain text keeps the signs as typed, while the rich text escapes all four, inside
        // the code span as well as outside.
        QTest::newRow("escaped signs between words")
            << u"a < b & 다 > \"라\" `x<y`"_qs << u"a < b & 다 > \"라\" x<y"_qs
            << u"a &lt; b &amp; 다 &gt; &quot;라&quot; <span style=\"font-family: monospace; color: #C7254E; "
               u"background-color: #F3F4F6;\">x&lt;y</span>"_qs;
        // QString::fromUtf8 drops a byte order mark at the very start of its input. A conversion
        // that works run by run has to keep the mark when a run happens to begin with it.
        QTest::newRow("a byte order mark inside words stays")
            << u"a\uFEFFb 가\uFEFF나"_qs << u"a\uFEFFb 가\uFEFF나"_qs << u"a\uFEFFb 가\uFEFF나"_qs;
    }
    void wordsAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        const auto blocks = markdown(text);
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first().plain, plain);
        QCOMPARE(blocks.first().html, html);
    }

    void links_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("anchor"); // empty: no link at all
        // The & of the query must be written as &amp; in the attribute; the address itself is
        // unchanged.
        QTest::newRow("https") << "[a](https://x.org/p?q=1&r=2)" << "href=\"https://x.org/p?q=1&amp;r=2\"";
        QTest::newRow("http upper case") << "[a](HTTP://x.org)" << "href=\"HTTP://x.org\"";
        QTest::newRow("mailto") << "[mail](mailto:a@x.org)" << "href=\"mailto:a@x.org\"";
        QTest::newRow("autolink") << "see https://x.org/a now" << "href=\"https://x.org/a\"";
        QTest::newRow("www autolink") << "see www.x.org now" << "href=\"http://www.x.org\"";
        QTest::newRow("javascript") << "[a](javascript:alert(1))" << "";
        QTest::newRow("file") << "[a](file:///etc/passwd)" << "";
        QTest::newRow("data") << "[a](data:text/html,x)" << "";
        QTest::newRow("relative") << "[a](/settings)" << "";
        QTest::newRow("custom scheme") << "[a](kestrum://open)" << "";
        // Raw HTML is shown as words. The tag arrives escaped, as &lt;a, so the search for "<a "
        // below does not find it.
        QTest::newRow("raw anchor tag") << "<a href=\"javascript:x\">a</a>" << "";
    }
    void links()
    {
        QFETCH(QString, text);
        QFETCH(QString, anchor);
        const auto blocks = markdown(text);
        QCOMPARE(blocks.size(), 1);
        const QString html = blocks.first().html;
        if (anchor.isEmpty()) {
            QVERIFY2(!html.contains(u"<a "), qPrintable(html));
        } else {
            QVERIFY2(html.contains(anchor), qPrintable(html));
        }
        // The words of the link are always shown.
        QVERIFY(!blocks.first().plain.isEmpty());
        // The rule on schemes is also asked directly. It refuses ftp, for which there is no row
        // above.
        QVERIFY(isOpenableLink(u"https://x") && !isOpenableLink(u"javascript:x") && !isOpenableLink(u"ftp://x"));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("shown"); // picture address, or the words of the paragraph
        QTest::newRow("https picture") << "![Chart](https://x.org/c.png)" << "image" << "https://x.org/c.png";
        QTest::newRow("file picture shows its words") << "![Secret](file:///home/a.png)" << "paragraph" << "Secret";
        QTest::newRow("data picture shows its words") << "![Dot](data:image/png;base64,AAAA)" << "paragraph"
                                                      << "Dot";
        // A paragraph's rich text holds no pictures from the web, so the picture becomes a block
        // after the sentence. The blanks on both sides of it remain, hence the two in "See  here".
        QTest::newRow("picture inside a sentence follows it") << "See ![the chart](https://x.org/c.png) here"
                                                             << "paragraph,image" << "See  here";
        QTest::newRow("raw img tag stays text") << "<img src=\"https://x.org/c.png\">" << "paragraph"
                                                << "<img src=\"https://x.org/c.png\">";
    }
    void pictures()
    {
        QFETCH(QString, text);
        QFETCH(QString, kinds);
        QFETCH(QString, shown);
        const auto blocks = markdown(text);
        QCOMPARE(::kinds(blocks), kinds);
        const AnswerBlock &block = blocks.first();
        // One column serves both outcomes: the address when the first block is a picture,
        // otherwise the words of the paragraph.
        QCOMPARE(block.kind == BlockKind::Image ? block.url : block.plain, shown);
        QVERIFY(!block.html.contains(u"<img src=\"http") && !block.html.contains(u"file:"));
    }

    void citationBadges()
    {
        // Default options mean a finished answer without labels, where a bare [1] becomes a
        // numbered badge.
        const auto blocks = renderAnswer(u"Sales rose [1]. Costs fell [1] and [12]. See [x](citation://d?title=t)."_qs,
                                         RenderOptions{});
        QCOMPARE(blocks.size(), 1);
        const AnswerBlock &block = blocks.first();
        QStringList keys;
        for (const auto &citation : block.citations)
            keys << citation.key;
        // The same number twice gives two badges that tell each other apart.
        QCOMPARE(keys, (QStringList{"1_0", "1_1", "12_2"}));
        QVERIFY(block.html.contains(u"<a href=\"citation:1_1\"><img src=\"image://badge/1\""));
        // A citation link whose words are no number is shown as its words.
        QVERIFY(block.plain.endsWith(u"See x."));
        QCOMPARE(block.plain, u"Sales rose [1]. Costs fell [1] and [12]. See x."_qs);
    }

    // An agent answer: a number with a label is a chip with the label;
    // a bare number without one is text; a citation link without a label
    // keeps its numbered badge.
    void labelledCitationChips()
    {
        RenderOptions options;
        options.labelledCitations = true;
        // Labels exist for 1 and 2 only, so 3 and 4 below cover a bare number and a citation link
        // that have none.
        options.citationLabels = {{u"1"_qs, u"leave-policy.pdf"_qs}, {u"2"_qs, u"보고서.docx"_qs}};
        const auto blocks = renderAnswer(
            u"Leave is 15 days [1](#cite-1). Also [3] and [2](citation://d2?title=t) and [4](citation://d4)."_qs, options);
        QCOMPARE(blocks.size(), 1);
        const AnswerBlock &block = blocks.first();
        QStringList numbers;
        for (const auto &citation : block.citations)
            numbers << citation.number + u':' + citation.title;
        // Citation 2 keeps the title t from its own link although a label is known for it.
        // Citation 4 has neither, so its title is empty. The bare [3] is no citation at all.
        QCOMPARE(numbers, (QStringList{u"1:leave-policy.pdf"_qs, u"2:t"_qs, u"4:"_qs}));
        // The badge address carries the chip's width between two @ signs and then the label, so
        // the space for the picture is known from the address.
        QVERIFY(block.html.contains(u"image://badge/@"_qs + QString::number(citationChipWidth(u"leave-policy.pdf"_qs))
                                    + u"@leave-policy.pdf"_qs));
        // The label is percent-encoded in the address, while the extension stays readable. The
        // chip shows this label even though the record above has the title t.
        QVERIFY(block.html.contains(u"@%EB%B3%B4%EA%B3%A0%EC%84%9C.docx"_qs));
        QVERIFY(block.html.contains(u"image://badge/4\""_qs));
        QCOMPARE(block.plain, u"Leave is 15 days [1]. Also [3] and [2] and [4]."_qs);
        // The width stops growing at 140, so a label of 200 characters cannot push the line apart.
        QCOMPARE(citationChipWidth(QString(200, u'x')), 140);
    }

    // A backslash before a markdown character shows the character itself,
    // in an agent's answer as in any other.
    void markdownEscapesKept_data()
    {
        QTest::addColumn<bool>("agent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("plain");
        // Each text runs twice, with labelled citations off and on, because the two settings must
        // agree on escapes. The path in the row name tells which run failed.
        for (const bool agent : {false, true}) {
            const char *path = agent ? "agent" : "classic";
            QTest::addRow("%s: heading", path) << agent << "\\# not a heading" << "paragraph" << "# not a heading";
            QTest::addRow("%s: emphasis", path) << agent << "\\*not emphasis\\* and \\_plain\\_" << "paragraph"
                                                << "*not emphasis* and _plain_";
            // With its brackets escaped this is no link with words, but the address inside the
            // parentheses is still a bare address.
            QTest::addRow("%s: link", path) << agent << "see \\[the guide\\](https://x.org/g) here" << "paragraph"
                                            << "see [the guide](https://x.org/g) here";
            QTest::addRow("%s: strong", path) << agent << "\\_\\_init\\_\\_ runs first" << "paragraph"
                                              << "__init__ runs first";
        }
    }
    void markdownEscapesKept()
    {
        QFETCH(bool, agent);
        QFETCH(QString, text);
        QFETCH(QString, kinds);
        QFETCH(QString, plain);
        RenderOptions options;
        options.labelledCitations = agent;
        const auto blocks = renderAnswer(text, options);
        QCOMPARE(::kinds(blocks), kinds);
        QCOMPARE(blocks.first().plain, plain);
        const QString html = blocks.first().html;
        // The link check looks for an anchor whose words begin with "the", so an anchor around the
        // bare address alone does not fail it.
        QVERIFY2(!html.contains(u"<em>") && !html.contains(u"<strong>") && !html.contains(u"<a href=\"https://x.org/g\">the"),
                 qPrintable(html));
    }

    void citationRecord()
    {
        // Both the document id and the title are percent-decoded: doc%2042 becomes "doc 42". The
        // number comes from the words of the link, not from its address.
        const auto blocks = markdown(u"Fact [3](citation://doc%2042?title=Annual%20report)"_qs);
        QCOMPARE(blocks.first().citations.size(), 1);
        const CitationRef &ref = blocks.first().citations.first();
        QCOMPARE(ref.number, u"3");
        QCOMPARE(ref.docId, u"doc 42");
        QCOMPARE(ref.title, u"Annual report");
    }

    void copyRestoresCitationNumbers()
    {
        const auto blocks = renderAnswer(u"Sales **rose** [2] in Seoul.\nNew line [10]."_qs, RenderOptions{});
        QTextDocument document;
        document.setHtml(blocks.first().html);
        // characterCount() includes the paragraph mark that closes every QTextDocument, so the end
        // of the words is one less. The line break of the source is copied as a blank.
        QCOMPARE(selectionText(document, 0, document.characterCount() - 1),
                 u"Sales rose [2] in Seoul. New line [10]."_qs);
        // A part of the text, from the middle of a word to after a badge.
        QCOMPARE(selectionText(document, 8, 12), u"se [2]"_qs);
    }

    void holdBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("open bracket") << "Sales rose [" << "Sales rose ";
        QTest::newRow("number being written") << "Sales rose [12" << "Sales rose ";
        QTest::newRow("closed number may get a target") << "Sales rose [12]" << "Sales rose ";
        QTest::newRow("citation target being written") << "rose [1](citation://?ti" << "rose ";
        QTest::newRow("complete citation") << "rose [1](citation://?title=s)" << "rose [1](citation://?title=s)";
        // A blank after the bracket settles that no target follows, so the number can be shown.
        QTest::newRow("number then text") << "rose [1] and" << "rose [1] and";
        // Words in brackets are not held back, even while their address is incomplete; waiting is
        // for numbers.
        QTest::newRow("ordinary link being written") << "see [docs](https://x" << "see [docs](https://x";
        QTest::newRow("words in brackets") << "a [note" << "a [note";
    }
    void holdBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(withoutPartialCitation(text), shown);
    }

    void openFenceWhileStreaming()
    {
        RenderOptions streaming;
        streaming.streaming = true;
        const auto blocks = renderAnswer(u"Intro\n\n```python\nx = 1\n"_qs, streaming);
        QCOMPARE(kinds(blocks), u"paragraph,code"_qs);
        // The fence has no closing line yet. The block still holds the code without the last line
        // break and is marked as streaming.
        QCOMPARE(blocks.last().plain, u"x = 1"_qs);
        QVERIFY(blocks.last().streaming);
        // The first fence is closed and the second, indented by three blanks, is open. The result
        // gets one closing line, without an indent.
        QCOMPARE(withOpenFenceClosed(u"```\na\n```\n   ```js\nb"_qs), u"```\na\n```\n   ```js\nb\n```"_qs);
        // Four blanks make an indented code line, so these backticks open nothing and nothing is
        // added.
        QCOMPARE(withOpenFenceClosed(u"    ```\nindented code"_qs), u"    ```\nindented code"_qs);
        // The backticks must start the line, and there must be three of them. "a ```" and "`` ```"
        // therefore do not count, while "``` ```" opens a fence that then gets its closing line.
        QCOMPARE(withOpenFenceClosed(u"a ```\n`` ```\n``` ```\nb"_qs), u"a ```\n`` ```\n``` ```\nb\n```"_qs);
        QCOMPARE(withOpenFenceClosed(u"```\na\n```"_qs), u"```\na\n```"_qs);
        // The text already ends with a line break, so the closing line follows directly and no
        // empty code line appears.
        QCOMPARE(withOpenFenceClosed(u"x\n```\n"_qs), u"x\n```\n```"_qs);
    }

    void tables()
    {
        // The separator row sets three columns. The first body row has two cells and the second
        // has four, so one must be filled up and the other cut.
        const auto blocks = markdown(u"| A | B | C |\n|:--|--:|:-:|\n| 1 | **2** |\n| 4 | 5 | 6 | 7 |"_qs);
        QCOMPARE(blocks.size(), 1);
        const TableData &table = blocks.first().table;
        QCOMPARE(table.headerRows, 1);
        QCOMPARE(table.columns, 3);
        // The header counts as a row, so the body starts at rows[1].
        QCOMPARE(table.rows.size(), 3);
        for (const auto &row : table.rows)
            QCOMPARE(row.size(), 3); // short rows padded, long rows cut
        QCOMPARE(table.rows[0][0].align, CellAlign::Left);
        QCOMPARE(table.rows[1][1].align, CellAlign::Right);
        // This cell was added to fill the short row, and it still takes the alignment of its
        // column.
        QCOMPARE(table.rows[1][2].align, CellAlign::Center);
        QCOMPARE(table.rows[1][1].html, u"<b>2</b>");
        QCOMPARE(table.rows[1][2].plain, u"");
    }

    void longAnswerHasEveryBlock()
    {
        const auto blocks = renderAnswer(longAnswer(), RenderOptions{});
        QCOMPARE(kinds(blocks),
                 u"heading1,paragraph,heading2,list,list1,quote,table,code,diagram,tip,image,rule,canvas,paragraph"_qs);
        const AnswerBlock &tip = blocks.at(9);
        QCOMPARE(tip.tip.icon, u"info");
        QCOMPARE(tip.tip.text, u"Ask for a breakdown by month.");
        QCOMPARE(blocks.at(7).language, u"python");
        QCOMPARE(blocks.at(7).plain, u"def total(xs):\n    return sum(xs)");
        QCOMPARE(blocks.at(12).canvas.title, u"Plan");
        QCOMPARE(blocks.at(12).canvas.content, u"Body of the plan");
        // Badges are numbered across the whole message, tables included.
        QCOMPARE(blocks.at(6).table.rows[2][2].html.contains(u"citation:2_3"), true);
    }

    // Streaming: every tick re-renders the whole text; the model only ever
    // inserts, changes or replaces rows, and ends with the finished answer.
    void streamingTicks_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("one character a tick") << 1;
        QTest::newRow("seven characters a tick") << 7;
        QTest::newRow("forty characters a tick") << 40;
    }
    void streamingTicks()
    {
        QFETCH(int, step);
        const QString text = longAnswer();
        AnswerBlockModel model;
        // The tester checks the model after each signal and reports a wrong row count or index as
        // a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        RenderOptions streaming;
        streaming.streaming = true;
        // The limit is the length plus one step, so the last tick shows the whole text for any
        // step, and left() cuts the excess.
        for (qsizetype n = step; n < text.size() + step; n += step)
            model.setBlocks(renderAnswer(text.left(n), streaming));
        // The finishing call has streaming off. It must settle the last block in place, without a
        // model reset.
        model.setBlocks(renderAnswer(text, RenderOptions{}));

        QCOMPARE(resets.size(), 0);
        // After all the ticks the rows must equal those of a model that had been given the
        // finished answer at once.
        const auto finished = renderAnswer(text, RenderOptions{});
        QCOMPARE(model.blocks(), finished);
        // Rows are made about once per block, not once per tick.
        QVERIFY2(inserted.size() < 3 * finished.size(), qPrintable(QString::number(inserted.size())));
        // Row 8 is the diagram of longAnswer(). It began as a growing fence and has to be ready by
        // now.
        const QModelIndex diagram = model.index(8);
        QCOMPARE(diagram.data(AnswerBlockModel::KindRole).toString(), u"diagram");
        QCOMPARE(diagram.data(AnswerBlockModel::DiagramReadyRole).toBool(), true);
    }

    // A growing answer is cut where a new block cannot continue the one
    // before; the pieces before the end are reused as they were.
    void growingAnswerReusesItsPieces_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<int>("pieces");
        QTest::newRow("paragraphs and a heading") << "One.\n\nTwo.\n\n# Three\n\nFour" << 4;
        // Items with blank lines between them can belong to one loose list, so no cut is made
        // there, not even before the numbered item. The second piece is the closing paragraph.
        QTest::newRow("list items stay together") << "- a\n\n- b\n\n1. c\n\nText" << 2;
        // An indented line after a blank may continue the block before it, so the cut comes only
        // before "More".
        QTest::newRow("indented continuation") << "Text\n\n    code\n\nMore" << 2;
        QTest::newRow("blank lines inside a fence") << "```\na\n\nb\n```\n\nText" << 2;
        // The lines of three backticks are content, since a fence of four is closed by four or
        // more. All four fence lines together make an even number.
        QTest::newRow("longer closing fence") << "````\n```\n\nx\n```\n````\n\nText" << 2;
        // The mark-up conversion drops the last of an odd number of fence
        // lines, which would open the fence again to the end.
        QTest::newRow("odd fence lines tie the rest") << "````\n```\n\nx\n``````\n\nText" << 1;
        QTest::newRow("open mark-up element") << "<varnContent>One.\n\nTwo.</varnContent>\n\nThree" << 2;
        QTest::newRow("line of mark-up") << "One.\n\n<ul><li>a</li></ul>\n\nTwo" << 2;
        // </varn> does not close varnTips, so the element stays open to the end and no cut may be
        // made inside it.
        QTest::newRow("close of another name") << "<varnTips>One.\n\nTwo.</varn>\n\nThree" << 1;
        QTest::newRow("tag going on past its line ties the rest") << "One.\n\nTwo.\n\n<img src=\"a\n\nb\">\n\nThree" << 2;
        QTest::newRow("tag inside a tag ties the rest") << "One.\n\nTwo <img src=\"<code>\">\n\nThree" << 2;
        QTest::newRow("fence in a list item ties the rest") << "One.\n\nTwo.\n\n+ ```\n  x\n\n  ```\n\nThree" << 2;
        // A definition at the end gives the [a] at the start its address. No piece can be rendered
        // by itself, so the text stays whole.
        QTest::newRow("reference definition ties all") << "[a]\n\nText\n\n[a]: https://x.org" << 1;
    }
    void growingAnswerReusesItsPieces()
    {
        QFETCH(QString, markdown);
        QFETCH(int, pieces);
        QCOMPARE(pieceStarts(markdown).size(), pieces);

        RenderOptions streaming;
        streaming.streaming = true;
        RenderCache cache;
        const auto first = renderAnswer(markdown, streaming, &cache);
        // Keeping this copy matters for the check below. It holds on to the old strings, so their
        // memory cannot be given to new ones.
        const auto kept = cache.pieces;
        // The added words continue the last piece, which is why that piece alone may be rendered
        // anew.
        const QString grown = markdown + u" and more"_qs;
        // Equal blocks alone do not show any reuse. The loop below therefore compares the
        // addresses of the character data: the same address means the very string made before.
        QCOMPARE(renderAnswer(grown, streaming, &cache), renderAnswer(grown, streaming));
        // Every piece but the last is the one made before.
        for (qsizetype i = 0; i + 1 < kept.size(); ++i)
            QVERIFY(cache.pieces.at(i).markdown.constData() == kept.at(i).markdown.constData());
    }

    // A growing answer is searched for a canvas only past the text before:
    // a canvas that comes after a long text without one is found whichever
    // step cuts its marker, in either spelling.
    void canvasAfterALongTextIsFound_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("step");
        for (const char *tag : {"varnCanvas", "varncanvas"}) {
            for (int step : {1, 4, 7})
                QTest::addRow("%s, %d a tick", tag, step) << QString::fromLatin1(tag) << step;
        }
    }
    void canvasAfterALongTextIsFound()
    {
        QFETCH(QString, tag);
        QFETCH(int, step);
        // The sentences fill 900 characters and the marker starts at 902. Steps of 4 cut it after
        // "<v", "<varnC" and "<varnCanva", steps of 7 after "<" and "<varnCan". A search that
        // resumes exactly at the old end would miss the marker, so it has to reach back a little.
        const QString text = u"A sentence before the canvas. "_qs.repeated(30) + u"\n\n<"_qs + tag
            + u" title=\"Plan\">Body of the plan</"_qs + tag + u">\n\nAfter the canvas."_qs;
        RenderOptions streaming;
        streaming.streaming = true;
        RenderCache cache;
        for (qsizetype n = step; n < text.size() + step; n += step) {
            const QString shown = text.left(n);
            QCOMPARE(renderAnswer(shown, streaming, &cache), renderAnswer(shown, streaming));
        }
        const QList<AnswerBlock> blocks = renderAnswer(text, streaming, &cache);
        // Two equal results could both lack the canvas, so its presence is checked separately.
        QVERIFY(std::any_of(blocks.cbegin(), blocks.cend(),
                            [](const AnswerBlock &block) { return block.kind == BlockKind::Canvas; }));
    }

    // The service's mark-up around the cuts: elements open across blank
    // lines, fences the conversion counts differently from markdown, lines
    // that become list items. Streamed a few characters a tick, the pieces
    // must render exactly what the whole text renders.
    void streamedMarkupRendersAsTheWhole_data()
    {
        QTest::addColumn<QString>("text");
        // Whether the text is cut at all (an element never closed ties it).
        QTest::addColumn<bool>("cuts");
        QTest::newRow("content open across paragraphs")
            << "Intro.\n\n<varnContent>One [1].\n\nTwo.\n\nThree</varnContent>\n\nAfter.\n\nEnd." << true;
        // Without a closing tag everything behind the opening one belongs to the element,
        // including the long answer added below, so a single piece remains.
        QTest::newRow("paragraph element never closed") << "Intro.\n\n<varnParagraph>One.\n\nTwo\n\nThree" << false;
        QTest::newRow("list element over blank lines")
            << "Intro.\n\n<ul>\n<li>a</li>\n\n<li>b</li>\n</ul>\n\nAfter.\n\nEnd." << true;
        QTest::newRow("code element with blank lines")
            << "Intro.\n\n<code>x = 1;\n\ny = 2;</code>\n\nAfter.\n\nEnd." << true;
        QTest::newRow("html table") << "Intro.\n\n<table><tr><th>a</th></tr>\n\n<tr><td>1</td></tr></table>\n\nAfter."
                                    << true;
        // The line starts with three backticks but has more of them behind, so in markdown it is
        // inline code and not the start of a fence.
        QTest::newRow("inline fence line") << "Intro.\n\n``` x ```\n\nMiddle.\n\n```\ncode\n```\n\nEnd." << true;
        QTest::newRow("fenced mark-up") << "Intro.\n\n```html\n<p>a</p>\n\n<p>b</p>\n```\n\nAfter.\n\nEnd." << true;
        // &#45; is a hyphen. Once decoded, its line begins like a list item, which a cut made on
        // the raw text has to allow for.
        QTest::newRow("citation tokens and references")
            << u"One \u27E8CITE_1\u27E9.\n\n\u27E8CITE_2\u27E9 two.\n\n&#45; three\n\nFour [3].\n\nFive."_qs << true;
        QTest::newRow("trailing blanks before a cut") << "One.  \n\nTwo.\t\n\n\n\nThree." << true;
        QTest::newRow("markdown escapes") << "Intro.\n\n\\# not a heading, \\*not emphasis\\*\n\n\\[2\\] and [3].\n\nEnd." << true;
    }
    void streamedMarkupRendersAsTheWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, cuts);
        // Each case is followed by the long answer up to its canvas, so a state that is carried
        // wrongly past the case shows in many kinds of blocks.
        text += u"\n\n"_qs + longAnswer().left(longAnswer().indexOf(u"<varnCanvas"));
        RenderOptions streaming;
        streaming.streaming = true;
        RenderCache cache;
        for (qsizetype n = 1; n <= text.size(); n += 3) {
            const QString shown = text.left(n);
            QCOMPARE(renderAnswer(shown, streaming, &cache), renderAnswer(shown, streaming));
        }
        // Without this check a cache that never cuts would pass all the comparisons above.
        QCOMPARE(cache.pieces.size() > 1, cuts);
    }

    // A long paragraph is laid out by pieces: cut after a sentence's end
    // (failing that at a space, or anywhere) once a piece holds about
    // kParagraphPieceChars, never inside a span, each piece after the first
    // continuing the one before. The pieces hold the paragraph's words and
    // badges, and where one ends follows from the text before it: as the
    // paragraph grows a tick at a time, only its last row changes.
    void longParagraphIsLaidOutByPieces_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("longestPiece");
        QTest::newRow("sentences with a badge and emphasis")
            << u"The leave policy gives **fifteen days** a year [1](citation://doc-1?title=Policy). "_qs
            << int(kParagraphPieceChars + 120);
        QTest::newRow("Korean sentences") << u"연차는 입사 첫해에 열다섯 날이 주어집니다. "_qs << int(kParagraphPieceChars + 60);
        // With no sentence end to cut at, a piece may grow to about twice the usual size before a
        // blank will do.
        QTest::newRow("words without a sentence end") << u"alpha beta gamma delta "_qs << int(2 * kParagraphPieceChars + 10);
        // With no blank either, the limit is three times the size, and then the cut falls between
        // any two characters.
        QTest::newRow("one word without a space") << u"가나다라마바사아자차"_qs << int(3 * kParagraphPieceChars);
    }
    void longParagraphIsLaidOutByPieces()
    {
        QFETCH(QString, sentence);
        QFETCH(int, longestPiece);
        // The repeats are counted on the markdown, which is longer than the words shown wherever
        // there is mark-up. Asking for four pieces rather than twelve leaves room for that.
        const QString text = sentence.repeated(int(12 * kParagraphPieceChars / sentence.size()));
        const QList<AnswerBlock> blocks = markdown(text);
        QVERIFY2(blocks.size() >= 4, qPrintable(kinds(blocks)));
        QStringList words;
        int badges = 0;
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            const AnswerBlock &piece = blocks.at(i);
            QCOMPARE(piece.kind, BlockKind::Paragraph);
            QCOMPARE(piece.continued, i > 0);
            // The bound depends on the row because a piece runs on past the usual size to the next
            // good place for a cut.
            QVERIFY2(piece.plain.size() <= longestPiece, qPrintable(QString::number(piece.plain.size())));
            // As many closing as opening tags in each piece means that no bold span was cut in
            // two.
            QCOMPARE(piece.html.count(u"<b>"), piece.html.count(u"</b>"));
            badges += int(piece.citations.size());
            // Each badge in the rich text must have its record in the same piece, or a click on it
            // would find nothing there.
            QCOMPARE(piece.html.count(u"citation:"), piece.citations.size());
            words << piece.plain;
        }
        const AnswerBlock whole = markdown(text.left(sentence.size())).constFirst();
        QCOMPARE(badges, text.count(u"citation://"));
        // Blanks at the cuts may be lost, so both sides are compared without any. All other
        // characters must be there, in order and once.
        QCOMPARE(words.join(QString()).remove(u' '), whole.plain.repeated(text.size() / sentence.size()).remove(u' '));

        // A tick at a time, only the growing last row changes.
        AnswerBlockModel model;
        RenderOptions streaming;
        streaming.streaming = true;
        RenderCache cache;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        const qsizetype step = 40;
        for (qsizetype n = step; n < text.size(); n += step) {
            model.setBlocks(renderAnswer(text.left(n), streaming, &cache));
            // Two rows may change in a tick: the last one, and the one before it when the growing
            // row has just been cut and a new row follows.
            for (const QList<QVariant> &change : std::as_const(changed))
                QVERIFY(change.at(0).toModelIndex().row() >= model.rowCount() - 2);
            // Cleared after each tick, because the row numbers are measured against the row count
            // of that tick alone.
            changed.clear();
        }
        QCOMPARE(removed.size(), 0);
        // One insertion at most for each final piece: rows are added as the text grows and not
        // made again.
        QVERIFY(inserted.size() <= blocks.size());
    }

    // A long paragraph of plain words streams by its pieces: the pieces cut
    // off before its growing end are kept, and whatever comes after them
    // (mark-up, a line that makes the paragraph a heading or a table, a
    // picture, a tip, more blocks) renders exactly what the whole text
    // renders, a few characters a tick, with and without labelled citations.
    void longParagraphStreamsByItsPieces_data()
    {
        QTest::addColumn<QString>("text");
        // Whether the paragraph is kept in pieces at the end.
        QTest::addColumn<bool>("cuts");
        const QString words = u"The policy gives fifteen days a year, and (as said) \"more\" later. "_qs.repeated(60);
        QTest::newRow("plain words") << words << true;
        // 64 letters and a blank, 150 times, give 9750 characters in which only the blanks offer a
        // cut.
        QTest::newRow("long words without a sentence end") << (QString(64, u'a') + u' ').repeated(150) << true;
        QTest::newRow("Korean sentences") << u"연차는 입사 첫해에 열다섯 날이 주어집니다. "_qs.repeated(200) << true;
        QTest::newRow("mark-up after the words")
            << words + u"Then **bold**, *em*, `code`, [1](citation://d?title=T), [2] and <strong>tag</strong>. "_qs + words
            << true;
        // The asterisk at the start waits for its partner at the very end. All the words lie
        // inside one possible span, so none may be cut off.
        QTest::newRow("emphasis open before the words") << u"*"_qs + words + u"end*"_qs << false;
        // The line of equal signs turns the whole paragraph into a heading, long after its first
        // pieces were cut. They have to be given up again.
        QTest::newRow("heading underline") << words + u"Last words\n===\n\nAfter."_qs << false;
        QTest::newRow("table row") << words + u"a | b\n--- | ---\n1 | 2\n\nAfter."_qs << false;
        QTest::newRow("line break") << words + u"one line\nanother line\n\nAfter."_qs << false;
        QTest::newRow("break element") << words + u"one line<br>===\n\nAfter."_qs << false;
        // The picture leaves the paragraph for a block of its own, so the paragraph must be
        // rendered as a whole again.
        QTest::newRow("picture") << words + u"See ![Chart](https://example.com/chart.png)\n\nAfter."_qs << false;
        QTest::newRow("tip") << words + u"Note <varnTips icon=\"info\" key=\"t\">Ask.</varnTips>\n\nAfter."_qs << true;
        QTest::newRow("maths") << words + u"So $$x^2$$ holds.\n\nAfter."_qs << true;
        QTest::newRow("blocks after the paragraph")
            << words + u"\n\n# Heading\n\n- item\n\n"_qs + words + u"\n\n```\ncode\n```"_qs << true;
        // Bare addresses become links without any brackets, so a cut must not fall inside one
        // while it is still growing.
        QTest::newRow("address") << words + u"Mail a@b.org or www.example.com now. "_qs + words << true;
    }
    void longParagraphStreamsByItsPieces()
    {
        QFETCH(QString, text);
        QFETCH(bool, cuts);
        for (const bool labelled : {false, true}) {
            RenderOptions streaming;
            streaming.streaming = true;
            streaming.labelledCitations = labelled;
            streaming.citationLabels = {{u"2"_qs, u"Policy"_qs}};
            RenderCache cache;
            // Steps of 13 up to the length plus 12 are sure to include a tick with the whole text.
            for (qsizetype n = 1; n <= text.size() + 12; n += 13) {
                const QString shown = text.left(n);
                QCOMPARE(renderAnswer(shown, streaming, &cache), renderAnswer(shown, streaming));
            }
            // Other blocks have pieces too. Counting those that continue a paragraph tells whether
            // this paragraph itself was cut.
            const auto paragraphPieces = std::count_if(cache.pieces.cbegin(), cache.pieces.cend(), [](const auto &piece) {
                return piece.continuesParagraph;
            });
            QCOMPARE(paragraphPieces > 1, cuts);
        }
    }

    // A tick hands over only the end: the rows before it are the blocks
    // the rendering kept, and the rows are what the whole text renders;
    // once cut, most of a long answer is kept. The same text again (a
    // label or the language changed) keeps all but its streaming block.
    void renderedEndFollowsTheKeptRows_data()
    {
        QTest::addColumn<QString>("text");
        const QString words = u"The policy gives fifteen days a year, and (as said) \"more\" later. "_qs.repeated(40);
        QTest::newRow("short paragraphs") << (QString(64, u'a') + u"\n\n"_qs).repeated(60);
        QTest::newRow("long paragraph") << words;
        QTest::newRow("blocks and mark-up")
            << words + u"\n\n# Heading\n\n- item [1](citation://d?title=T)\n\n"_qs + words + u"\n\n```\ncode\n```"_qs;
    }
    void renderedEndFollowsTheKeptRows()
    {
        QFETCH(QString, text);
        RenderOptions streaming;
        streaming.streaming = true;
        AnswerBlockModel model;
        RenderCache cache;
        qsizetype kept = 0;
        for (qsizetype n = 1; n <= text.size() + 30; n += 31) {
            const QString shown = text.left(n);
            // The second round gives the same text again. Nothing has grown, yet the end that is
            // returned must still fit the rows kept.
            for (int again = 0; again < 2; ++again) {
                // The call sets kept to the number of rows that stay and returns the blocks that
                // follow them. The cache stands for what the model holds, so each result goes into
                // the model before the next call.
                QList<AnswerBlock> end = renderAnswerEnd(shown, streaming, cache, kept);
                // setBlocksFrom replaces the rows from this position on, so it must not lie past
                // the rows that exist.
                QVERIFY(kept <= model.rowCount());
                model.setBlocksFrom(kept, std::move(end));
                QCOMPARE(model.blocks(), renderAnswer(shown, streaming));
            }
        }
        // Comparing the rows would also succeed if everything were rendered anew each time. At
        // least half of the rows must have been kept at the last tick.
        QVERIFY2(kept >= model.rowCount() / 2, qPrintable(QString::number(kept)));
    }

    // Ticks that end where the end renders to no block (a fence just opened
    // with its language): the rows are still what the same text renders
    // at once, the block before the end marked as the one still growing.
    void endWithoutABlockKeepsTheRowBeforeStreaming_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ticks");
        // The ticks end after the blank line (3), after one backtick (4), after three (6) and
        // after the whole opening line (11).
        QTest::newRow("a fence opened after a paragraph") << u"a\n\n```html\n"_qs << QList<int>{3, 4, 6, 11};
        // Here the fence grows from one backtick straight to its complete line, without a tick
        // that ends on the bare three.
        QTest::newRow("a fence opened in one tick") << u"a\n\n```html\n"_qs << QList<int>{4, 11};
        QTest::newRow("a fence opened after a heading") << u"# Title\n\n```html\n"_qs << QList<int>{9, 10, 12, 17};
        QTest::newRow("a fence opened after two paragraphs")
            << u"one\n\ntwo\n\n```html\n"_qs << QList<int>{5, 10, 11, 13, 18};
    }
    void endWithoutABlockKeepsTheRowBeforeStreaming()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, ticks);
        RenderOptions streaming;
        streaming.streaming = true;
        AnswerBlockModel model;
        RenderCache cache;
        qsizetype kept = 0;
        for (const int n : ticks) {
            const QString shown = text.left(n);
            QList<AnswerBlock> end = renderAnswerEnd(shown, streaming, cache, kept);
            // An empty end is allowed here. The rows kept are then the whole answer, so the count
            // must still fit the model.
            QVERIFY(kept <= model.rowCount());
            model.setBlocksFrom(kept, std::move(end));
            const QList<AnswerBlock> atOnce = renderAnswer(shown, streaming);
            QCOMPARE(model.blocks(), atOnce);
            QVERIFY(!atOnce.isEmpty());
            // When the end gives no block, the row before it is the last one and must carry the
            // streaming mark itself, although its words did not change.
            QCOMPARE(model.index(model.rowCount() - 1).data(AnswerBlockModel::StreamingRole).toBool(), true);
        }
    }

    // The end of a stream renders only what follows the rows it keeps,
    // and shows what the whole finished text renders: a citation held back
    // while it was written, a fence the stream closed and the conversion
    // drops, the streaming row turning into a finished one.
    void finishedAnswerKeepsTheStreamedRows_data()
    {
        QTest::addColumn<QString>("text");
        // How much of the text the last tick lacked.
        QTest::addColumn<int>("lacked");
        const QString words = u"The policy gives fifteen days a year, and (as said) \"more\" later. "_qs.repeated(40);
        const QString paragraphs = (QString(64, u'a') + u"\n\n"_qs).repeated(60);
        QTest::newRow("short paragraphs") << paragraphs << 0;
        // A paragraph is 64 letters and two line breaks, so 132 missing characters are exactly two
        // paragraphs.
        QTest::newRow("short paragraphs, two more at the end") << paragraphs << 132;
        QTest::newRow("long paragraph") << words << 0;
        // The sentence has 66 characters. Lacking 70, the last tick stops a few characters before
        // the end of the sentence before it.
        QTest::newRow("long paragraph, a sentence more at the end") << words << 70;
        QTest::newRow("blocks and mark-up")
            << words + u"\n\n# Heading\n\n- item [1](citation://d?title=T)\n\n"_qs + words << 0;
        QTest::newRow("citation at the end") << words + u"\n\nLast [2](citation://d?title=T)"_qs << 0;
        QTest::newRow("fence left open") << words + u"\n\n```\ncode\n\nmore code"_qs << 0;
        // Dropped from the finished answer, the fence lets its code join the list item.
        QTest::newRow("fence left open after a list item") << words + u"\n\n- item\n\n```\n  code"_qs << 0;
    }
    void finishedAnswerKeepsTheStreamedRows()
    {
        QFETCH(QString, text);
        QFETCH(int, lacked);
        RenderOptions streaming;
        streaming.streaming = true;
        AnswerBlockModel model;
        RenderCache cache;
        qsizetype kept = 0;
        const qsizetype lastTick = text.size() - lacked;
        // The limit goes one step past the last tick and std::min caps each one, so the final tick
        // ends exactly at lastTick.
        for (qsizetype n = 31; n < lastTick + 31; n += 31) {
            QList<AnswerBlock> end = renderAnswerEnd(text.left(std::min(n, lastTick)), streaming, cache, kept);
            model.setBlocksFrom(kept, std::move(end));
        }
        // The streamed rows are checked first, so that a failure further down belongs to the
        // finishing step.
        QCOMPARE(model.blocks(), renderAnswer(text.left(lastTick), streaming));

        // The cache was filled with streaming on and is now used with it off. Finished pieces may
        // be taken over, but the streaming block has to be made anew.
        QList<AnswerBlock> end = renderAnswerEnd(text, RenderOptions{}, cache, kept);
        // Asked before the model is updated, so rowCount() is still the number of streamed rows
        // and half of those must survive.
        QVERIFY2(kept >= model.rowCount() / 2, qPrintable(QString::number(kept)));
        model.setBlocksFrom(kept, std::move(end));
        QCOMPARE(model.blocks(), renderAnswer(text, RenderOptions{}));
    }

    void unchangedRowsAreLeftAlone()
    {
        AnswerBlockModel model;
        RenderOptions streaming;
        streaming.streaming = true;
        // Three rows: the heading, the first paragraph and the growing one at row 2.
        model.setBlocks(renderAnswer(u"# Title\n\nFirst para.\n\nSecond"_qs, streaming));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.setBlocks(renderAnswer(u"# Title\n\nFirst para.\n\nSecond para"_qs, streaming));
        // A single signal from row 2 to row 2. A wider range would make a view redo the heading
        // and the first paragraph on each tick.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
        QCOMPARE(removed.size(), 0);
    }

    void kindChangeReplacesTheRow()
    {
        AnswerBlockModel model;
        RenderOptions streaming;
        streaming.streaming = true;
        // Without its separator line a row of cells is still a paragraph. The next tick brings
        // that line, and the block becomes a table.
        model.setBlocks(renderAnswer(u"Intro\n\n| a | b |"_qs, streaming));
        QCOMPARE(model.index(1).data(AnswerBlockModel::KindRole).toString(), u"paragraph");
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setBlocks(renderAnswer(u"Intro\n\n| a | b |\n|---|---|"_qs, streaming));
        QCOMPARE(model.index(1).data(AnswerBlockModel::KindRole).toString(), u"table");
        // The change of kind is reported as one row removed and one inserted at position 1, not as
        // changed data. "Intro" stays untouched.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        QCOMPARE(changed.size(), 0);
    }

    // A streaming table keeps one row model; each tick reports only the
    // rows that changed or came, so its view remakes nothing else.
    void streamingTableReportsOnlyItsChangedRows()
    {
        AnswerBlockModel model;
        RenderOptions streaming;
        streaming.streaming = true;
        // The text stops inside the row of b, so the table already has three rows: the header, a,
        // and the unfinished b.
        const QString head = u"Intro\n\n| name | size |\n|---|---|\n| a | 1 |\n| b "_qs;
        model.setBlocks(renderAnswer(head, streaming));
        auto *rows = qobject_cast<AnswerTableRows *>(model.index(1).data(AnswerBlockModel::TableRole).value<QObject *>());
        QVERIFY(rows);
        // The rows of a table are an item model of their own, so they get a tester of their own.
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(rows->headers(), QStringList({u"name"_qs, u"size"_qs}));
        QCOMPARE(rows->index(0).data(AnswerTableRows::HeadRole).toBool(), true);
        QCOMPARE(rows->index(1).data(AnswerTableRows::HeadRole).toBool(), false);

        // The spies start after the first fill, so they count what the next tick does and nothing
        // before it.
        QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
        QSignalSpy shape(rows, &AnswerTableRows::shapeChanged);
        // This tick finishes the row of b, which is row 2, and begins c as row 3: one change and
        // one insertion.
        model.setBlocks(renderAnswer(head + u"| 2 |\n| c"_qs, streaming));
        // The same object must come back. A new one would make the view build the whole table
        // again.
        QCOMPARE(model.index(1).data(AnswerBlockModel::TableRole).value<QObject *>(), rows);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 3);
        QCOMPARE(removed.size() + reset.size() + shape.size(), 0);
        const QVariantList last = rows->index(2).data(AnswerTableRows::CellsRole).toList();
        // The cells of a row are maps with the keys "plain" and "html". The unfinished row has
        // already been filled up to two cells.
        QCOMPARE(last.size(), 2);
        QCOMPARE(last.at(1).toMap().value(u"plain"_qs).toString(), u"2"_qs);

        // A selected badge in a cell is drawn selected, in that row only.
        model.setBlocks(renderAnswer(head + u"| 2 [1] |\n"_qs, streaming));
        // The table's block also lists the citations of its cells, and first() below needs at
        // least one.
        QVERIFY(!model.blocks().at(1).citations.isEmpty());
        // The update just above changed rows as well, and those signals must not count for the
        // selection.
        changed.clear();
        // Selecting a key changes the badge address in the cell's rich text, so the row must be
        // reported although the answer is the same.
        model.setSelectedCitationKey(model.blocks().at(1).citations.first().key);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QVERIFY(rows->index(2).data(AnswerTableRows::CellsRole).toList().at(1).toMap().value(u"html"_qs)
                    .toString()
                    .contains(u"/selected"_qs));

        // The row stops being a table: its rows go with it.
        QPointer<AnswerTableRows> gone(rows);
        model.setBlocks(renderAnswer(u"Intro\n\nOnly words"_qs, streaming));
        QVERIFY(!model.index(1).data(AnswerBlockModel::TableRole).value<QObject *>());
        // The rows may be deleted later from the event loop. QTRY_VERIFY keeps that loop running
        // while it waits for the QPointer to turn null.
        QTRY_VERIFY(gone.isNull());
    }

    void diagramWaitsUntilItLooksComplete_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<bool>("ready");
        // A known keyword alone is not enough: 12 characters are still too few while the text
        // grows, and 20 in the next row suffice.
        QTest::newRow("keyword, 12 characters, streaming") << "graph TD\nA-B" << true << false;
        QTest::newRow("keyword, 20 characters, streaming") << "graph TD\n  A --> Bxy" << true << true;
        // Without a keyword the length decides, and the limit lies between 30 and 31 characters.
        QTest::newRow("no keyword, 31 characters") << QString(31, u'x') << true << true;
        QTest::newRow("no keyword, 30 characters") << QString(30, u'x') << true << false;
        // A finished answer gets no more text, so even a short diagram is ready.
        QTest::newRow("short pie of a finished answer") << "pie\n\"a\":1" << false << true;
        // The keyword may follow a comment line. Together the two lines have 20 characters, enough
        // once a keyword is found.
        QTest::newRow("keyword on a later line") << "%% note\nflowchart LR" << true << true;
        // Having no source outweighs being finished: there is nothing to draw.
        QTest::newRow("empty never") << "" << false << false;
    }
    void diagramWaitsUntilItLooksComplete()
    {
        QFETCH(QString, source);
        QFETCH(bool, streaming);
        QFETCH(bool, ready);
        AnswerBlockModel model;
        RenderOptions options;
        options.streaming = streaming;
        // While streaming the fence is left open, as it would arrive; the finished answer has its
        // closing line.
        model.setBlocks(renderAnswer(u"```mermaid\n"_qs + source + (streaming ? u""_qs : u"\n```"_qs), options));
        QCOMPARE(model.index(0).data(AnswerBlockModel::KindRole).toString(), u"diagram");
        QCOMPARE(model.index(0).data(AnswerBlockModel::DiagramReadyRole).toBool(), ready);
    }
};

KESTRUM_REGISTER_TEST(TestAnswerBlocks)
#include "tst_answer_blocks.moc"
