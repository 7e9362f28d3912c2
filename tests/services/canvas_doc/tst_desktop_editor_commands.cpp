// The desktop canvas editor's commands over a block document: conversions,
// alignment, tables, indentation, pasting, links, the AI insertions, the
// header row and the saved text.

#include "harness/test_registry.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/desktop_editor_commands.h"
#include "services/canvas_doc/document_text.h"

#include <QTest>

using namespace kestrum::canvas;
using kestrum::canvas::testing::describe;

namespace {

// A path lists child indexes from the top down: {1, 3, 0} is the first child of the fourth child
// of the second block, which in twoByTwo() is the paragraph holding "d". The offset counts
// characters in that block's text.
Selection caretIn(Path path, qsizetype offset)
{
    return Selection(Position{path, offset});
}

// The ends are passed on in the order given, so the second may lie earlier in the document than
// the first. Tests use that for a selection made upwards.
Selection span(Path a, qsizetype ao, Path b, qsizetype bo)
{
    return Selection(Position{a, ao}, Position{b, bo});
}

// One line feed is enough to part two paragraphs here: "abc\ndef" gives the blocks {0} and {1}
// that the tests then address.
Document parsed(const QString &markdown)
{
    return ColorFormatHelper::parseCanvasContent(markdown);
}

// A 2 x 2 table after a paragraph: | a | b | / | c | d |.
Document twoByTwo()
{
    // A table's cells are one flat list, row by row, each holding a paragraph as its first child.
    // The index is row * columns + column, so "c", in row 1 and column 0, is child 2.
    Node table = tableNode(2, 2);
    const char *texts[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        table.children[i].children[0].delta = Delta(texts[i]);
    return Document({Node(block::paragraph, Delta("before")), table});
}

// Positions come from the cells' attributes and not from their place in the list, so a cell that
// was not renumbered after a change shows up. An empty cell gives "2,0=" with nothing behind it.
// The path must lead to an existing block, since the node is used unchecked.
QString cellsOf(const Document &document, const Path &table)
{
    QStringList out;
    for (const Node &cell : document.nodeAt(table)->children)
        out.append(QString("%1,%2=%3")
                       .arg(cell.attributes.value("rowPosition").toInt())
                       .arg(cell.attributes.value("colPosition").toInt())
                       .arg(cell.children.value(0).delta.plainText()));
    return out.join(u' ');
}

} // namespace

// Each test builds its own document, so none depends on another having run. Most results are
// compared through describe(), which writes one line per block: type, attributes, then text, with
// children indented by two spaces and styled text in brackets, as in "[bold|bold=true]".
class TestDesktopEditorCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conversionsRebuildAttributes_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");
        // Each row starts from the same four attributes, whatever the block's type. Here
        // align=right, level=1 and checked=true go, the colour stays, and level=2 comes from the
        // conversion itself.
        QTest::newRow("right-aligned paragraph to heading drops align")
            << "paragraph" << "heading" << 2 << "heading bgColor=0xff00ff00 level=2: x";
        QTest::newRow("heading to text drops its level")
            << "heading" << "paragraph" << 0 << "paragraph bgColor=0xff00ff00: x";
        // The type stays the same, yet the item must still be rebuilt: checked goes from true to
        // false, so converting to the current type is not skipped.
        QTest::newRow("checked item through Checkbox is unchecked")
            << "todo_list" << "todo_list" << 0 << "todo_list bgColor=0xff00ff00 checked=false: x";
    }
    void conversionsRebuildAttributes()
    {
        QFETCH(QString, block);
        QFETCH(QString, type);
        QFETCH(int, level);
        QFETCH(QString, expected);
        EditorState state(Document({Node(block, Delta("x"),
                                         {{"align", "right"}, {"level", 1}, {"checked", true}, {"bgColor", "0xff00ff00"}})}));
        state.setSelection(caretIn({0}, 1));
        // A level of 0 in the table above stands for no level at all, so the paragraph and
        // checkbox rows pass nullopt.
        QVERIFY(convertBlocksTo(state, type, level ? std::optional<int>(level) : std::nullopt));
        // The background colour is the one attribute that stays.
        QCOMPARE(describe(state.document()), expected);
        QCOMPARE(state.selection(), caretIn({0}, 1));
    }

    void toggleFollowsTheStartBlock()
    {
        EditorState state(Document({Node(block::bulletedList, Delta("a")), Node(block::quote, Delta("b")),
                                    Node(block::paragraph, Delta("c"))}));
        // The first block alone decides. It is a bulleted item, so the quote in the middle turns
        // into a paragraph too; on the second toggle the start is a paragraph, so the three become
        // items.
        state.setSelection(span({0}, 0, {2}, 1));
        QVERIFY(toggleBlockType(state, block::bulletedList));
        QCOMPARE(describe(state.document()), QString("paragraph: a\nparagraph: b\nparagraph: c"));
        QVERIFY(toggleBlockType(state, block::bulletedList));
        QCOMPARE(describe(state.document()), QString("bulleted_list: a\nbulleted_list: b\nbulleted_list: c"));
        // Each toggle is one undo step however many blocks it changed. The second undo has to
        // bring back the quote, which neither toggled state contains.
        QVERIFY(state.undo());
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), QString("bulleted_list: a\nquote: b\nparagraph: c"));
    }

    void alignmentReachesTablesAndCells()
    {
        EditorState state(twoByTwo());
        // The caret is in the paragraph of cell "d". The alignment is then expected on three
        // levels, the table, that cell and its paragraph, while cell "a" gets none.
        state.setSelection(caretIn({1, 3, 0}, 0));
        QVERIFY(setAlignment(state, "center"));
        const Node &table = state.document().blocks()[1];
        QCOMPARE(table.attributes.value("align").toString(), QString("center"));
        QCOMPARE(table.children[3].attributes.value("align").toString(), QString("center"));
        QCOMPARE(table.children[3].children[0].attributes.value("align").toString(), QString("center"));
        QVERIFY(!table.children[0].attributes.contains("align"));
        QVERIFY(state.undo());
        QVERIFY(!state.document().blocks()[1].attributes.contains("align"));
    }

    void tableActions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<Path>("caret");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("size");
        // The text of the block the caret is in after the action, which shows where it went when
        // its own cell was deleted.
        QTest::addColumn<QString>("caretText");
        // "Add row" appends at the end whatever row the caret is in.
        QTest::newRow("add row from the first row")
            << int(TableAction::addRow) << Path{1, 0, 0} << "0,0=a 0,1=b 1,0=c 1,1=d 2,0= 2,1=" << "3x2" << "a";
        QTest::newRow("add column") << int(TableAction::addColumn) << Path{1, 3, 0}
                                    << "0,0=a 0,1=b 0,2= 1,0=c 1,1=d 1,2=" << "2x3" << "d";
        // Row 0 goes with "a" and "b", the remaining row is renumbered from 1 to 0, and the caret
        // moves to "c", now at the deleted cell's position.
        QTest::newRow("delete the caret's row")
            << int(TableAction::deleteRow) << Path{1, 0, 0} << "0,0=c 0,1=d" << "1x2" << "c";
        // The caret starts in "d", in column 1. That column takes "b" and "d" with it, and the
        // caret stays in its row by moving left to "c".
        QTest::newRow("delete the caret's column")
            << int(TableAction::deleteColumn) << Path{1, 3, 0} << "0,0=a 1,0=c" << "2x1" << "c";
    }
    void tableActions()
    {
        QFETCH(int, action);
        QFETCH(Path, caret);
        QFETCH(QString, cells);
        QFETCH(QString, size);
        QFETCH(QString, caretText);
        EditorState state(twoByTwo());
        const QString before = describe(state.document());
        state.setSelection(caretIn(caret, 0));
        QCOMPARE(applyTableAction(state, TableAction(action)), TableResult::done);
        QCOMPARE(cellsOf(state.document(), {1}), cells);
        const Node &table = state.document().blocks()[1];
        QCOMPARE(QString("%1x%2").arg(table.attributes.value("rowsLen").toInt()).arg(table.attributes.value("colsLen").toInt()),
                 size);
        // The caret is on a block that exists.
        const Node *at = state.document().nodeAt(state.selection().start.path);
        // nodeAt() gives a pointer, so this check must come before the text is read through it.
        QVERIFY(at);
        QCOMPARE(at->delta.plainText(), caretText);
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), before);
    }

    // How a table's cells line up survives a save and a reopening: a
    // column centred when the canvas was read, its cells in a row added
    // since, and a cell aligned from the toolbar.
    void cellAlignmentsAreSavedAsShown()
    {
        // The stored list has one entry per table row and in it one value per column, null meaning
        // no alignment. The |-|-| line is not a row: the two entries belong to "a, b" and "c, d".
        const QString stored = "x\n\n<!-- pm-meta:{\"cellAlignments\":[[null,\"center\"],[null,\"center\"]]} -->\n"
                               "|a|b|\n|-|-|\n|c|d|";
        EditorState state(ColorFormatHelper::parseCanvasContent(stored));
        // The text "x" is block 0 and the stored comment makes no block of its own, so the table
        // is block 1. The next line checks this before any cell path is built on it.
        const Path table{1};
        QCOMPARE(state.document().nodeAt(table)->type, block::table);
        state.setSelection(caretIn(table + Path{0, 0}, 0));
        QCOMPARE(applyTableAction(state, TableAction::addRow), TableResult::done);
        // The added row is row 2, so its cells are children 2 * 2 + 0 = 4 and 2 * 2 + 1 = 5. Cell
        // 4 is aligned by hand; cell 5 is left alone and must take the centring of its column.
        state.setSelection(caretIn(table + Path{4, 0}, 0));
        QVERIFY(setAlignment(state, "right"));
        const QString saved = editorMarkdown(state.document());
        QVERIFY2(saved.contains("\"cellAlignments\":[[null,\"center\"],[null,\"center\"],[\"right\",\"center\"]]"),
                 qPrintable(saved));
        const Document reopened = ColorFormatHelper::parseCanvasContent(saved);
        const Node *added = reopened.nodeAt(table + Path{5});
        QVERIFY(added);
        QCOMPARE(added->attributes.value("rowPosition").toInt(), 2);
        QCOMPARE(added->attributes.value("colPosition").toInt(), 1);
        // Read from the paragraph inside the cell, so the saved value has to reach the cell's
        // content again when the text is parsed.
        QCOMPARE(added->children.first().attributes.value("align").toString(), QString("center"));
    }

    void tableActionOutsideATableChangesNothing()
    {
        EditorState state(twoByTwo());
        state.setSelection(caretIn({0}, 2));
        QCOMPARE(applyTableAction(state, TableAction::addRow), TableResult::notInTable);
        // A refused action must not leave an empty undo step behind.
        QVERIFY(!state.canUndo());
    }

    void deletingTheLastRowRemovesTheTable()
    {
        Node table = tableNode(1, 2);
        EditorState state(Document({table}));
        // The second cell of the table's one row. With that row gone no cell is left, so the table
        // itself is removed.
        state.setSelection(caretIn({0, 1, 0}, 0));
        QCOMPARE(applyTableAction(state, TableAction::deleteRow), TableResult::done);
        // An empty paragraph takes the place of a table that held every block.
        QCOMPARE(describe(state.document()), QString("paragraph"));
        QCOMPARE(state.selection(), caretIn({0}, 0));
    }

    void tabNestsAndShiftTabLiftsListItems()
    {
        EditorState state(parsed("* one\n* two\n* three"));
        state.setSelection(caretIn({1}, 1));
        QVERIFY(indentBlock(state));
        QCOMPARE(describe(state.document()), QString("bulleted_list: one\n  bulleted_list: two\nbulleted_list: three"));
        QCOMPARE(state.selection(), caretIn({0, 0}, 1));
        // "two" is now a child of "one", so "three" has moved up from {2} to {1}. Indenting it
        // places it behind "two" under the same parent.
        state.setSelection(caretIn({1}, 0));
        QVERIFY(indentBlock(state));
        QCOMPARE(describe(state.document()),
                 QString("bulleted_list: one\n  bulleted_list: two\n  bulleted_list: three"));
        // Lifting "two" takes "three", which followed it, along as its child.
        state.setSelection(caretIn({0, 0}, 0));
        QVERIFY(outdentBlock(state));
        QCOMPARE(describe(state.document()),
                 QString("bulleted_list: one\nbulleted_list: two\n  bulleted_list: three"));
        // The first item and a paragraph cannot be nested.
        state.setSelection(caretIn({0}, 0));
        QVERIFY(!indentBlock(state));
        // The refused indent above added no undo step: three undos take back two indents and one
        // outdent and reach the flat list again.
        QVERIFY(state.undo());
        QVERIFY(state.undo());
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), QString("bulleted_list: one\nbulleted_list: two\nbulleted_list: three"));
    }

    void pasteSplitsLines_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<Path>("caret");
        // The caret splits "hello" into "he" and "llo": the first pasted line joins the front, the
        // last one the rest, and the caret ends in the last block. The CRLF counts as one break,
        // so no empty paragraph appears between "one" and "two".
        QTest::newRow("lines in a paragraph") << "paragraph" << "one\r\ntwo\nthree"
                                              << "paragraph: heone\nparagraph: two\nparagraph: threello" << Path{2};
        QTest::newRow("lines in a list stay items") << "bulleted_list" << "one\ntwo"
                                                    << "bulleted_list: heone\nbulleted_list: twollo" << Path{1};
        // In a code block the line feed stays part of the text, so there is still one block and
        // the caret's path does not change.
        QTest::newRow("code keeps its lines") << "code" << "a\nb" << "code: hea\nbllo" << Path{0};
        QTest::newRow("one line") << "paragraph" << "XY" << "paragraph: heXYllo" << Path{0};
    }
    void pasteSplitsLines()
    {
        QFETCH(QString, block);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(Path, caret);
        EditorState state(Document({Node(block, Delta("hello"))}));
        state.setSelection(caretIn({0}, 2));
        QVERIFY(pasteText(state, text));
        QCOMPARE(describe(state.document()), expected);
        QCOMPARE(state.selection().start.path, caret);
        // One undo takes back the whole paste, the split into several blocks included.
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), block + ": hello");
    }

    void pasteOverASelectionAcrossBlocks()
    {
        EditorState state(parsed("abc\ndef"));
        // The selection runs from after "a" to before "f". Removing it and inserting the text form
        // a single undo step, as the one undo below shows.
        state.setSelection(span({0}, 1, {1}, 2));
        QVERIFY(pasteText(state, "X\nY"));
        QCOMPARE(describe(state.document()), QString("paragraph: aX\nparagraph: Yf"));
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), QString("paragraph: abc\nparagraph: def"));
    }

    void selectedTextInDocumentOrder()
    {
        const Document document = parsed("first\nsecond\nthird");
        // The first and last blocks are cut at the offsets, "first" from 2 and "third" up to 3,
        // and the block between is taken whole. The next check swaps the ends and must give the
        // same text.
        const QString down = selectedText(document, span({0}, 2, {2}, 3));
        QCOMPARE(down, QString("rst\nsecond\nthi"));
        QCOMPARE(selectedText(document, span({2}, 3, {0}, 2)), down);
        QCOMPARE(selectedText(document, span({1}, 1, {1}, 4)), QString("eco"));
        QCOMPARE(selectedText(document, caretIn({1}, 1)), QString());
    }

    void sanitizeUrl_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("no scheme") << "wiki/page" << "https://wiki/page";
        QTest::newRow("mailto trimmed, case kept") << "  MAILTO:team " << "MAILTO:team";
        QTest::newRow("javascript in any case") << "JavaScript:alert(1)" << "";
        QTest::newRow("data") << "data:text/html,x" << "";
        QTest::newRow("vbscript") << "vbscript:x" << "";
        QTest::newRow("file") << "file:///etc/passwd" << "";
        QTest::newRow("ftp") << "ftp://files" << "";
        QTest::newRow("relative") << "/docs" << "/docs";
        QTest::newRow("anchor") << "#top" << "#top";
        QTest::newRow("https") << "https://example.com/a?b" << "https://example.com/a?b";
        QTest::newRow("host and port") << "localhost:8080/x" << "https://localhost:8080/x";
        QTest::newRow("empty") << "   " << "";
        QTest::newRow("control character") << "https://a\u0001b" << "";
    }
    void sanitizeUrl()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The full name is needed because this slot has the same name and would be found first. A
        // refusal comes back without a value, which value_or() turns into the empty string used in
        // the table.
        QCOMPARE(kestrum::canvas::sanitizeUrl(typed).value_or(QString()), stored);
    }

    void existingLinkReadsWholeBlocks()
    {
        // These six characters carry no link, so offset 2 in the check below falls before the
        // linked text.
        Delta delta("plain ");
        delta.append("link", {{"href", "https://a.example"}});
        const Document document({Node(block::paragraph, Delta("x")), Node(block::paragraph, delta)});
        // The selection ends before the link, yet the block's link counts.
        QCOMPARE(existingLink(document, span({0}, 0, {1}, 2)), QString("https://a.example"));
        QCOMPARE(existingLink(document, span({0}, 0, {0}, 1)), QString());
    }

    void replaceTakesWholeCoveredBlocks()
    {
        EditorState state(parsed("one\ntwo\nthree"));
        // Only the "w" of "two" is selected, yet the whole block is replaced. The new text is read
        // as Markdown: the stars become a bold run and the line feed starts a second paragraph.
        QVERIFY(replaceSelectedText(state, "new **bold**\nsecond", span({1}, 1, {1}, 2)));
        QCOMPARE(describe(state.document()),
                 QString("paragraph: one\nparagraph: new [bold|bold=true]\nparagraph: second\nparagraph: three"));
        // The caret goes to the end of the last inserted block, after the six letters of "second".
        QCOMPARE(state.selection(), caretIn({2}, 6));
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), QString("paragraph: one\nparagraph: two\nparagraph: three"));
    }

    void insertBelowAndFromChat()
    {
        EditorState state(parsed("a\nb\nc"));
        // A selection made upwards: the text goes after the block of its end.
        state.setSelection(span({2}, 1, {1}, 0));
        QVERIFY(insertBelowSelection(state, "x\ny\nz", state.selection()));
        QCOMPARE(describe(state.document()),
                 QString("paragraph: a\nparagraph: b\nparagraph: x\nparagraph: y\nparagraph: z\nparagraph: c"));
        // The selection still holds the same blocks.
        QCOMPARE(state.selection(), span({5}, 1, {1}, 0));
        // Without a target the chat's text goes to the end.
        QVERIFY(insertFromChat(state, "end", std::nullopt));
        QCOMPARE(state.document().blocks().last().delta.plainText(), QString("end"));
        // With a target the text goes after the target's block, here "a", even though the editor's
        // own selection is elsewhere.
        QVERIFY(insertFromChat(state, "after a", Selection(Position{{0}, 1})));
        QCOMPARE(state.document().blocks()[1].delta.plainText(), QString("after a"));
        QVERIFY(!insertFromChat(state, "  \n ", std::nullopt));
        // No block has the index 40. A path that leads nowhere makes the call return false, as
        // blank text does in the line above.
        QVERIFY(!insertBelowSelection(state, "x", caretIn({40}, 0)));
    }

    void insertBlocksAtTheCaret()
    {
        EditorState state(parsed("text"));
        state.setSelection(caretIn({0}, 4));
        // The table becomes block 1 and the caret moves into the paragraph of its first cell.
        QVERIFY(insertBlockAtCaret(state, tableNode(2, 2)));
        QCOMPARE(state.selection(), caretIn({1, 0, 0}, 0));
        // The caret is inside a cell now, but the divider goes after the whole table as block 2,
        // not into the cell.
        QVERIFY(insertBlockAtCaret(state, Node(block::divider)));
        // A divider is followed by a paragraph that takes the caret.
        QCOMPARE(describe(state.document()).section(u'\n', -2), QString("divider\nparagraph"));
        QCOMPARE(state.selection(), caretIn({3}, 0));
        // The code item: after a block with text, in place of an empty one.
        QVERIFY(insertCodeBlock(state));
        QCOMPARE(state.document().blocks()[3].type, block::code);
        state.setSelection(caretIn({0}, 2));
        QVERIFY(insertCodeBlock(state));
        QCOMPARE(state.document().blocks()[1].type, block::code);
        // Unlike the table and the divider above, a code block added after a block with text
        // leaves the caret where it was.
        QCOMPARE(state.selection(), caretIn({0}, 2));
    }

    void headerRowIsStyledOnLoad()
    {
        Document document = parsed("| h1 | h2 |\n|---|---|\n| a | b |");
        // Parsing alone does not style the header; this separate step does. The colour is set on
        // the cells and the bold on the text runs inside them. Children 0 and 1 are the header
        // row, so child 2 is the first cell of the body, which must get neither.
        applyCanvasTableHeaderStyle(document);
        const Node &table = document.blocks()[0];
        QCOMPARE(table.children[0].attributes.value("rowBackgroundColor").toString(), QString("#F3F4F6"));
        QVERIFY(table.children[0].children[0].delta.runs()[0].attributes.value("bold").toBool());
        QVERIFY(!table.children[2].attributes.contains("rowBackgroundColor"));
        QVERIFY(!table.children[2].children[0].delta.runs()[0].attributes.contains("bold"));
    }

    void savedTextSeparatesTablesAndQuotes_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("fixed");
        // Markdown would read a line directly below a table as one more row, so a blank line has
        // to end the table.
        QTest::newRow("table then paragraph") << "|a|b|\n|-|-|\ntext" << "|a|b|\n|-|-|\n\ntext";
        // The blank line is already there and no second one is added, so text that was saved
        // before does not grow with another save.
        QTest::newRow("table lines stay together") << "|a|\n|-|\n\ntext" << "|a|\n|-|\n\ntext";
        // A line counts as a table line despite its indentation. The blank line goes after it
        // only; none is put between x and the table line.
        QTest::newRow("indented table line") << "x\n  |a|\nnext" << "x\n  |a|\n\nnext";
        // Without the blank line, Markdown would take the text as a continuation of the quote's
        // paragraph.
        QTest::newRow("quote then paragraph") << "> q\ntext" << "> q\n\ntext";
        QTest::newRow("quote lines stay together") << "> q\n> r\n" << "> q\n> r\n";
        // Inside a code fence lines starting with | or > are plain content, and a blank line added
        // there would change the code.
        QTest::newRow("code lines stay as written") << "```\n|a|\nb\n> c\nd\n```" << "```\n|a|\nb\n> c\nd\n```";
    }
    void savedTextSeparatesTablesAndQuotes()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, fixed);
        QCOMPARE(fixMarkdownSeparation(markdown), fixed);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopEditorCommands)
#include "tst_desktop_editor_commands.moc"
