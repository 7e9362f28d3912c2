// Canvas texts read into block documents and written back: the written
// forms, colours and table alignments where they stand, the clean-up
// passes, and texts that stay as the person typed them.

#include "harness/test_registry.h"
#include "services/canvas_doc/block_markdown.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/canvas_preprocess.h"
#include "services/canvas_doc/document_text.h"

#include <QTest>

using namespace kestrum::canvas;
using kestrum::canvas::testing::describe;

// Checks the canvas text format in both directions, and the clean-up passes one by one. Documents
// are compared as the short text that describe gives, which shows types, attributes, runs and
// nesting together. The reading rows go from text to blocks; the writing rows go from built blocks
// to text and, but for one row, back to the same blocks. The passes rows pick a function by its
// name, and preprocess must also leave its own result unchanged. stableAfterOnePass allows the
// first save to change a text, but not the next one.
Q_DECLARE_METATYPE(QList<kestrum::canvas::Node>)

namespace {

// Puts the formatting on the runs and leaves the node itself without attributes. An empty list of
// runs gives a paragraph without text.
Node paragraph(const QList<TextRun> &runs)
{
    Node node(block::paragraph);
    for (const TextRun &run : runs)
        node.delta.append(run.text, run.attributes);
    return node;
}

// Builds a table whose cells stand row by row and name their own place, "r1c0" being the first
// cell of the second row. The alignments are keyed by {row, column} from zero, and a cell without
// an entry gets no alignment attribute at all.
Node tableOf(int rows, int cols, const QMap<QPair<int, int>, QString> &alignments)
{
    Node table(block::table, {}, {{"rowsLen", rows}, {"colsLen", cols}});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Node cell(block::tableCell, {}, {{"rowPosition", r}, {"colPosition", c}});
            Node text(block::paragraph, Delta(QString("r%1c%2").arg(r).arg(c)));
            // The alignment is kept in two places, as "textAlign" on the cell and as "align" on
            // its paragraph. tableComments checks that reading sets both, so a table built with
            // one of them would not match its read-back in the writing test.
            if (alignments.contains({r, c})) {
                cell.attributes.insert("textAlign", alignments.value({r, c}));
                text.attributes.insert("align", alignments.value({r, c}));
            }
            // append stores a copy, so the paragraph has to be complete before it goes into the
            // cell, and the cell before it goes into the table.
            cell.children.append(text);
            table.children.append(cell);
        }
    }
    return table;
}

} // namespace

// QTest runs each test slot once per row of the _data slot that shares its name. The slot
// codePassesThrough has no table and runs once.
class TestCanvasMarkup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reading_data()
    {
        // The expected text is the output of describe: one line per block, children indented by
        // two blanks. Attributes are held in a QVariantMap and so come out sorted by key, whatever
        // order the reader set them in.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // An empty text gives one empty paragraph, not a document without blocks. In the next row
        // a final line break likewise opens a second, empty paragraph.
        QTest::newRow("empty text") << "" << "paragraph";
        QTest::newRow("final line break") << "a\n" << "paragraph: a\nparagraph";
        QTest::newRow("every line a paragraph") << "a\nb" << "paragraph: a\nparagraph: b";
        // A blank line between plain lines is a block of its own here, unlike in common Markdown,
        // where it merely parts two paragraphs. The two rows after this one show where it is not:
        // before a table and after a quote.
        QTest::newRow("blank line is an empty paragraph") << "a\n\nb" << "paragraph: a\nparagraph\nparagraph: b";
        QTest::newRow("no empty paragraph before a table")
            << "a\n\n|x|\n|-|\n|y|" << "paragraph: a\ntable colsLen=1 rowsLen=2\n  table_cell colPosition=0 rowPosition=0\n"
                                       "    paragraph: x\n  table_cell colPosition=0 rowPosition=1\n    paragraph: y";
        QTest::newRow("no empty paragraph after a quote") << "> q\n\nb" << "quote: q\nparagraph: b";
        // The blank line after "b" ends the list and stands as an empty paragraph at the top
        // level. "lazy" becomes its own paragraph instead of going on the quote. Between the two
        // numbered items the blank line is an empty paragraph inside the first, and the line
        // holding just a tab is one inside the second, followed by "in y".
        QTest::newRow("a text after a list stays out of it")
            << "- a\n- b\n\nEnd\n> q\nlazy\n\nc\n1. x\n\n2. y\n\t\n\tin y"
            << "bulleted_list: a\nbulleted_list: b\nparagraph\nparagraph: End\nquote: q\nparagraph: lazy\nparagraph\n"
               "paragraph: c\nnumbered_list: x\n  paragraph\nnumbered_list: y\n  paragraph\n  paragraph: in y";
        QTest::newRow("headings") << "# One\n\n### Three" << "heading level=1: One\nparagraph\nheading level=3: Three";
        // Markers are written hugging the text: blanks at the ends of a
        // formatted stretch read plain, as they would after one save.
        QTest::newRow("blanks at the edges of formatting read plain")
            << "*a [l](https://x.org) b* `c `d {{color:#E53935}} {{/color}}e"
            << "paragraph: [a|italic=true] [l|href=https://x.org,italic=true] [b|italic=true] [c|code=true] d  e";
        // There is no blank line in the text, yet an empty paragraph appears: the reader puts an
        // empty line after a heading when the next line follows it directly.
        QTest::newRow("heading spacing") << "# Title\ntext" << "heading level=1: Title\nparagraph\nparagraph: text";
        // One tab makes one level. A to-do item has its "checked" attribute in both states, so
        // false is written out too.
        QTest::newRow("items nest by tab")
            << "* a\n\t* b\n1. c\n- [x] d\n- [ ] e"
            << "bulleted_list: a\n  bulleted_list: b\nnumbered_list: c\ntodo_list checked=true: d\n"
               "todo_list checked=false: e";
        // Both the underscore and the star give italic, and each form ends up as one attribute on
        // its run. The blanks between the forms stay plain.
        QTest::newRow("inline forms")
            << "**b** _i_ *i* ***bi*** ~~s~~ <u>u</u> `c` [l](https://x.org)"
            << "paragraph: [b|bold=true] [i|italic=true] [i|italic=true] [bi|bold=true,italic=true] "
               "[s|strikethrough=true] [u|underline=true] [c|code=true] [l|href=https://x.org]";
        // Only web and mail addresses link, as with anchors; the text stays.
        QTest::newRow("a script link is its text") << "[x](javascript:alert(1)) [y](JavaScript:void(0))"
                                                    << "paragraph: x y";
        QTest::newRow("a file link is its text") << "**[f](file:///etc/passwd)**" << "paragraph: [f|bold=true]";
        // Pictures keep to the same addresses: another scheme leaves the
        // picture's text.
        QTest::newRow("a script picture is its text")
            << "![x](javascript:alert(1)) ![**y**](JavaScript:void(0))" << "paragraph: x [y|bold=true]";
        QTest::newRow("data and file pictures are their text")
            << "a ![pic](data:image/png;base64,AAAA) b\n![](file:///etc/passwd)" << "paragraph: a pic b\nparagraph";
        // The outer picture is refused for its address and leaves its text, while the picture
        // inside that text has a web address and becomes a block. The blank after "a" is kept, so
        // the expected line ends in one.
        QTest::newRow("a web picture inside a refused one")
            << "![a ![b](https://x.org/p.png)](data:x)" << "paragraph: a \nimage url=https://x.org/p.png";
        // "localhost:" looks like a scheme, but what follows is a port, so the link is kept.
        QTest::newRow("web, mail and port links stay")
            << "[a](http://x.org) [m](mailto:m@x.org) [p](localhost:8080/a)"
            << "paragraph: [a|href=http://x.org] [m|href=mailto:m@x.org] [p|href=localhost:8080/a]";
        // Inside a fence the blank line is no paragraph and "#b" no heading. describe writes the
        // line breaks of the code as they are, so this one block takes three lines.
        QTest::newRow("code keeps its lines") << "```js\na\n\n#b\n```" << "code language=js: a\n\n#b";
        // The item's own text is the item: an image first keeps it.
        QTest::newRow("an item that begins with an image")
            << "* ![](https://x.org/p.png)" << "bulleted_list\n  image url=https://x.org/p.png";
        // Deeper items are items of the deepest level (written, each level
        // is indented once more).
        QStringList deepest;
        // 34 markers stand on one line. The loop gives the first 32 levels, indented by 0 to 62
        // blanks. The last two items cannot go deeper, so they are added after it at the same 62,
        // and the text "x" belongs to the last of them.
        for (int depth = 0; depth < 32; ++depth)
            deepest.append(QString(2 * depth, u' ') + "bulleted_list");
        deepest.append(QString(62, u' ') + "bulleted_list");
        deepest.append(QString(62, u' ') + "bulleted_list: x");
        QTest::newRow("items nested deeper than 32 levels") << QString("* ").repeated(34) + "x" << deepest.join(u'\n');
        QTest::newRow("divider and image") << "a\n\n---\n![](https://x.org/p.png)"
                                           << "paragraph: a\ndivider\nimage url=https://x.org/p.png";
        // A colour written with "#" is stored as 0xAARRGGBB in capitals, and since it names no
        // alpha it gets FF: "#e53935" becomes 0xFFE53935.
        QTest::newRow("font colour") << "{{color:#e53935}}Hello{{/color}} world"
                                     << "paragraph: [Hello|font_color=0xFFE53935] world";
        QTest::newRow("the coloured occurrence only") << "red and {{color:#E53935}}red{{/color}}"
                                                      << "paragraph: red and [red|font_color=0xFFE53935]";
        // A value already in the stored form is taken over as it is, so its alpha of 80 stays.
        QTest::newRow("background as stored") << "{{bgcolor:0x80FFEB3B}}note{{/bgcolor}}"
                                              << "paragraph: [note|bg_color=0x80FFEB3B]";
        QTest::newRow("background from #") << "{{bgcolor:#ffeb3b}}note{{/bgcolor}}"
                                           << "paragraph: [note|bg_color=0xFFFFEB3B]";
        QTest::newRow("both colours, bold")
            << "**{{color:#E53935}}{{bgcolor:0xFFFFEB3B}}word{{/bgcolor}}{{/color}}**"
            << "paragraph: [word|bg_color=0xFFFFEB3B,bold=true,font_color=0xFFE53935]";
        // 229, 57 and 53 are E5, 39 and 35 in hexadecimal, which gives the same stored colour as
        // the "#" form.
        QTest::newRow("rgb colour") << "{{color:rgb(229, 57, 53)}}Alert{{/color}}"
                                    << "paragraph: [Alert|font_color=0xFFE53935]";
        // A run cannot reach over two blocks, so a span over a line break becomes one coloured run
        // in each paragraph.
        QTest::newRow("colour over two lines") << "{{color:#E53935}}one\ntwo{{/color}}"
                                               << "paragraph: [one|font_color=0xFFE53935]\n"
                                                  "paragraph: [two|font_color=0xFFE53935]";
        QTest::newRow("coloured word also in an address")
            << "[docs](https://x.org/red) and {{color:#E53935}}red{{/color}}"
            << "paragraph: [docs|href=https://x.org/red] and [red|font_color=0xFFE53935]";
        // Without its closing tag a span is plain text, opening tag included, so nothing a person
        // typed gets lost.
        QTest::newRow("unclosed span stays text") << "{{color:#E53935}}open" << "paragraph: {{color:#E53935}}open";
        QTest::newRow("escaped span stays text") << "\\{{color:#E53935}}x{{/color}}"
                                                 << "paragraph: {{color:#E53935}}x{{/color}}";
        // Code is read before colour here: the tags are content of the code and give no colour.
        QTest::newRow("span in code stays") << "`{{color:#E53935}}x{{/color}}`"
                                            << "paragraph: [{{color:#E53935}}x{{/color}}|code=true]";
        QTest::newRow("escaped spans over lines stay text")
            << "\\{{bgcolor:#ffeb3b}}a\nb\\{{/bgcolor}} \\{{color:#E53935}}c\nd\\{{/color}}"
            << "paragraph: {{bgcolor:#ffeb3b}}a\nparagraph: b{{/bgcolor}} {{color:#E53935}}c\nparagraph: d{{/color}}";
        // The first two backticks are escaped and thus plain characters, so the colour between
        // them is read. In the last part the backslash is inside code, where it escapes nothing,
        // and the backtick after it closes the code as "a\".
        QTest::newRow("an escaped backtick opens no code")
            << "\\`{{color:#E53935}}x{{/color}}\\` `a\\`" << "paragraph: `[x|font_color=0xFFE53935]` [a\\|code=true]";
        QTest::newRow("more than 32 backticks open no code")
            << QString(33, u'`') + "{{color:#E53935}}x{{/color}}" + QString(33, u'`')
            << QString("paragraph: ") + QString(33, u'`') + "[x|font_color=0xFFE53935]" + QString(33, u'`');
        // The text holds two backslashes, an escaped one, and then "n", so it reads as a single
        // backslash and the word goes on. The next row has one backslash before the "n", which is
        // a written line break.
        QTest::newRow("typed backslash-n stays") << "C:\\\\new folder" << "paragraph: C:\\new folder";
        QTest::newRow("backslash-n from the service breaks")
            << "line one\\nline two" << "paragraph: line one\nparagraph: line two";
        // Written line breaks are turned into real ones before the blocks are read, so this single
        // line becomes a fence with the language "py". In the row below the fence stands on lines
        // of its own already, and the "\n" inside it belongs to the code.
        QTest::newRow("fence written on one line") << "```py\\nprint(1)\\n```" << "code language=py: print(1)";
        QTest::newRow("backslash-n in code stays") << "```\nprint(\"a\\n\")\n```" << "code: print(\"a\\n\")";
        QTest::newRow("# without a blank is text") << "#1 priority\n#tag" << "paragraph: #1 priority\nparagraph: #tag";
        // The elements are read in capitals too. An opening tag with a class and no closing one
        // stays text, while a bare one left open formats up to the end of the line.
        QTest::newRow("formatting elements")
            << "<b>b</b> <I>i</I> <del>s</del> <u>u</u> <b class=\"x\">t <b>open"
            << "paragraph: [b|bold=true] [i|italic=true] [s|strikethrough=true] [u|underline=true] "
               "<b class=\"x\">t [open|bold=true]";
        QTest::newRow("an element left open ends with its line") << "<i>a\nb <u>c\nd" << "paragraph: [a|italic=true]\nparagraph: b [c|underline=true]\nparagraph: d";
        QTest::newRow("coloured inline code") << "{{color:#E53935}}`x`{{/color}}" << "paragraph: [x|code=true,font_color=0xFFE53935]";
        // The address has to stop at "{{": otherwise the closing tag would go into the link and
        // the span would be left open.
        QTest::newRow("an address ends before a colour tag")
            << "{{color:#E53935}}https://x.org{{/color}}" << "paragraph: [https://x.org|font_color=0xFFE53935,href=https://x.org]";
        // The text is "[a\\](…)": the two backslashes are one escaped backslash, so the bracket
        // after them is free to close the label.
        QTest::newRow("a label ending in an escaped backslash links")
            << "[a\\\\](https://x.org/a)" << "paragraph: [a\\|href=https://x.org/a]";
        // The block separator the writer puts after an item or a heading.
        QTest::newRow("a block separator reads as no block")
            << "* a\n<!-- -->\nb\n# h\n<!-- -->\nc\n\n<!-- -->\n\td"
            << "bulleted_list: a\nparagraph: b\nheading level=1: h\nparagraph: c\nparagraph: d";
        // A cell holds no heading block, so the heading's text is made bold instead. The line of
        // dashes is no row, which leaves rowsLen at 1.
        QTest::newRow("heading in a cell is bold")
            << "| ## Total | 5 |\n|-|-|" << "table colsLen=2 rowsLen=1\n  table_cell colPosition=0 rowPosition=0\n"
                                         "    paragraph: [Total|bold=true]\n  table_cell colPosition=1 rowPosition=0\n"
                                         "    paragraph: 5";
    }
    void reading()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(describe(ColorFormatHelper::parseCanvasContent(text)), expected);
    }

    void tableComments_data()
    {
        // The comment before a table holds a list of rows, each a list of columns, with null where
        // a cell has no alignment. The expected text follows the same shape: "," between cells,
        // "|" between rows and "-" for none.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString table = "|a|b|\n|-|-|\n|c|d|";
        // Row 0 is the header, so "center" falls on the cell "b". "middle" is no known alignment
        // and is left out like a null.
        QTest::newRow("header cell centred")
            << "<!-- pm-meta:{\"cellAlignments\":[[null,\"center\"],[null,\"middle\"]]} -->\n" + table
            << "-,center|-,-";
        // Comments are matched to tables by their order among the readable ones, not by where they
        // stand. The first cannot be read, so "right" goes to the first table although it was
        // written above the second. This is why the writer has to give every table a comment.
        QTest::newRow("unreadable comment skipped, next goes to the first table")
            << "<!-- pm-meta:{bad} -->\n" + table + "\n\n<!-- pm-meta:{\"cellAlignments\":[[\"right\"]]} -->\n" + table
            << "right,-|-,-";
    }
    void tableComments()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const Document document = ColorFormatHelper::parseCanvasContent(text);
        const Node *table = nullptr;
        // The expected value describes the first table of the document, so later ones are passed
        // over.
        for (const Node &node : document.blocks()) {
            if (node.type == block::table && !table)
                table = &node;
        }
        // QVERIFY leaves the test function when it fails, so the loop below does not follow a null
        // pointer if the text gave no table.
        QVERIFY(table);
        // Holds one entry for each of the two rows of the table above; a table with more rows in
        // the data would index past its end.
        QStringList rows(2);
        for (const Node &cell : table->children) {
            const int r = cell.attributes.value("rowPosition").toInt();
            const QString a = cell.attributes.value("textAlign").toString();
            const QString align = cell.children.first().attributes.value("align").toString();
            // Both places that hold the alignment have to agree, also where both are empty.
            QCOMPARE(align, a);
            // A row grows cell by cell: an empty entry becomes "-" after the first cell and
            // "-,center" after the second.
            rows[r] += (rows[r].isEmpty() ? "" : ",") + (a.isEmpty() ? "-" : a);
        }
        QCOMPARE(rows.join('|'), expected);
        // A comment must leave no trace in the document, whether it was used or could not be read.
        QVERIFY(!describe(document).contains("pm-meta"));
    }

    void writing_data()
    {
        // A column of this type depends on the metatype declaration at the top. Without it QTest
        // could not store the blocks in its table.
        QTest::addColumn<QList<Node>>("blocks");
        QTest::addColumn<QString>("expected");
        // Colours are given in their stored form with the alpha first. The writer turns a font
        // colour into "#E53935", without the alpha.
        const QVariantMap red{{"font_color", "0xFFE53935"}};
        QTest::newRow("colour where it stands")
            << QList<Node>{paragraph({{"red and ", {}}, {"red", red}})} << "red and {{color:#E53935}}red{{/color}}";
        // The order of the markers is fixed: the stars outside, then the font colour, then the
        // background. The background keeps its stored form, alpha included, unlike the font
        // colour.
        QTest::newRow("bold with both colours")
            << QList<Node>{paragraph({{"word", {{"bold", true}, {"font_color", "0xFFE53935"}, {"bg_color", "0xFFFFEB3B"}}}})}
            << "**{{color:#E53935}}{{bgcolor:0xFFFFEB3B}}word{{/bgcolor}}{{/color}}**";
        // None of these three colours gets a tag, so the runs join into plain "abc" and cannot
        // come back on reading. The test below skips its read-back by the name of this row, so the
        // two have to be changed together.
        QTest::newRow("colours that are not written")
            << QList<Node>{paragraph({{"a", {{"font_color", "0x33000000"}}}, {"b", {{"font_color", "0x00000000"}}},
                                      {"c", {{"bg_color", "0x00FFFFFF"}}}})}
            << "abc";
        QTest::newRow("coloured word inside a link's address stays out of it")
            << QList<Node>{paragraph({{"docs", {{"href", "https://x.org/red"}}}, {" and ", {}}, {"red", red}})}
            << "[docs](https://x.org/red) and {{color:#E53935}}red{{/color}}";
        // The comment covers all cells from the header row on, with null for those without
        // alignment, so its lists have the same size as the table.
        QTest::newRow("aligned header cell")
            << QList<Node>{tableOf(2, 2, {{{0, 1}, "center"}})}
            << "<!-- pm-meta:{\"cellAlignments\":[[null,\"center\"],[null,null]]} -->\n|r0c0|r0c1|\n|-|-|\n|r1c0|r1c1|";
        // The first table has no alignment and still gets its comment, "[[null]]". Comments are
        // given to tables in order on reading, so without it the "right" of the second table would
        // land on the first.
        QTest::newRow("every table gets a comment")
            << QList<Node>{tableOf(1, 1, {}), paragraph({{"x", {}}}), tableOf(1, 1, {{{0, 0}, "right"}})}
            << "<!-- pm-meta:{\"cellAlignments\":[[null]]} -->\n|r0c0|\n|-|\n\nx\n"
               "<!-- pm-meta:{\"cellAlignments\":[[\"right\"]]} -->\n|r0c0|\n|-|";
        // The code block starts with a line that looks like a table row. It must neither count as
        // a table of its own nor keep the real table from getting its alignment.
        QTest::newRow("code lines starting with a bar keep the comment")
            << QList<Node>{tableOf(1, 1, {{{0, 0}, "left"}}), Node(block::code, Delta("|not a row|"))}
            << "<!-- pm-meta:{\"cellAlignments\":[[\"left\"]]} -->\n|r0c0|\n|-|\n\n```\n|not a row|\n```";
        // Underscores inside a word neither open nor close italic, so "b" between letters takes
        // stars. "e" stands free and takes the usual underscores.
        QTest::newRow("italic inside a word")
            << QList<Node>{paragraph({{"a", {}}, {"b", {{"italic", true}}}, {"c ", {}}, {"e", {{"italic", true}}}})}
            << "a*b*c _e_";
        // Built by hand because tableOf fills its cells with plain text, and this cell needs a run
        // with the code attribute.
        Node codeCell(block::tableCell, {}, {{"rowPosition", 0}, {"colPosition", 0}});
        codeCell.children.append(paragraph({{"a|b", {{"code", true}}}}));
        Node codeTable(block::table, {}, {{"rowsLen", 1}, {"colsLen", 1}});
        codeTable.children.append(codeCell);
        // Code in a cell holds its bars: the reader ends no cell inside code.
        QTest::newRow("bar in code in a cell") << QList<Node>{codeTable} << "|`a|b`|\n|-|";
        // Stars that run into each other pair up differently on reading:
        // bold takes underscores there.
        const QVariantMap bold{{"bold", true}}, italic{{"italic", true}}, both{{"bold", true}, {"italic", true}};
        // One bold stretch covers the three runs, with the italics inside it. With stars for bold
        // the text would start with three in a row, which could pair with the italic or with the
        // bold; underscores outside keep the two apart.
        QTest::newRow("bold with italic at both ends")
            << QList<Node>{paragraph({{"x", both}, {"y", bold}, {"z", both}})} << "__*x*y*z*__";
        QTest::newRow("bold with italic at one end and inside")
            << QList<Node>{paragraph({{"a", both}, {"b", bold}, {"c", both}, {"d", bold}})} << "__*a*b*c*d__";
        // The middle run has italic on both sides and takes underscores for bold and italic alike.
        // With stars, its three would touch the one of "x" and the one of "+1", and the lengths of
        // the stretches could not be told apart.
        QTest::newRow("italic with underscores beside bold italic against stars")
            << QList<Node>{paragraph({{"x", italic}, {"d", both}, {"+1", italic}, {"a", {}}})} << "*x*___d___*+1*a";
        // Between two bold stretches the italic takes stars too where they
        // meet no stars of the other one.
        QTest::newRow("italic with underscores between bold and bold italic against stars")
            << QList<Node>{paragraph({{"b", bold}, {"+", {}}, {"x", italic}, {"d", both}, {"+1", italic}, {"a", {}}})}
            << "**b**+*x*___d___*+1*a";
        // The mirror of the row above: the bold stretch stands at the end instead of the start, so
        // a rule that looked in one direction would fail here.
        QTest::newRow("italic with underscores between bold italic against stars and bold")
            << QList<Node>{paragraph({{"a", {}}, {"1+", italic}, {"d", both}, {"x", italic}, {"+", {}}, {"b", bold}})}
            << "a*1+*___d___*x*+**b**";
        // Its stars may meet the other bold's between two letters: such a
        // run of stars closes and opens on reading.
        QTest::newRow("italic with underscores between bold italic and bold inside words")
            << QList<Node>{paragraph({{"a", {}}, {"c+", italic}, {"c", both}, {"c", italic}, {"c", bold}, {"1", {}}, {"c", italic}})}
            << "a*c+*___c___*c***c**1*c*";
        // Both bold italic runs have an italic neighbour, and the last one ends the line. Choosing
        // the markers for one of them must not upset the choice for the other.
        QTest::newRow("italic with underscores between bold italics that take underscores")
            << QList<Node>{paragraph({{"1", {}}, {"a)", italic}, {"b", both}, {"c.", italic}, {".", both}})}
            << "1*a)*___b___*c.*___.___";
        QTest::newRow("italic with underscores along a line of bold italics")
            << QList<Node>{paragraph({{"1", {}}, {"a)", italic}, {"b", both}, {"c.", italic}, {".", both}, {"e.", italic}})}
            << "1*a)*___b___*c.*___.___*e.*";
        // The italic is one stretch from "a)" to "b", with the bold opening inside it. It closes
        // last, which is why two stars and then one stand before the "c".
        QTest::newRow("italic going on through bold italic beside letters")
            << QList<Node>{paragraph({{"1", {}}, {"a)", italic}, {"b", both}, {"c", {}}})} << "1*a)**b***c";
        // A blank follows the bold italic run, so underscores can close there. In the next row a
        // letter follows, which underscores cannot close against, and the run takes stars: one
        // that closes "b" and three that open "c" make the four in a row.
        QTest::newRow("italic beside bold italic")
            << QList<Node>{paragraph({{"a", {}}, {"b", italic}, {"c", both}, {" d", {}}})} << "a*b*___c___ d";
        QTest::newRow("italic beside bold italic inside a word")
            << QList<Node>{paragraph({{"a", {}}, {"b", italic}, {"c", both}, {"d", {}}})} << "a*b****c***d";
        // The clean-up moves "**<u>x</u>**" into the underline.
        QTest::newRow("bold on both sides of an underline")
            << QList<Node>{paragraph({{"a", bold}, {"u", {{"underline", true}}}, {"b", bold}})} << "__a__<u>u</u>__b__";
        // With a letter or digit outside, underscores cannot serve either,
        // nor a strong element, which becomes stars that move into the
        // underline on the next round of the clean-up: the block's bold is
        // written as elements.
        const QVariantMap underlined{{"underline", true}}, boldUnderlined{{"bold", true}, {"underline", true}};
        // "V" and "n" stand against both an underline tag and a letter or digit, so stars and
        // underscores are both ruled out. The bold of "g" is written as an element too, since the
        // choice is made for the whole block. The star typed after "a" is escaped.
        QTest::newRow("bold against underline tags beside letters")
            << QList<Node>{paragraph({{"2", {}}, {"V", bold}, {"g", boldUnderlined}, {"a*", underlined}, {"n", bold}, {"x", {}}})}
            << "2<b>V</b><u><b>g</b>a\\*</u><b>n</b>x";
        // Single stars beside the tags read back correctly, so italic needs no elements here.
        QTest::newRow("italic against underline tags beside letters")
            << QList<Node>{paragraph({{"a", {}}, {"b", italic}, {"u", underlined}, {"c", italic}, {"d", {}}})}
            << "a*b*<u>u</u>*c*d";
        // The bold of "V" becomes a strong element while its italic keeps its star inside. "n" is
        // away from the tag and keeps plain stars, so not all the bold of the block changes.
        QTest::newRow("bold italic against an underline tag beside a letter")
            << QList<Node>{paragraph({{"2", {}}, {"V", both}, {"g", underlined}, {" ", {}}, {"n", bold}})}
            << "2<strong>*V*</strong><u>g</u> **n**";
        // Stars and underscores are escaped in the address as well; left bare, they could pair
        // with the markers around the link. Reading takes the backslashes out again, so the stored
        // address has none.
        QTest::newRow("stars and underscores in an address")
            << QList<Node>{paragraph({{"g", {{"href", "https://x.org/*a_b"}, {"italic", true}}}, {".", both}})}
            << "[_g_](https://x.org/\\*a\\_b)***.***";
        // "![" opens a picture, so an exclamation mark right before a link has to be escaped.
        QTest::newRow("exclamation mark before a link")
            << QList<Node>{paragraph({{"Look!", {}}, {"x@y.org", {{"href", "mailto:x@y.org"}}}})}
            << "Look\\![x@y.org](mailto:x@y.org)";
        // The bracket is escaped so that it does not end the label early. The dot of the domain
        // stays bare, since the text is inside a link already.
        QTest::newRow("link label with a bracket and a domain")
            << QList<Node>{paragraph({{"a]b.com", {{"href", "https://x.org"}}}})} << "[a\\]b.com](https://x.org)";
        // A backslash in the language after the fence is doubled like one in text, and reading
        // halves it again.
        QTest::newRow("backslash in a code language")
            << QList<Node>{Node(block::code, Delta("x"), {{"language", "c\\+"}})} << "```c\\\\+\nx\n```";
        // Where no markers read back as the runs (italic on punctuation
        // against a letter cannot close), the block's bold, italic and
        // strike-through are written as elements.
        QTest::newRow("italic on punctuation against a letter")
            << QList<Node>{paragraph({{"x ", {}}, {"}", italic}, {"a", {}}}), paragraph({{"y", italic}})}
            << "x <i>}</i>a\n_y_";
        // The "}" alone calls for an element, but the strike-through and the bold italic of the
        // same block are written as elements along with it. A block does not mix the two ways
        // here.
        QTest::newRow("every formatting of the block as elements")
            << QList<Node>{paragraph({{"s", {{"strikethrough", true}}}, {" ", {}}, {"b", both}, {"1:", {}}, {"}", italic}, {"a", {}}})}
            << "<del>s</del> <b><i>b</i></b>1:<i>}</i>a";
        // A line reading "Sources:" or "Source :" would be taken by the sources pass as the
        // heading of a list, and the lines after it would be numbered. The escaped colon prevents
        // that, in bold text too, and reading drops the backslash.
        QTest::newRow("a line reading as a sources heading")
            << QList<Node>{paragraph({{"Notes", {}}}), paragraph({{"Sources:", {}}}), paragraph({{"Source :", bold}}),
                           paragraph({{"my line", {}}})}
            << "Notes\nSources\\:\n**Source \\:**\nmy line";
        // The reader takes no code fence longer than 32 backticks: the
        // shortest that the code holds no run of serves.
        const QString ticks(32, u'`');
        // "a`b" holds a run of one, so the shortest fence it does not hold is two. The second text
        // holds a run of 32 and no single backtick, so one is enough; a fence longer than its
        // longest run would be 33, which the reader does not take.
        QTest::newRow("code holding backticks")
            << QList<Node>{paragraph({{"a`b", {{"code", true}}}}), paragraph({{"a" + ticks + "b", {{"code", true}}}})}
            << "``a`b``\n`a" + ticks + "b`";
        // Four things would be read as mark-up: the "#" at the start of the line, the stars, the
        // backslash before "new" and the braces of a colour tag. One backslash before the braces
        // keeps the whole tag as text.
        QTest::newRow("typed mark-up is escaped")
            << QList<Node>{paragraph({{"#1 *not* C:\\new {{color:#E53935}}", {}}})}
            << "\\#1 \\*not\\* C:\\\\new \\{{color:#E53935}}";
        // What a person types keeps at the first save: each row below lost
        // something once.
        QTest::newRow("coloured inline code")
            << QList<Node>{paragraph({{"a ", {}}, {"x", {{"code", true}, {"font_color", "0xFFE53935"}}}})}
            << "a {{color:#E53935}}`x`{{/color}}";
        // The clean-up makes links of bare addresses and domain names.
        QTest::newRow("typed addresses stay text")
            << QList<Node>{paragraph({{"see example.com, https://x.org/a or x.org_b", {}}}),
                           paragraph({{"example.com", {{"href", "https://example.com"}}}})}
            << "see example\\.com, https\\://x\\.org/a or x\\.org\\_b\n[example.com](https://example.com)";
        // Left single, the backslash would escape the closing bracket and there would be no link.
        QTest::newRow("link label ending in a backslash")
            << QList<Node>{paragraph({{"a\\", {{"href", "https://x.org/a"}}}})} << "[a\\\\](https://x.org/a)";
        const Node empty(block::paragraph);
        // Empty lines in a row count as one, and none counts around a quote,
        // table or divider: an empty paragraph there is a line of U+200B.
        QTest::newRow("empty paragraphs in a row")
            << QList<Node>{paragraph({{"a", {}}}), empty, empty, paragraph({{"b", {}}})} << "a\n\n\u200B\nb";
        // The blank line after the quote ends it and the one before the dashes sets the divider
        // apart, so neither stands for a block. The empty paragraphs next to them are the lines
        // holding U+200B.
        QTest::newRow("empty paragraph after a quote and before a divider")
            << QList<Node>{Node(block::quote, Delta("q")), empty, paragraph({{"b", {}}}), empty, Node(block::divider)}
            << "> q\n\n\u200B\nb\n\u200B\n\n---\n";
        // The quote mark alone would have no text to hold the block, so an invisible character
        // fills it. The same is done for the empty to-do item below.
        QTest::newRow("empty quote") << QList<Node>{Node(block::quote), paragraph({{"b", {}}})} << "> \u200B\n\nb";
        // A line right after an item would go on the item's text, and an
        // empty line would be an empty paragraph: a block separator ends the
        // item. Reading puts an empty line after a heading line, which a
        // separator keeps from standing for an empty paragraph.
        QTest::newRow("paragraph and picture after list items")
            << QList<Node>{Node(block::bulletedList, Delta("a")), paragraph({{"b", {}}}),
                           Node(block::todoList, Delta("c"), {{"checked", true}}),
                           Node(block::image, {}, {{"url", "https://x.org/p.png"}})}
            << "* a\n<!-- -->\nb\n- [x] c\n<!-- -->\n![](https://x.org/p.png)";
        // After "T" a paragraph follows directly, and the separator keeps the reader from adding
        // an empty one. After "U" an empty paragraph is wanted, and the plain blank line gives it,
        // so no separator is written.
        QTest::newRow("block after a heading")
            << QList<Node>{Node(block::heading, Delta("T"), {{"level", 2}}), paragraph({{"text", {}}}),
                           Node(block::heading, Delta("U"), {{"level", 1}}), empty, paragraph({{"after", {}}})}
            << "## T\n<!-- -->\ntext\n# U\n\nafter";
        // Three things meet here: the separator ends the item, U+200B is the empty paragraph, and
        // the blank line sets the divider apart.
        QTest::newRow("empty paragraph between an item and a divider")
            << QList<Node>{Node(block::numberedList, Delta("a")), empty, Node(block::divider)}
            << "1. a\n<!-- -->\n\u200B\n\n---\n";
        // The first empty paragraph stands between two items, where a plain blank line would be
        // read as part of the list; it needs U+200B with a separator on both sides. The one after
        // the last item is followed by text, and a plain blank line serves.
        QTest::newRow("empty paragraphs between items and after one")
            << QList<Node>{Node(block::bulletedList, Delta("a")), empty, Node(block::bulletedList, Delta("b")), empty,
                           paragraph({{"c", {}}})}
            << "* a\n<!-- -->\n\u200B\n<!-- -->\n* b\n\nc";
        Node emptyTodo(block::todoList, {}, {{"checked", false}});
        emptyTodo.children.append(paragraph({{"nested", {}}}));
        QTest::newRow("empty to-do over a nested block") << QList<Node>{emptyTodo} << "- [ ] \u200B\n\tnested";
        // A cell with text of its own, "a|# b". The bar has to be escaped so that it ends no cell,
        // and the "#" so that what follows the bar does not read as a heading in a cell.
        Node hashCell(block::tableCell, {}, {{"rowPosition", 0}, {"colPosition", 0}});
        hashCell.children.append(paragraph({{"a|# b", {}}}));
        Node hashTable(block::table, {}, {{"rowsLen", 1}, {"colsLen", 1}});
        hashTable.children.append(hashCell);
        // Tabs mark nesting in lists, but those inside a fence are part of the code and have to
        // come back exactly, also after leading blanks.
        QTest::newRow("code indented by tabs")
            << QList<Node>{Node(block::code, Delta("if (a)\n\tb();\n  \tc();"))} << "```\nif (a)\n\tb();\n  \tc();\n```";
        // Markdown drops a run of "#" at the end of a heading as a closing mark, so the last one
        // is escaped to stay in the text.
        QTest::newRow("heading ending in a hash")
            << QList<Node>{Node(block::heading, Delta("C #"), {{"level", 1}})} << "# C \\#";
        QTest::newRow("hash after a bar in a cell") << QList<Node>{hashTable} << "|a\\|\\# b|\n|-|";
        // Each level of nested blocks is indented once more, the empty line
        // above a divider under an item without text left out.
        Node deepest(block::bulletedList, Delta("c"));
        // Built from the inside out, since append and the list both copy the node: a child added
        // later to "deepest" would not reach "outer".
        deepest.children.append(paragraph({{"d", {}}}));
        Node untitled(block::bulletedList);
        // The divider is the first child of an item without text. A blank line above it would part
        // it from its item, so here it follows directly.
        untitled.children = {Node(block::divider), deepest};
        Node outer(block::bulletedList, Delta("a"));
        outer.children.append(untitled);
        QTest::newRow("levels of nested blocks") << QList<Node>{outer, paragraph({{"e", {}}})}
                                                 << "* a\n\t* \n\t\t---\n\t\t* c\n\t\t\td\n<!-- -->\ne";
    }
    void writing()
    {
        QFETCH(QList<Node>, blocks);
        QFETCH(QString, expected);
        const Document document(blocks);
        // Compared with the exact text first, so a change of style is seen even where it would
        // read back the same.
        const QString written = ColorFormatHelper::documentToMarkdownWithColors(document);
        QCOMPARE(written, expected);
        // What was written reads back as the same blocks (colours that are
        // not written are lost).
        if (QTest::currentDataTag() == QByteArray("colours that are not written"))
            return;
        // The stricter half of the test: each row has to survive a save and a load. Comparing
        // descriptions covers types, attributes, runs and nesting, so a marker that reads
        // differently in its surroundings fails here although the text above was as expected.
        QCOMPARE(describe(ColorFormatHelper::parseCanvasContent(written)), describe(document));
    }

    void stableAfterOnePass_data()
    {
        // These rows have no expected text. They hold input that is awkward to write, and the
        // check is just that saving it again changes nothing.
        QTest::addColumn<QString>("text");
        QTest::newRow("mixed") << "# T\n\npara **b** and {{color:#E53935}}c{{/color}}\n\n* a\n\t* b\n1. c\n"
                                  "> q\n\n```\ncode\n```\n\n|a|b|\n|-|-|\n|c|d|\n\n---\nend\n";
        // The line breaks here are the two characters backslash and "n", so the whole answer is
        // one line until they are turned into real ones.
        QTest::newRow("ai text") << "Intro\\n#Title\\n| a | b |\\n|---|---|\\n| 1 | 2 |\\ncontinued\\n2024 figures";
        QTest::newRow("runs of formatting") << "**a**_b_***c***~~d~~<u>e</u>`f`[g](h) x_y_ 1. 2) # > +";
        QTest::newRow("nested lists and paragraphs") << "* a\nplain\n\t1. b\n\t- [x] c\n\n\nafter";
        QTest::newRow("divider under an item without text") << "*\t* ---";
        // The blocks read at first can lose their special meaning once written, as with the "#"
        // inside an item, so the test compares later rounds and not the first.
        QTest::newRow("heading in an item that reads as text later") << "|\n2) #\n{";
        QTest::newRow("paragraph after a table, empty nested paragraph")
            << "|a|\n|-|\n|b|\nnext line\n* a\n\t* b\n\n\t`c`";
        // Bold written against an underline tag where a letter outside it
        // keeps underscores from serving.
        QTest::newRow("bold against underline tags beside letters") << "2**V<u>g**a*</u>**n**x";
        QTest::newRow("blank code among empty lines") << "\n\n` `\n";
        QTest::newRow("code after a web address") << "http://`\u0001`";
        QTest::newRow("backslashes in a code language") << "```\\\\\\\\\\";
        QTest::newRow("struck address over two lines") << "~http://\np~";
        // The text contains a NUL character, so its length of 24 bytes is given; without it the
        // string would end before the last two stars.
        QTest::newRow("italic on punctuation before bold italic") << QString::fromUtf8("**+*c***1:*}**a***c**\0**", 24);
    }
    void stableAfterOnePass()
    {
        QFETCH(QString, text);
        // The first reading may differ from the second, since input that is not in the written
        // form gets tidied by one save. From the second on the document has to stay the same, or
        // it would drift with each save.
        const Document first = ColorFormatHelper::parseCanvasContent(text);
        const Document second = ColorFormatHelper::parseCanvasContent(ColorFormatHelper::documentToMarkdownWithColors(first));
        const Document third = ColorFormatHelper::parseCanvasContent(ColorFormatHelper::documentToMarkdownWithColors(second));
        QCOMPARE(describe(third), describe(second));
    }

    void passes_data()
    {
        // The first column names the function to run, through the table in passes below. Passes
        // tested alone show their own rule; rows with "preprocess" run them all in order and show
        // how they act on each other.
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The three kinds of line break, written, CRLF and CR, all become LF. The two backslashes
        // before the last "n" are an escaped backslash and stay as they are.
        QTest::newRow("line breaks") << "lineBreaks" << "a\\nb\r\nc\rd\\\\ne" << "a\nb\nc\nd\\\\ne";
        // Dashes right under a line of text would make it a heading in Markdown, so a blank line
        // goes between them. Under a list line, as in the next row, they are left alone.
        QTest::newRow("divider gets a line") << "dividerSeparation" << "text\n---" << "text\n\n---";
        QTest::newRow("list line before dashes stays") << "dividerSeparation" << "- a\n---" << "- a\n---";
        // The blank line is put in where a quote ends, not where one starts and not between two
        // quote lines, with or without a blank after the mark.
        QTest::newRow("quote gets a line") << "quoteSeparation" << "> q\nnext\n> r\n>s" << "> q\n\nnext\n> r\n>s";
        // Taking the inner "</u><u>" out of "a</u><</u><u>u>b" leaves "a</u><u>b", which is a
        // joint again. The pass has to go on until none is left, or the next clean-up would still
        // find one.
        QTest::newRow("a joint formed by taking out a joint goes too")
            << "underline" << "a</u><</u><u>u>b <u>x</u><u>y</u>" << "ab <u>xy</u>";
        // The backslash makes the first joint text, while the ordinary one later on the line is
        // still taken out.
        QTest::newRow("an escaped joint stays") << "underline" << "\\</u><u>n <u>a</u><u>b</u>" << "\\</u><u>n <u>ab</u>";
        // Taken out, it would make a fence of what follows, and each round
        // of the clean-up one more along such lines.
        // Markers move into the one element they wrap, not over others to a
        // later closing tag: each clean-up would move one more pair.
        QTest::newRow("bold around two underlined runs stays around them")
            << "underline" << "**<u>a</u>b<u>c</u>** **<u>d</u>**" << "**<u>a</u>b<u>c</u>** <u>**d**</u>";
        QTest::newRow("a joint before a fence at a line start stays")
            << "preprocess" << "</u><u>```\\n```\n</u><u>```\\n```\r" << "</u><u>```\n```\n</u><u>```\\n```\n";
        // Without the joint, the backslash and the "n" would come together as a written line
        // break, and the next clean-up would break the line there.
        QTest::newRow("an escaped joint before n stays") << "preprocess" << "\\</u><u>n" << "\\</u><u>n";
        QTest::newRow("an element left by taking out a joint is read too")
            << "underline" << "</u><u><u\ne</u>" << "\n<u><u>e</u>";
        // An underline element over several lines would pull the fence into its text. The tags go
        // around what stands outside the code instead, and the "++x++" on the fence line is left
        // as it is.
        QTest::newRow("underline over lines leaves a fence a fence")
            << "preprocess" << "<u>\r```++x++\r```\n++y++</u>" << "\n```++x++\n```\n<u><u>y</u></u>";
        // The second line goes on the table row and is joined to it with "<br>", which brings the
        // two "++" onto one line, where they pair in the same clean-up. Left for later, they would
        // change an already cleaned text.
        QTest::newRow("underline across joined rows pairs at once")
            << "preprocess" << "| a ++b |\nc++ d" << "| a <u>b |<br>c</u> d";
        // The joint "<br>" can be as long as the line break and blanks it
        // replaces.
        QTest::newRow("row with long code takes no line with code")
            << "preprocess" << "|``` `\\```\nn`\\n`" << "|``` `\\```\n\nn`\\n`";
        QTest::newRow("underline tag over two lines after long code")
            << "preprocess" << "``` `n```<u\n>`\\n`++y++" << "``` `n```\n<u>`\\n`<u>y</u>";
        // The line break and three tabs are four characters, as many as "<br>". The length of the
        // text is therefore the same before and after, so it cannot be used to tell whether a row
        // was joined.
        QTest::newRow("underline across a joined row as long as before")
            << "preprocess" << "|++\n\t\t\te++" << "|<u><br>e</u>";
        QTest::newRow("tag over a joined row leaving its line break at the end")
            << "preprocess" << "<u\\n|\\no`++>++\n\n" << "<u>o`<u>></u>\n\n";
        QTest::newRow("tag over a joined row holding the opening of a link")
            << "preprocess" << "<u\\n|[\\no</u>s.org]()" << "<u>o</u>[s.org](https://s.org)]()";
        // A tag over two lines joins them when it goes; a backtick that
        // paired with nothing before it would pair with code after it.
        QTest::newRow("underline tag over two lines after a lone backtick")
            << "preprocess" << "`` <u\nx>c</u> `` ++y++ ``" << "`` \n<u>c</u> `` ++y++ ``";
        QTest::newRow("strike and link tags over two lines after a lone backtick")
            << "preprocess" << "`` <s\nx>c</s> `` ++y++ ``\n` <a\nhref=\"https://x.org\">l</a> `++z++`"
            << "`` \n~~c~~ `` ++y++ ``\n` \n[l](https://x.org) `++z++`";
        // A CR before a fence is a line break to the reader: the block is
        // code from the first clean-up on, and its lines end in LFs.
        QTest::newRow("fence after a CR is code at once")
            << "preprocess" << "a\r```\rb\\nc\r\n```" << "a\n```\nb\\nc\n```";
        // The tag is kept as it stands, yet the "++y++" beside it still becomes an underline: one
        // blocked change does not stop the rest.
        QTest::newRow("a tag over two lines that would make a fence of what follows stays")
            << "preprocess" << "<u\n>`++y++```\n`\r`" << "<u\n>`<u>y</u>```\n\n`\r`";
        // Lines are broken from the start: a fence a "\n" brings to the start
        // of a line is code at once, and its own "\n" stays.
        QTest::newRow("fence after a written line break is code at once")
            << "preprocess" << "a\\n```\nb\\nc\n```" << "a\n```\nb\\nc\n```";
        // The first and last breaks are written ones and the middle one is a CR, so the text ends
        // in two line breaks once they are all LF.
        QTest::newRow("fence and its closing line made by written line breaks")
            << "preprocess" << "```\\n```\r\\n" << "```\n```\n\n";
        QTest::newRow("a span after a fence made on its line is code of the block")
            << "preprocess" << "\\n```\r`\r`" << "\n```\n`\n`";
        // Without the tags the backticks would come to the start of a line and open a fence over
        // what follows, so the tags are kept though they hold nothing but a line break.
        QTest::newRow("a tag that would make a fence of what follows stays")
            << "preprocess" << "<u>\n</u>```\\n```\r\r\r<s/>```" << "<u>\n</u>```\n```\n\n\n<s/>```";
        // Taking out a tag that holds a backtick could change which backticks pair up as code
        // around it. Such a tag is left whole, as is one that stands inside code or holds code, as
        // in the next two rows.
        QTest::newRow("a backtick in a tag stays") << "preprocess" << "``` `\\n```<u`></u> <s `/>"
                                                   << "``` `\\n```<u`></u> <s `/>";
        QTest::newRow("a tag between backticks stays") << "preprocess" << "``<u>`++\\0++`\n</u> <u>`a`</u>`b`"
                                                       << "``<u>`++\\0++`\n</u> <u>`a`</u>`b`";
        QTest::newRow("code in a tag stays") << "preprocess" << "<u ```+`a``` x>b</u>\r`"
                                             << "<u ```+`a``` x>b</u>\r`";
        // Both the class and the line break inside the tag go, so the two lines become one.
        QTest::newRow("underline tag over two lines joins them") << "preprocess" << "a <u\nclass=\"k\">b</u> c"
                                                                << "a <u>b</u> c";
        // Three steps follow each other: the heading in the cell becomes bold around "++x++", the
        // plus signs become an underline, and the stars then move inside it.
        QTest::newRow("underlined heading in a cell") << "preprocess" << "|# ++x++" << "|<u>**x**</u>";
        // Taking the tag out joins its lines after they were read for code:
        // the next round reads them again.
        QTest::newRow("tag over two lines before a carriage return")
            << "preprocess" << "<u\n>``u```+`\u0001```++\u0001++\r`` `" << "<u\n>``u```+`\u0001```++\u0001++\r`` `";
        QTest::newRow("heading in a cell over an underline and a stray closing tag")
            << "preprocess" << "|# ++ ++</u>" << "|**<u> </u></u>**";
        // Each round reads one level of these: what the rounds do not
        // reach stays text, also on the next clean-up.
        QTest::newRow("strong elements nested deeper than the rounds reach")
            << "preprocess" << QString("<strong>").repeated(7) + "x" + QString("</strong>").repeated(7) + " `<a>`"
            << QString(12, u'*') + "\\<strong>x" + QString(12, u'*') + "</strong> `<a>`";
        // Two blanks after the "#" become one, a blank line is put after the heading, and the run
        // of blank lines before "end" shrinks to one.
        QTest::newRow("heading spaced") << "headingSpacing" << "#  Title\ntext\n\n\n\nend"
                                        << "# Title\n\ntext\n\nend";
        // A heading needs a blank after the "#", and seven of them are too many.
        QTest::newRow("no blank, no heading") << "headingSpacing" << "#Title\n#######x" << "#Title\n#######x";
        // The line put after a nested heading gets the tab of its item, since an empty line
        // without it would end the item and leave "text" outside.
        QTest::newRow("nested heading spaced, its line indented") << "headingSpacing" << "* a\n\t#  T\n\ttext"
                                                                  << "* a\n\t# T\n\t\n\ttext";
        // The blanks just inside the stars are taken out, because stars next to a blank do not
        // open or close bold.
        QTest::newRow("cell heading and spaced bold") << "tableCellHeadings" << "| ## Total | ** bold ** |"
                                                      << "| **Total** | **bold** |";
        // A plain line under a row is joined to it, but the one that starts with a number is not.
        // In the next row that same line gets a blank line above it instead, which ends the table.
        QTest::newRow("row continued") << "multiLineTableCells" << "| a | b |\ncontinued\n2024 figures"
                                       << "| a | b |<br>continued\n2024 figures";
        QTest::newRow("blank after a table") << "blankLineAfterTable" << "| a |\n2024 figures" << "| a |\n\n2024 figures";
        // Capitals, attributes and a lone blank as content are all accepted. The bold element
        // inside is no concern of this pass and stays.
        QTest::newRow("strike") << "strikeTags" << "<s>old</s> <S class=\"x\"> </s> <s>a<b>c</b></s>"
                                << "~~old~~ ~~ ~~ ~~a<b>c</b>~~";
        // The citation becomes a link with the document's identifier as the address and the title
        // as a query, so the title has to be percent-encoded: its blank turns into "%20".
        QTest::newRow("citation element") << "citations"
                                           << "<varnCitation title=\"Q3 report\" docid=\"d42\">2</varnCitation>"
                                           << "[2](citation://d42?title=Q3%20report)";
        // With neither title nor identifier there is nothing to link to, so a bare number is left;
        // the empty content gives "1".
        QTest::newRow("citation span without title or id") << "citations" << "{{citation:|}}{{/citation}}" << "1";
        QTest::newRow("citation title keeps link labels")
            << "citations" << "{{citation:[Doc](https://x.org) a|}}3{{/citation}}" << "[3](citation://?title=Doc%20a)";
        // The blanks at the ends of the content go, and empty lines on both sides make the heading
        // a block of its own.
        QTest::newRow("structure heading") << "structure" << "<h2 data-varn=\"varn-heading\"> T </h2>"
                                           << "\n\n## T\n\n";
        // The paragraph gets empty lines around it, the sources element goes together with its
        // content, and the strong element becomes stars without its inner blanks.
        QTest::newRow("structure paragraph, sources, strong")
            << "structure" << "<div data-varn=\"varn-paragraph\"> p </div><em data-varn=\"varn-sources\">x</em><strong> b </strong>"
            << "\n\np\n\n**b**";
        // Tags left once the elements are read become markers too, so the
        // next clean-up finds none, however deep they were nested.
        QTest::newRow("strike tags left over") << "strikeTags" << "<s>a <s>b</s> c</s> </S> <s x> \\<s>d"
                                              << "~~a ~~b~~ c~~ ~~ ~~ \\<s>d";
        // A self-closing tag wraps nothing and is taken out. Turned into markers, it would open a
        // strike-through over the text that follows.
        QTest::newRow("strike self-closing") << "strikeTags" << "a<s/>b<S class=\"x\" / >c<s>d</s>" << "abc~~d~~";
        // The count starts at the first marker, 3, and goes up by one, so the entry marked 7
        // becomes 4. The dash and the full stop around the first address are dropped. An address
        // with round brackets is put in angle brackets, since its ")" could be taken for the end
        // of the link.
        QTest::newRow("sources numbered from the first marker")
            << "sources" << "Text  \n\n## **Sources:** [3] First \\[draft\\] - https://a.org/x. [7] Second (b) https://b.org/p(1)"
            << "Text\n\n**Sources**\n\n3. [First \\\\[draft\\\\]](https://a.org/x)\n4. [Second (b)](<https://b.org/p(1)>)\n";
        // With no "[n]" marker the list starts at 1. An entry without an address stays plain text,
        // and an address without a title is its own label. The heading word keeps its spelling.
        QTest::newRow("sources by line") << "sources" << "Intro\nsource: \n- Plain title\n2) https://c.io\n\n"
                                         << "Intro\n\n**source**\n\n1. Plain title\n2. [https://c.io](https://c.io)\n";
        // The pass needs text before the heading: an answer that begins with "Sources:" is left
        // alone.
        QTest::newRow("sources on the first line stay") << "sources" << "Sources: [1] x https://a.org"
                                                        << "Sources: [1] x https://a.org";
        QTest::newRow("sources after code stay") << "sources" << "a\nSources:\n```\n1. x\n```" << "a\nSources:\n```\n1. x\n```";
        // The plus signs become tags, markers right around an element move into it, the class
        // goes, and two underlines side by side become one.
        QTest::newRow("underline") << "underline" << "++new++ **<u>x</u>** *<U class=\"k\">y</u>* <u>a</u><u>b</u>"
                                   << "<u>new</u> <u>**x**</u> <u>*y*</u> <u>ab</u>";
        // Only stars that can do nothing but open and close there go in.
        QTest::newRow("italic stars that close and open stay out of the underline")
            << "underline" << "a*<u>x</u>*b (*<u>y</u>*) *<u>z</u>*" << "a*<u>x</u>*b (*<u>y</u>*) <u>*z*</u>";
        // More pairs than the clean-up takes rounds.
        const QString stars(60, u'*');
        // Sixty stars on each side pair up and move in together; the two extra ones on the right
        // have no partner and stay outside. Moving one pair per round would run out of rounds, and
        // the result would still change on the next clean-up.
        QTest::newRow("long star runs around an underline move in at once")
            << "underline" << stars + "<u>x</u>" + stars + "** a" << "<u>" + stars + "x" + stars + "</u>** a";
        // Blocks are read line by line, so each line gets its own tags. The line with just U+200B
        // stands for an empty paragraph and gets none.
        QTest::newRow("underline over lines") << "underline" << "<u>a\n\u200B\nb</u>" << "<u>a</u>\n\u200B\n<u>b</u>";
        // The paragraph element is turned into the div with data-varn that the structure pass
        // reads, so this pass has to come before that one. The wrapper itself stays.
        QTest::newRow("content wrapper") << "contentWrapper" << "<varnContent><varnParagraph>p</varnParagraph></varnContent>"
                                         << "<varnContent><div data-varn=\"varn-paragraph\">p</div></varnContent>";
        QTest::newRow("anchors") << "anchors"
                                 << "<a class=\"l\" href=\"x.org/a\"> X </a> <A HREF='https://y.org'>Y</a> "
                                    "<a href=\"mailto:m@x.org\">M</a> <a href=\"javascript:alert(1)\">J</a> <a href=\"\">E</a>"
                                 << "[X](https://x.org/a) [Y](https://y.org) [M](mailto:m@x.org) J E";
        // The full stop that ends a sentence stays out of the link, addresses already in a link or
        // in angle brackets are not linked twice, and "file.txt" does not count as a domain.
        QTest::newRow("web addresses")
            << "webAddresses" << "See https://a.com/x?q=1. [l](https://b.io) <https://c.net> go to docs.example.dev/guide/ or my-site.ai, not file.txt"
            << "See [https://a.com/x?q=1](https://a.com/x?q=1). [l](https://b.io) <https://c.net> go to "
               "docs.[example.dev/guide](https://example.dev/guide)/ or [my-site.ai](https://my-site.ai), not file.txt";
        // The stars after the address are markers, not part of it: taken in, they would leave the
        // opening ones without a partner. A scheme with nothing after it is not linked.
        QTest::newRow("bold markers after an address stay out of it")
            << "webAddresses" << "**https://x.org/a** *http://y.org* | **https://**"
            << "**[https://x.org/a](https://x.org/a)** *[http://y.org](http://y.org)* | **https://**";
        // Tidying the blanks inside bold in a cell brings an address and the
        // closing stars together: they end the address all the same.
        QTest::newRow("bold markers end an address")
            << "webAddresses" << "http://**c https://x.org/a**b** https://x.org/a*b*"
            << "http://**c [https://x.org/a](https://x.org/a)**b** [https://x.org/a*b](https://x.org/a*b)*";
        QTest::newRow("address in a cell's spaced bold") << "preprocess" << "|**http:// **c" << "|**http://**c";
        // The tag's "<u" and ">" stand around the empty line put after the
        // heading: taking the tag out joins the heading to the next line.
        QTest::newRow("heading joined to the next line by a tag over rows")
            << "preprocess" << "# <u\\n|\\no\r</u>`` `" << "# <u>o</u>\n\n`` `";
        QTest::newRow("strike markers end an address")
            << "webAddresses" << "~~http://~~ ~~https://x.org/a~~b"
            << "~~http://~~ ~~[https://x.org/a](https://x.org/a)~~b";
        // Linked there, the link's "[" would end a tag name, and the next
        // clean-up would read an underline element up to the next ">".
        QTest::newRow("address right after a tag name stays")
            << "preprocess" << "<uhttp://x++a++ <shttp://y" << "<uhttp://x<u>a</u> <shttp://y";
        // The bar can be the edge of a table cell, so an address may not run over it.
        QTest::newRow("a bar ends an address") << "webAddresses" << "|http://| https://x.org/a|b"
                                               << "|http://| [https://x.org/a](https://x.org/a)|b";
        // The address stops at the backtick, since code taken into a link would no longer be read
        // as code. In the first half that leaves a bare scheme, which is not linked.
        QTest::newRow("code ends an address") << "preprocess" << "http://`\u0001` https://x.org/`a`"
                                              << "http://`\u0001` [https://x.org/](https://x.org/)`a`";
        // The inner list is written after the item that holds it, as a list of its own set off by
        // empty lines. The empty list at the end gives nothing.
        QTest::newRow("html lists") << "htmlLists"
                                    << "a<ol><li>one</li><li>two<ul><li>x</li><li>y</li></ul></li></ol>b<ul><li>first</li></ul><ul></ul>"
                                    << "a\n\n1. one\n2. two\n\n- x\n- y\n\nb\n\n- first\n\n";
        // The fence opens at the first line with tree characters, so "project/" stays above it. It
        // closes after the next blank line, which takes in "README.md" although that has no tree
        // characters.
        QTest::newRow("file tree") << "fileTrees" << "project/\n├── src/\n│   └── main.cpp\nREADME.md\n\nDone here."
                                   << "project/\n```\n├── src/\n│   └── main.cpp\nREADME.md\n\n```\nDone here.";
        // A fence line right above is enough to hold the pass back, so that the old fence and a
        // new one do not run into each other.
        QTest::newRow("no tree fence beside a fence") << "fileTrees" << "```\nx\n```\n├── a" << "```\nx\n```\n├── a";
        // The blank line between two plain lines is marked with U+200B so that it reads as an
        // empty paragraph. Next to a divider, a table row or a quote it merely separates blocks,
        // as the writer's rows above assume, and stays blank.
        QTest::newRow("empty lines kept") << "preserveEmptyLines" << "a\n\nb\n\n---\n\n|x|\n>q\n\nc"
                                          << "a\n\u200B\nb\n\n---\n\n|x|\n>q\n\nc";
    }
    void passes()
    {
        QFETCH(QString, pass);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        using namespace canvas_passes;
        // Maps the names in the data to the functions. A new name in the rows needs an entry here:
        // value returns a null pointer for a missing one, and the line below calls it at once.
        const QHash<QString, QString (*)(const QString &)> passes{
            {"lineBreaks", lineBreaks},
            {"strikeTags", strikeTags},
            {"sources", sources},
            {"underline", underline},
            {"contentWrapper", contentWrapper},
            {"anchors", anchors},
            {"webAddresses", webAddresses},
            {"htmlLists", htmlLists},
            {"fileTrees", fileTrees},
            {"citations", citations},
            {"structure", structure},
            {"dividerSeparation", dividerSeparation},
            {"quoteSeparation", quoteSeparation},
            {"headingSpacing", headingSpacing},
            {"tableCellHeadings", tableCellHeadings},
            {"multiLineTableCells", multiLineTableCells},
            {"blankLineAfterTable", blankLineAfterTable},
            {"preserveEmptyLines", preserveEmptyLines},
            {"preprocess", preprocess}};
        QCOMPARE(passes.value(pass)(text), expected);
        // The clean-up applied to its own result changes nothing.
        if (pass == QLatin1String("preprocess"))
            QCOMPARE(preprocess(expected), expected);
    }

    void rgbToHex_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // 255, 0 and 128 are FF, 00 and 80, each written with two digits.
        QTest::newRow("rgb") << "rgb(255, 0, 128)" << "#FF0080";
        // Half of 255, rounded up, is 128 or 80. The alpha comes last in this form, while the
        // stored form 0xAARRGGBB has it first.
        QTest::newRow("rgba") << "rgba(0,0,0,0.5)" << "#00000080";
        QTest::newRow("hash stays") << "#abc" << "#abc";
        // A colour name is not looked up; what is neither a "#" value nor an rgb form gives black.
        QTest::newRow("other") << "red" << "#000000";
        // The first number is too large to be read as an integer, so the text comes back
        // unchanged, not as black.
        QTest::newRow("unreadable number") << "rgb(99999999999999999999999, 0, 0)" << "rgb(99999999999999999999999, 0, 0)";
    }
    void rgbToHex()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(ColorFormatHelper::rgbToHex(value), expected);
        // Does not depend on the row. The stored form loses its alpha of 80 and comes out in
        // capitals.
        QCOMPARE(ColorFormatHelper::editorColorToHex("0x80e53935"), QString("#E53935"));
    }

    void codePassesThrough()
    {
        // Holds something for most of the passes to take hold of: a "#" without a blank, a row
        // with a line after it, a quote with a line after it, a run of blank lines, a web address
        // and a colour span.
        const QString code = "#not a heading\n| a |\nnext\n> q\nx\n\n\n\nhttps://x.org {{color:#E53935}}c{{/color}}";
        // The inline code after the fence holds a written line break, the two characters backslash
        // and "n", which would split the code if the pass did not leave it alone.
        const Document document = ColorFormatHelper::parseCanvasContent("```\n" + code + "\n```\n\n`a\\nb`");
        // Compared as plain text and not through describe, so that each character of the code has
        // to be as it was given.
        QCOMPARE(document.blocks().first().delta.plainText(), code);
        // The inline code is in the last paragraph, and being a single line of describe's output
        // it shows that the written break was not turned into a real one.
        QCOMPARE(describe(document).split('\n').last(), QString("paragraph: [a\\nb|code=true]"));
    }
};

KESTRUM_REGISTER_TEST(TestCanvasMarkup)
#include "tst_canvas_markup.moc"
