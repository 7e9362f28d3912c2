// The refine's edits of a block document: the passage read as canvas
// mark-up, the answer in place of the passage (inside its block, or the
// text around it kept) or below it (a paragraph split at the passage's end).

#include "harness/test_registry.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/desktop_editor_commands.h"
#include "services/canvas_doc/document_text.h"
#include "services/canvas_doc/refine_commands.h"

#include <QTest>

using namespace kestrum::canvas;
using kestrum::canvas::testing::describe;

// Parses canvas mark-up into a document, runs an answer command on an explicit passage and
// compares the dump, the caret and the result of one undo. The passage is handed to the command as
// an argument, so the state's own selection is not set beforehand; the command sets it as part of
// its result. An answer of one text block merges into the block holding the passage, while a
// longer answer, or a passage across blocks, puts separate blocks between the text that is kept.
// The last test reads a passage back out as mark-up and as plain text.
Q_DECLARE_METATYPE(kestrum::canvas::Path)

class TestRefineCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Offsets count characters of the parsed text, not of the mark-up, and the end is exclusive.
    // The caretBlock column holds the full text of the block where the caret must end.
    void replaceAndInsert_data()
    {
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<Path>("from");
        QTest::addColumn<int>("fromOffset");
        QTest::addColumn<Path>("to");
        QTest::addColumn<int>("toOffset");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("caretBlock");

        // Offsets 6 to 11 are "brave". Two answer blocks cannot fit inside one paragraph, so it is
        // cut into "Hello " and " world", each keeping its space.
        QTest::newRow("replace with two blocks keeps both ends")
            << "Hello brave world" << Path{0} << 6 << Path{0} << 11 << true << "bold **new**\nmore"
            << "paragraph: Hello \nparagraph: bold [new|bold=true]\nparagraph: more\nparagraph:  world" << " world";
        // The answer is a single block, but the passage touches two paragraphs, so it becomes a
        // paragraph of its own between "one " and " four".
        QTest::newRow("replace across two paragraphs")
            << "one two\nthree four" << Path{0} << 4 << Path{1} << 5 << true << "X"
            << "paragraph: one \nparagraph: X\nparagraph:  four" << " four";
        // The passage is the whole text, so nothing remains before or after it and no empty
        // paragraph is left behind.
        QTest::newRow("replace drops leading blank lines")
            << "alpha" << Path{0} << 0 << Path{0} << 5 << true << "\n\n\nbeta"
            << "paragraph: beta" << "beta";
        // A path of {0, 0} lies inside the first top-level item. With two answer blocks the item
        // is replaced from its root, so "outer" goes together with the unselected letters of
        // "inner".
        QTest::newRow("replace in a nested item with two blocks takes its whole top-level item")
            << "- outer\n  - inner\n- next" << Path{0, 0} << 1 << Path{0, 0} << 3 << true << "new\nmore"
            << "paragraph: new\nparagraph: more\nbulleted_list: next" << "more";
        // The passage "first" stays; the paragraph is cut at its end, offset 5, and the caret
        // lands in the part that was moved down.
        QTest::newRow("insert below splits the paragraph")
            << "first second" << Path{0} << 0 << Path{0} << 5 << false << "answer"
            << "paragraph: first\nparagraph: answer\nparagraph:  second" << " second";
        // Nothing follows offset 3 in "one", so there is no split and the caret stays in the
        // answer instead of moving on to "two".
        QTest::newRow("insert below at a block's end")
            << "one\ntwo" << Path{0} << 0 << Path{0} << 3 << false << "X"
            << "paragraph: one\nparagraph: X\nparagraph: two" << "X";
    }
    void replaceAndInsert()
    {
        QFETCH(QString, canvas);
        QFETCH(Path, from);
        QFETCH(int, fromOffset);
        QFETCH(Path, to);
        QFETCH(int, toOffset);
        QFETCH(bool, replace);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QFETCH(QString, caretBlock);
        EditorState state(ColorFormatHelper::parseCanvasContent(canvas));
        const QString before = describe(state.document());
        const Selection passage(Position{from, fromOffset}, Position{to, toOffset});
        // Both commands take the same arguments and report success as a bool, so one body serves
        // the two kinds of row.
        QVERIFY(replace ? replaceWithAnswer(state, answer, passage) : insertAnswerBelow(state, answer, passage));
        QCOMPARE(describe(state.document()), expected);
        // The caret ends collapsed at the end of the last block put in: the
        // text that followed the passage when there is some.
        const Selection caret = state.selection();
        QVERIFY(caret.isCollapsed());
        QCOMPARE(state.document().nodeAt(caret.end.path)->delta.plainText(), caretBlock);
        // The offset equals the block's length, for instance 6 for " world": the caret is after
        // the kept text, not at the seam with the answer.
        QCOMPARE(caret.end.offset, caretBlock.size());
        // One step undoes it.
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), before);
    }

    // An answer of one block of text goes inside the block the passage lies
    // in, in either layout: the block keeps its kind and the text around
    // the passage, the answer takes the passage's marks, and one undo
    // brings the passage back.
    void replaceInsideItsBlock_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<Path>("block");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");

        // The same four cases run for both commands, giving eight rows whose results must agree.
        for (const bool desktop : {false, true}) {
            const char *layout = desktop ? "desktop" : "handheld";
            QTest::addRow("%s: a paragraph", layout)
                << desktop << "Hello brave world" << Path{0} << 6 << 11 << "bold **new**"
                << "paragraph: Hello bold [new|bold=true] world";
            // Offsets 0 to 6 are "second". The answer's "2. " is parsed as list mark-up and
            // dropped, so just "next" enters the item.
            QTest::addRow("%s: a numbered item, answered in its own mark-up", layout)
                << desktop << "1. first\n2. second item\n3. third" << Path{1} << 0 << 6 << "2. next"
                << "numbered_list: first\nnumbered_list: next item\nnumbered_list: third";
            // Offsets 2 to 6 are "slow". The plain answer takes the italic of the text it
            // replaces, so the quote stays one run, and the blank lines around the answer add no
            // blocks.
            QTest::addRow("%s: an italic quote keeps its marks", layout)
                << desktop << "> *a slow reply*" << Path{0} << 2 << 6 << "\n\nquick\n" << "quote: [a quick reply|italic=true]";
            // Offsets 1 to 3 are "nn", leaving "i" and "er" around the answer. Unlike a two-block
            // answer, this one leaves the outer item and the nesting alone.
            QTest::addRow("%s: a nested item", layout)
                << desktop << "- outer\n  - inner\n- next" << Path{0, 0} << 1 << 3 << "XY"
                << "bulleted_list: outer\n  bulleted_list: iXYer\nbulleted_list: next";
        }
    }
    void replaceInsideItsBlock()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, canvas);
        QFETCH(Path, block);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, answer);
        QFETCH(QString, expected);

        EditorState state(ColorFormatHelper::parseCanvasContent(canvas));
        const QString before = describe(state.document());
        const Selection passage(Position{block, from}, Position{block, to});
        QVERIFY(desktop ? replaceSelectedText(state, answer, passage) : replaceWithAnswer(state, answer, passage));
        QCOMPARE(describe(state.document()), expected);
        // The caret right after the answer.
        QVERIFY(state.selection().isCollapsed());
        QCOMPARE(state.selection().end.path, block);
        // The answer is measured after parsing because its marks take no room in the block: "bold
        // **new**" counts 8 characters, which puts the caret at 6 + 8 = 14.
        const QString answerText = ColorFormatHelper::parseCanvasContent(answer.trimmed()).blocks().first().delta.plainText();
        QCOMPARE(state.selection().end.offset, from + answerText.size());
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), before);
    }

    void theAnswerLandsAfterATableAndItsCaretInATable()
    {
        EditorState state(ColorFormatHelper::parseCanvasContent("| a | b |\n|---|---|\n| c | d |\n\nafter"));
        // The path leads through the table and its row to the cell that holds "a".
        const Path cell{0, 0, 0};
        QVERIFY(state.document().nodeAt(cell));
        // The passage lies in a cell, but the answer goes after the whole table as a block of its
        // own, giving the table, the answer and "after".
        QVERIFY(insertAnswerBelow(state, "| x | y |\n|---|---|\n| 1 | 2 |", Selection(Position{cell, 0}, Position{cell, 1})));
        QCOMPARE(state.document().blocks().size(), 3);
        QCOMPARE(state.document().blocks().at(0).type, block::table);
        QCOMPARE(state.document().nodeAt({0, 0, 0})->delta.plainText(), QString("a")); // the cell keeps its text
        QCOMPARE(state.document().blocks().at(1).type, block::table);
        // An answer that ends in a table puts the caret at the start of its first cell, unlike a
        // text answer, where it goes to the end.
        QCOMPARE(state.selection(), Selection(Position{{1, 0, 0}, 0}));
    }

    void passageAsMarkupAndText()
    {
        const Document document = ColorFormatHelper::parseCanvasContent("Plain **bold** end\nsecond line");
        // Offset 6 in the first block comes right after "Plain ", as the asterisks are not
        // counted; offset 6 in the second is the end of "second".
        const Selection passage(Position{{0}, 6}, Position{{1}, 6});
        const QString markup = selectionMarkup(document, passage);
        QVERIFY2(markup.startsWith(QString("**bold** end")), qPrintable(markup));
        QVERIFY2(markup.trimmed().endsWith(QString("second")), qPrintable(markup));
        // The plain text counts whole blocks.
        QCOMPARE(selectionPlainText(document, passage), QString("Plain bold endsecond line"));
        // A collapsed passage gives an empty string, not the text of the block it stands in.
        QCOMPARE(selectionPlainText(document, Selection(Position{{0}, 3})), QString());
    }
};

KESTRUM_REGISTER_TEST(TestRefineCommands)
#include "tst_refine_commands.moc"
