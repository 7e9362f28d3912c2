// The block document under edit: steps and their inverses, transactions
// applied whole, undo and redo, and the commands the editors call.

#include "harness/test_registry.h"
#include "services/canvas_doc/document_text.h"
#include "services/canvas_doc/editor_commands.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum::canvas;
using kestrum::canvas::testing::describe;

// Builds small block documents, edits them through an EditorState and compares the outcome with
// describe(), a text dump showing types, attributes and formatted runs. Edits enter either as a
// Transaction of steps given to apply or through a command that works on the state's current
// selection, so the selection has to be set before the command is called. Both routes feed the
// same undo history and signals, and the tests check these beside the text. Block ids are compared
// separately, to show that a block was changed in place and not swapped for a new one.
Q_DECLARE_METATYPE(kestrum::canvas::BlockTypeAction)

namespace {

// The tests address these blocks by index: {0} is the paragraph of 11 characters, {1} the quote,
// {2} the list item with its child at {2, 0}, and {3} the heading. Reordering or adding blocks
// here shifts the paths and expected dumps below.
Document sample()
{
    Node item(block::bulletedList, Delta("item"));
    item.children.append(Node(block::paragraph, Delta("child")));
    return Document({Node(block::paragraph, Delta("Hello world")), Node(block::quote, Delta("quoted")), item,
                     Node(block::heading, Delta("Head"), {{"level", 1}})});
}

// The two ends are kept in the order given, not sorted, so passing the later block first makes a
// backward selection.
Selection range(Path a, qsizetype ao, Path b, qsizetype bo)
{
    return Selection(Position{a, ao}, Position{b, bo});
}

} // namespace

class TestEditorState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Formatting a range with a map built in the call: the slice being
    // formatted outlives the loop over its runs (it was read after it was
    // gone; valgrind and ASan showed it, a crash followed at random).
    void formattedRange_data()
    {
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("to");
        QTest::addColumn<QString>("expected");
        // The delta is "ab" followed by "cd efg", 2 + 6 = 8 characters, so 0 to 8 covers both runs
        // and italic survives beside the new bold.
        QTest::newRow("whole") << qsizetype(0) << qsizetype(8) << "[ab|bold=true,italic=true][cd efg|bold=true]";
        // The end offset is exclusive: 1 to 3 takes "b" and "c", cutting each of the two runs in
        // two.
        QTest::newRow("inside both runs") << qsizetype(1) << qsizetype(3) << "[a|italic=true][b|bold=true,italic=true][c|bold=true]d efg";
        // An end beyond the text is clipped to its length of 8; offset 5 is just after "cd ",
        // which leaves "efg".
        QTest::newRow("past the end") << qsizetype(5) << qsizetype(99) << "[ab|italic=true]cd [efg|bold=true]";
        QTest::newRow("empty range") << qsizetype(2) << qsizetype(2) << "[ab|italic=true]cd efg";
    }
    void formattedRange()
    {
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, to);
        QFETCH(QString, expected);
        Delta delta("ab", {{"italic", true}});
        // Text appended without attributes does not inherit the italic of the run before it.
        delta.append("cd efg");
        const Delta bold = delta.formatted(from, to, {{QStringLiteral("bold"), true}});
        QCOMPARE(describe(Document({Node(block::paragraph, bold)})), "paragraph: " + expected);
        // A null value takes the attribute off again.
        QCOMPARE(bold.formatted(0, 8, {{QStringLiteral("bold"), QVariant()}}), delta);
    }

    // The steps run in order and each path is read against the document the earlier steps left.
    // The divider inserted at {1} moves the quote to {2}, the item to {3} and the heading to {4},
    // which is why the later steps use those numbers. One undo must reverse the five together.
    void everyStepUndoes()
    {
        EditorState state(sample());
        const QString before = describe(state.document());
        // Taken before the insertion, so that the lookup after apply can show the same block at
        // its new index.
        const quint64 quoteId = state.document().blocks()[1].id;
        Transaction t;
        t.steps = {Step::replaceText({0}, 0, 5, Delta("Bye", {{"bold", true}})),
                   Step::insertNodes({1}, {Node(block::divider)}),
                   Step::setType({2}, block::code),
                   Step::setAttributes({4}, {{"level", 2}}),
                   Step::deleteNodes({3, 0}, 1)};
        QVERIFY(state.apply(t));
        QCOMPARE(describe(state.document()),
                 QString("paragraph: [Bye|bold=true] world\ndivider\ncode: quoted\nbulleted_list: item\n"
                         "heading level=2: Head"));
        // A type change keeps the block's id.
        QCOMPARE(state.document().pathOf(quoteId), Path{2});
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), before);
        // The deleted child comes back as a real node with an id, which the dump comparison above
        // would not show.
        QCOMPARE(state.document().blocks()[2].children.first().id != 0, true);
        QVERIFY(state.redo());
        QCOMPARE(state.document().blocks()[2].type, block::code);
        QVERIFY(!state.canRedo());
    }

    void transactionIsWholeOrNothing()
    {
        EditorState state(sample());
        const QString before = describe(state.document());
        QSignalSpy applied(&state, &EditorState::applied);
        Transaction t;
        // The first step is valid and the second names a top-level block beyond the four that
        // exist. The document must therefore come out untouched even though a step before the
        // failing one could be applied.
        t.steps = {Step::replaceText({0}, 0, 5, Delta("Bye")), Step::deleteNodes({9}, 1)};
        QVERIFY(!state.apply(t));
        QCOMPARE(describe(state.document()), before);
        QCOMPARE(applied.count(), 0);
        QVERIFY(!state.canUndo());
    }

    void readOnlyRefusesEveryChange()
    {
        EditorState state(sample());
        // Made while the state is still writable, so the undo below has something to refuse.
        QVERIFY(state.apply({{Step::setType({0}, block::quote)}}));
        state.setReadOnly(true);
        // Created after the first change, so its count covers just the refused attempts.
        QSignalSpy before(&state, &EditorState::aboutToApply);
        QVERIFY(!state.apply({{Step::replaceText({0}, 0, 1, {})}}));
        QVERIFY(!state.undo());
        state.setSelection(Selection({{0}, 0}));
        QVERIFY(!insertText(state, "x"));
        QCOMPARE(before.count(), 0);
        QCOMPARE(state.document().blocks()[0].type, block::quote);
    }

    void oneSignalBeforeAndAfter()
    {
        EditorState state(sample());
        QStringList order;
        // The first 11 characters are exactly "paragraph: ", so the entries record the order and
        // number of the signals, not the text. Both handlers are connected before setSelection,
        // which shows that moving the caret emits neither.
        connect(&state, &EditorState::aboutToApply, this, [&] { order << "before:" + describe(state.document()).left(11); });
        connect(&state, &EditorState::applied, this, [&] { order << "after:" + describe(state.document()).left(11); });
        state.setSelection(Selection({{0}, 0}));
        QVERIFY(insertText(state, "A"));
        QCOMPARE(order, (QStringList{"before:paragraph: ", "after:paragraph: "}));
        QCOMPARE(state.document().blocks()[0].delta.plainText(), QString("AHello world"));
    }

    // Three insertions in a row merge into one undo entry, while the bold toggle gets its own. The
    // first undo therefore removes the bold and keeps "!!?", and the second removes the three
    // characters at once.
    void typingUndoesAsOneStep()
    {
        EditorState state(sample());
        state.setSelection(Selection({{0}, 11}));
        for (const QString &c : {"!", "!", "?"})
            QVERIFY(insertText(state, c));
        QVERIFY(toggleInlineStyle(state, "bold") == false); // collapsed: nothing to format
        state.setSelection(range({0}, 0, {0}, 5));
        QVERIFY(toggleInlineStyle(state, "bold"));
        QVERIFY(state.undo());
        QCOMPARE(state.document().blocks()[0].delta.plainText(), QString("Hello world!!?"));
        QVERIFY(state.undo());
        QCOMPARE(state.document().blocks()[0].delta.plainText(), QString("Hello world"));
        // Undo also restores the selection from before the typing, the caret at 11, not the range
        // selected later for the bold.
        QCOMPARE(state.selection(), Selection({{0}, 11}));
    }

    void highlightIsNotRecorded()
    {
        EditorState state(sample());
        Transaction mark;
        // Replaces "Hello" with the same text plus a colour; with recordUndo off the step is
        // applied but leaves no undo entry.
        mark.steps = {Step::replaceText({0}, 0, 5, Delta("Hello", {{"bg_color", "0x4D2E90FA"}}))};
        mark.recordUndo = false;
        QVERIFY(state.apply(mark));
        QVERIFY(!state.canUndo());
    }

    void blockTypes_data()
    {
        QTest::addColumn<BlockTypeAction>("action");
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<QString>("types");
        const Selection para = range({0}, 1, {0}, 1);
        const Selection paraToQuote = range({0}, 0, {1}, 2);
        const Selection quoteToPara = range({1}, 2, {0}, 0); // backwards, starts in the quote
        QTest::newRow("quote on a paragraph") << BlockTypeAction::quote << para << "quote,quote";
        // The block where the selection starts decides the direction: a paragraph here, so the
        // range becomes quotes and the existing quote stays one.
        QTest::newRow("both become quotes") << BlockTypeAction::quote << paraToQuote << "quote,quote";
        // The start is where the selection began, not the upper block. It began in the quote, so
        // the toggle turns the range into paragraphs.
        QTest::newRow("starting in the quote both become paragraphs")
            << BlockTypeAction::quote << quoteToPara << "paragraph,paragraph";
        QTest::newRow("heading 2") << BlockTypeAction::heading2 << para << "heading/2,quote";
        QTest::newRow("todo has no checked") << BlockTypeAction::todoList << para << "todo_list,quote";
        QTest::newRow("code toggles") << BlockTypeAction::code << para << "code,quote";
    }
    void blockTypes()
    {
        QFETCH(BlockTypeAction, action);
        QFETCH(Selection, selection);
        QFETCH(QString, types);
        EditorState state(sample());
        state.setSelection(selection);
        const QList<quint64> ids{state.document().blocks()[0].id, state.document().blocks()[1].id};
        applyBlockTypeAction(state, action);
        QStringList got;
        for (int i = 0; i < 2; ++i) {
            const Node &node = state.document().blocks()[i];
            // The type is changed on the existing node; a replaced node would carry a different
            // id.
            QCOMPARE(node.id, ids[i]);
            QVERIFY(!node.attributes.contains("checked"));
            got << node.type + (node.attributes.contains("level") ? "/" + node.attributes["level"].toString() : "");
        }
        QCOMPARE(got.join(','), types);
        // The action again toggles back where it toggles.
    }

    // Asking for the level a heading already has changes nothing and returns false, unlike quote,
    // which toggles back to a paragraph.
    void paragraphDropsLevelAndHeadingDoesNotToggle()
    {
        EditorState state(sample());
        state.setSelection(Selection({{3}, 0}));
        QVERIFY(applyBlockTypeAction(state, BlockTypeAction::heading2));
        QCOMPARE(state.document().blocks()[3].attributes.value("level").toInt(), 2);
        QVERIFY(!applyBlockTypeAction(state, BlockTypeAction::heading2));
        QVERIFY(applyBlockTypeAction(state, BlockTypeAction::paragraph));
        // The heading is the last block, so its dump is the last line; a level left behind would
        // show up before the colon.
        QCOMPARE(describe(state.document()).split('\n').last(), QString("paragraph: Head"));
        // No block exists at {7}, and the command reports this by returning false.
        state.setSelection(Selection({{7}, 0}));
        QVERIFY(!applyBlockTypeAction(state, BlockTypeAction::quote));
    }

    // Splitting at 5 leaves the space with the second half, hence the two spaces in the expected
    // dump. Backspace at offset 0 then joins the halves again, so the document reads like the
    // sample before the range is typed over.
    void enterAndBackspace()
    {
        EditorState state(sample());
        state.setSelection(Selection({{0}, 5}));
        QVERIFY(splitBlock(state));
        QCOMPARE(describe(state.document()).section('\n', 0, 1), QString("paragraph: Hello\nparagraph:  world"));
        QCOMPARE(state.selection(), Selection({{1}, 0}));
        QVERIFY(deleteBackward(state));
        QCOMPARE(describe(state.document()).section('\n', 0, 0), QString("paragraph: Hello world"));
        // Typing over a range across blocks keeps "Hello " from the first and "ted" from the
        // second, joins them in the first block's type and removes the quote.
        state.setSelection(range({0}, 6, {1}, 3));
        QVERIFY(insertText(state, "there, "));
        QCOMPARE(describe(state.document()).section('\n', 0, 1),
                 QString("paragraph: Hello there, ted\nbulleted_list: item"));
        // Deleting the range, joining the blocks and inserting the text count as one undo entry.
        QVERIFY(state.undo());
        QCOMPARE(describe(state.document()), describe(sample()));
    }

    void insertBlocksPlacesTheCaret()
    {
        EditorState state(Document({Node(block::paragraph)}));
        state.setSelection(Selection({{0}, 0}));
        QVERIFY(insertBlocks(state, {Node(block::heading, Delta("T"), {{"level", 1}}), Node(block::paragraph, Delta("body"))},
                             "ai"));
        // The empty paragraph that held the caret is replaced, not left above or below the new
        // blocks, and the caret goes to the end of the last one, offset 4 in "body".
        QCOMPARE(describe(state.document()), QString("heading level=1: T\nparagraph: body"));
        QCOMPARE(state.selection(), Selection({{1}, 4}));
    }
};

KESTRUM_REGISTER_TEST(TestEditorState)
#include "tst_editor_state.moc"
