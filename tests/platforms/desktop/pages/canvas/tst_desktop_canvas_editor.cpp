// The desktop canvas editor driven as a person drives it: keys and input
// method events into the blocks, clicks on the toolbar, the slash menu and
// the palette; the document checked through the editor's state.

#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "services/canvas_doc/document_text.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QQuickTextDocument>

using namespace kestrum;
using kestrum::canvas::testing::describe;

namespace {

// Fills the window, so that the editor has a real size and mouse events sent to the window can
// land on its blocks.
const QByteArray kEditorQml = R"(
import QtQuick
import Kestrum
DesktopCanvasEditor {
    anchors.fill: parent
}
)";

// Runs one editor in a real window. Input goes in through the window, and results are read at two
// places that have to agree: the controller's document and the text the block editors show.
class EditorFixture {
public:
    explicit EditorFixture(const QString &content, bool editable = true)
    {
        // Content and editability are passed along with the load. If loading fails, the QML errors
        // are printed below and m_item stays null.
        m_item = m_scene.load(kEditorQml, {{"content", content}, {"isEditable", editable}});
        if (!m_item)
            qWarning().noquote() << m_scene.errors();
        // Key events and active focus depend on the window being active, and nearly all the tests
        // type or check the focus.
        m_scene.window().requestActivate();
    }

    testing::Scene &scene() { return m_scene; }
    QQuickWindow &window() { return m_scene.window(); }
    // Read from the item on each call. The controller belongs to the QML side, so the reference
    // must not outlive the fixture.
    desktop::CanvasEditorController &controller()
    {
        return *m_item->property("controller").value<desktop::CanvasEditorController *>();
    }
    // One line per block: its type, its attributes, then its text, with formatted runs as
    // [text|attribute=value]. This is the model; shownText() gives what is on the screen.
    QString document() { return describe(controller().editorState()->document()); }

    // The shown editors of text blocks, top to bottom.
    QList<QQuickItem *> editors()
    {
        (void)window().grabWindow();
        // Grabbing the window above renders a frame, so blocks added by the last change are laid
        // out before their positions are read.
        QList<QQuickItem *> out = testing::itemsNamed(window().contentItem(), "canvasBlockEditor");
        out.removeIf([](QQuickItem *item) { return !item->isVisible(); });
        // Sorted by height and then from left to right, so table cells come row by row. Tests pick
        // editors by index, and an index may name another block after one was added or removed, so
        // ask for the list again.
        std::sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({0, 0});
            const QPointF pb = b->mapToScene({0, 0});
            return pa.y() < pb.y() || (pa.y() == pb.y() && pa.x() < pb.x());
        });
        return out;
    }
    QQuickItem *shown(const QString &name)
    {
        (void)window().grabWindow();
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                return item;
        }
        // Tried when nothing visible of that name lies under the window's content item. The loop
        // serves only to take the first match, if there is one.
        for (QQuickItem *item : m_scene.findAllShown(name))
            return item;
        return nullptr;
    }
    // A negative x stands for the middle of the item. A null item gives false, so
    // QVERIFY(f.click(name)) fails the test when a button is not shown. True means just that the
    // click was sent.
    bool click(QQuickItem *item, QPointF at = {-1, -1})
    {
        if (!item)
            return false;
        (void)window().grabWindow();
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(&window(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
        return true;
    }
    bool click(const QString &name) { return click(shown(name)); }
    // Puts the caret in a block's editor at `position`.
    void caretIn(QQuickItem *editor, int position)
    {
        // The click near the corner is there to give the editor the focus. Where it puts the caret
        // does not matter, since cursorPosition is set afterwards.
        click(editor, {2, 2});
        // A failed check here leaves only this helper: the test is marked as failed, but the
        // caller goes on with its next line.
        QTRY_VERIFY(editor->hasActiveFocus());
        editor->setProperty("cursorPosition", position);
    }
    void selectIn(QQuickItem *editor, int from, int to)
    {
        // Gives focus first, then selects the characters from `from` up to but not including `to`.
        caretIn(editor, from);
        QMetaObject::invokeMethod(editor, "select", Q_ARG(int, from), Q_ARG(int, to));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // Sent to the window, which passes the key to whatever has the focus. Place the caret
        // before using it.
        QTest::keyClick(&window(), Qt::Key(key), modifiers);
    }
    static QString shownText(QQuickItem *editor)
    {
        // The raw text of the document behind the block's editor, taken without the conversions
        // toPlainText() makes for special characters.
        return editor->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toRawText();
    }

private:
    testing::Scene m_scene;
    // Belongs to the scene and is not deleted here.
    QQuickItem *m_item = nullptr;
};

} // namespace

// Each test loads its own editor, so undo history and selection start fresh. QCOMPARE is used
// where the change must be there at once, QTRY_ where the view may follow a moment later.
class TestDesktopCanvasEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typesKoreanThroughAnInputMethod()
    {
        EditorFixture f("Hello");
        QQuickItem *editor = f.editors().value(0);
        QVERIFY(editor);
        f.caretIn(editor, 5);
        // Composing: the jamo build up a syllable; the block is left alone.
        for (const QString &preedit : {QString("ㅎ"), QString("하"), QString("한")}) {
            // An event with preedit text and no commit string, which is what an input method sends
            // while a syllable is being composed.
            QInputMethodEvent event(preedit, {});
            QCoreApplication::sendEvent(editor, &event);
            QVERIFY(editor->property("inputMethodComposing").toBool());
            QCOMPARE(f.document(), QString("paragraph: Hello"));
        }
        // Ends the composition: the preedit is empty and the finished syllable comes as the commit
        // string.
        QInputMethodEvent commit;
        commit.setCommitString("한");
        QCoreApplication::sendEvent(editor, &commit);
        // Composing starts again right behind the committed syllable, as in fluent typing. The
        // second commit must neither replace nor double the first.
        QInputMethodEvent next("ㄱ", {});
        QCoreApplication::sendEvent(editor, &next);
        QInputMethodEvent commitNext;
        commitNext.setCommitString("글");
        QCoreApplication::sendEvent(editor, &commitNext);
        QCOMPARE(f.document(), QString("paragraph: Hello한글"));
        QCOMPARE(EditorFixture::shownText(editor), QString("Hello한글"));
        // The 5 letters of Hello and 2 syllables: the caret in the controller's state moved along
        // with the committed text.
        QCOMPARE(f.controller().editorState()->selection().end.offset, 7);
        // Typing undoes as one step.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.document(), QString("paragraph: Hello"));
        QTRY_COMPARE(EditorFixture::shownText(editor), QString("Hello"));
    }

    void boldsAWordFromTheToolbarAndTheKeys()
    {
        EditorFixture f("make this bold");
        QQuickItem *editor = f.editors().value(0);
        // Characters 5 to 9 of "make this bold" are the word "this".
        f.selectIn(editor, 5, 9);
        // The selection is made in the block's own editor, and the toolbar works on the
        // controller's. Clicking before it has arrived there would format nothing.
        QTRY_VERIFY(f.controller().hasSelection());
        QVERIFY(f.click("canvasBold"));
        QCOMPARE(f.document(), QString("paragraph: make [this|bold=true] bold"));
        // The block shows it: the word is drawn bold, its neighbours are not.
        QTextDocument *shown = editor->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QTextCursor cursor(shown);
        // charFormat() describes the character before the cursor, so 7 looks at the "h" of "this"
        // and 12 at the "o" of the last word.
        cursor.setPosition(7);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        cursor.setPosition(12);
        QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));
        // Ctrl+B on the same word takes it off again.
        QVERIFY(editor->hasActiveFocus());
        // Works only because the toolbar click left both the focus and the selection with the
        // block, which the check before this relies on.
        f.key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(f.document(), QString("paragraph: make this bold"));
    }

    void typedTextAfterALinkIsPlain()
    {
        EditorFixture f("see [docs](https://example.com)");
        QQuickItem *editor = f.editors().value(0);
        // The shown text is "see docs", 8 characters, so this is the end of the link, where typed
        // text could either join it or not.
        f.caretIn(editor, 8);
        testing::typeText(f.window(), "!");
        // The exclamation mark stands outside the brackets and so has no href.
        QCOMPARE(f.document(), QString("paragraph: see [docs|href=https://example.com]!"));
    }

    void convertsAParagraphToAListAndBack()
    {
        EditorFixture f("first\nsecond");
        f.caretIn(f.editors().value(1), 2);
        QVERIFY(f.click("canvasBulleted"));
        QCOMPARE(f.document(), QString("paragraph: first\nbulleted_list: second"));
        QTRY_VERIFY(f.shown("canvasBlockMarker"));
        QCOMPARE(f.shown("canvasBlockMarker")->property("text").toString(), QString("•"));
        // The block kept its editor and the caret.
        QVERIFY(f.editors().value(1)->hasActiveFocus());
        // The same button turns the item back into a paragraph, so it toggles rather than sets.
        QVERIFY(f.click("canvasBulleted"));
        QCOMPARE(f.document(), QString("paragraph: first\nparagraph: second"));
        // Through the block-type menu.
        QVERIFY(f.click("canvasBlockTypeMenu"));
        QVERIFY(f.click("canvasMenuItem_h2"));
        QCOMPARE(f.document(), QString("paragraph: first\nheading level=2: second"));
    }

    void enterSplitsAndBackspaceJoins()
    {
        EditorFixture f("* item one");
        f.caretIn(f.editors().value(0), 4);
        f.key(Qt::Key_Return);
        // Caret 4 lies between "item" and the blank. The blank goes with the second half, hence
        // the two spaces after the colon. The new block keeps the list type.
        QCOMPARE(f.document(), QString("bulleted_list: item\nbulleted_list:  one"));
        // The caret went to the new block.
        QTRY_COMPARE(f.controller().editorState()->selection().start.path, canvas::Path{1});
        QTRY_VERIFY(f.editors().value(1)->hasActiveFocus());
        testing::typeText(f.window(), "x");
        QCOMPARE(f.document(), QString("bulleted_list: item\nbulleted_list: x one"));
        // Both Backspaces need the caret at the start of the item, where there is no character
        // before it to delete.
        f.key(Qt::Key_Home);
        f.key(Qt::Key_Backspace); // the item becomes a paragraph
        f.key(Qt::Key_Backspace); // and joins the item before it
        // "item" and "x one" are joined without a blank between them, and the result keeps the
        // first block's list type.
        QCOMPARE(f.document(), QString("bulleted_list: itemx one"));
        QTRY_COMPARE(EditorFixture::shownText(f.editors().value(0)), QString("itemx one"));
    }

    // Ctrl+Return in a to-do item ticks its box and back; elsewhere it does
    // nothing, and the text stays as it was.
    void ctrlReturnTicksAToDo()
    {
        EditorFixture f("- [ ] pack\nplain");
        // Kept as the reference for the rest of the test: unticking must lead back to exactly
        // this, and so must the shortcut in a plain paragraph.
        const QString unticked = f.document();
        f.caretIn(f.editors().value(0), 2);
        f.key(Qt::Key_Return, Qt::ControlModifier);
        const QString ticked = f.document();
        QVERIFY2(ticked.contains(QStringLiteral("checked=true")), qPrintable(ticked));
        QTRY_VERIFY(f.shown("canvasCheckboxTap") && f.shown("canvasCheckboxTap")->property("checked").toBool());
        // Uses the keypad's Enter this time, so both keys are covered, one for ticking and one for
        // unticking.
        f.key(Qt::Key_Enter, Qt::ControlModifier);
        QCOMPARE(f.document(), unticked);
        f.caretIn(f.editors().value(1), 1);
        f.key(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f.document(), unticked);
    }

    void insertsATableFromTheSlashMenuAndAddsARow()
    {
        EditorFixture f("intro");
        f.caretIn(f.editors().value(0), 5);
        testing::typeText(f.window(), "/");
        QVERIFY(f.controller().slashMenuOpen());
        testing::typeText(f.window(), "tab");
        // The letters after the slash filter the menu, and "tab" leaves a single entry. That makes
        // the Return that follows certain to choose the table.
        QCOMPARE(f.controller().slashItems().size(), 1);
        f.key(Qt::Key_Return);
        QVERIFY(!f.controller().slashMenuOpen());
        // The "/tab" that was typed into the paragraph must be gone once the entry is chosen.
        QCOMPARE(f.document().section(u'\n', 0, 0), QString("paragraph: intro"));
        QCOMPARE(f.controller().editorState()->document().blocks()[1].type, canvas::block::table);
        // The caret is in the first cell: type there.
        QTRY_COMPARE(f.editors().size(), 5);
        QTRY_VERIFY(f.editors().value(1)->hasActiveFocus());
        testing::typeText(f.window(), "A1");
        QVERIFY(f.click("canvasTableMenu"));
        QVERIFY(f.click("canvasMenuItem_add_row"));
        // A reference into the current document, used before the next edit is made.
        const canvas::Node &table = f.controller().editorState()->document().blocks()[1];
        QCOMPARE(table.attributes.value("rowsLen").toInt(), 3);
        // The cells are one flat list under the table: 3 rows of 2 make 6. Each cell holds a block
        // of its own, which is why the text is read two levels down.
        QCOMPARE(table.children.size(), 6);
        QCOMPARE(table.children[0].children[0].delta.plainText(), QString("A1"));
        QTRY_COMPARE(f.editors().size(), 7);
        // Outside a table the menu says so and changes nothing.
        QSignalSpy toasts(&f.controller(), &desktop::CanvasEditorController::toast);
        // Moves the caret out of the table, so that the menu entry has no table to work on.
        f.caretIn(f.editors().value(0), 1);
        QVERIFY(f.click("canvasTableMenu"));
        QVERIFY(f.click("canvasMenuItem_add_col"));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first().toString(), QString("Place the cursor inside a table"));
    }

    // Tab walks the cells row by row, Shift+Tab back; Tab in the last cell
    // adds a row whose cells line up as their columns (the centred one
    // centred) and goes to its first cell; Shift+Tab in the first cell stays.
    void tabMovesThroughTableCells_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void tabMovesThroughTableCells()
    {
        QFETCH(QString, locale);
        // The alignment list has one inner list per row, with null for a cell without its own
        // alignment. Here the second column is centred in both rows.
        EditorFixture f("<!-- pm-meta:{\"cellAlignments\":[[null,\"center\"],[null,\"center\"]]} -->\n|a|b|\n|-|-|\n|c|d|");
        f.scene().setLocale(locale);
        QTRY_COMPARE(f.editors().size(), 4);
        f.caretIn(f.editors().value(0), 1);
        f.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(f.editors().value(0)->hasActiveFocus());
        // Walks from cell 0 through 1 and 2 to 3, the last cell of the table, without adding a
        // row.
        for (int cell = 1; cell < 4; ++cell) {
            f.key(Qt::Key_Tab);
            QTRY_VERIFY(f.editors().value(cell)->hasActiveFocus());
        }
        testing::typeText(f.window(), "D");
        f.key(Qt::Key_Tab);
        // The 4 cells and the 2 of the row that Tab added. The new row's first cell has index 4.
        QTRY_COMPARE(f.editors().size(), 6);
        QTRY_VERIFY(f.editors().value(4)->hasActiveFocus());
        testing::typeText(f.window(), "e");
        f.key(Qt::Key_Tab);
        QTRY_VERIFY(f.editors().value(5)->hasActiveFocus());
        testing::typeText(f.window(), "f");
        const canvas::Node &table = f.controller().editorState()->document().blocks()[0];
        QCOMPARE(table.attributes.value("rowsLen").toInt(), 3);
        // Tab put the caret before the existing "d", so the typed letter comes first.
        QCOMPARE(EditorFixture::shownText(f.editors().value(3)), QString("Dd"));
        QCOMPARE(EditorFixture::shownText(f.editors().value(4)), QString("e"));
        QCOMPARE(f.editors().value(4)->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        // The new cell took over the centring of its column, although the stored list named no
        // third row.
        QCOMPARE(f.editors().value(5)->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
        f.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(f.editors().value(4)->hasActiveFocus());
        f.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(f.editors().value(3)->hasActiveFocus());
        // Going back through the cells leaves the added row in place; the count is still 3.
        QCOMPARE(f.controller().editorState()->document().blocks()[0].attributes.value("rowsLen").toInt(), 3);
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), "canvas_editor_table_tab_" + locale);
    }

    // A cell's alignment from the stored text shows in its text.
    void tableCellsShowTheirAlignment()
    {
        EditorFixture f("<!-- pm-meta:{\"cellAlignments\":[[null,\"center\"],[\"right\",null]]} -->\n|a|b|\n|-|-|\n|c|d|");
        QTRY_COMPARE(f.editors().size(), 4);
        QList<int> alignments;
        for (QQuickItem *editor : f.editors())
            alignments.append(editor->property("horizontalAlignment").toInt());
        // Row by row: a cell given as null is drawn left-aligned, and the other two as they were
        // stored.
        QCOMPARE(alignments, (QList<int>{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft}));
    }

    void undoAndRedoComeBackToTheSameDocument()
    {
        EditorFixture f("alpha\nbeta");
        const QString start = f.document();
        f.caretIn(f.editors().value(0), 5);
        testing::typeText(f.window(), " one");
        f.selectIn(f.editors().value(0), 0, 5);
        f.key(Qt::Key_I, Qt::ControlModifier);
        // The steps mix typing, formatting, a change of block type and a split, so that undo has
        // to reverse each kind.
        f.caretIn(f.editors().value(1), 0);
        QVERIFY(f.click("canvasQuote"));
        // The caret goes to the end first, so Return leaves "beta" whole and opens an empty
        // paragraph after the quote.
        f.key(Qt::Key_End);
        f.key(Qt::Key_Return);
        testing::typeText(f.window(), "gamma");
        const QString end = f.document();
        QCOMPARE(end, QString("paragraph: [alpha|italic=true] one\nquote: beta\nparagraph: gamma"));
        // How typing is grouped into undo steps is not fixed here. The steps are counted, and the
        // same number of redos must lead to the final document.
        int steps = 0;
        while (f.controller().canUndo()) {
            QVERIFY(f.click("canvasUndo"));
            ++steps;
        }
        QCOMPARE(f.document(), start);
        QTRY_COMPARE(EditorFixture::shownText(f.editors().value(0)), QString("alpha"));
        for (int i = 0; i < steps; ++i)
            f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.document(), end);
        QTRY_COMPARE(EditorFixture::shownText(f.editors().value(2)), QString("gamma"));
    }

    void linksTakeOnlySafeTargets()
    {
        EditorFixture f("read the guide");
        QSignalSpy toasts(&f.controller(), &desktop::CanvasEditorController::toast);
        f.caretIn(f.editors().value(0), 3);
        QVERIFY(f.click("canvasLink"));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.takeFirst().first().toString(), QString("Select text to add a link"));
        // Characters 9 to 14 of "read the guide" are the word "guide".
        f.selectIn(f.editors().value(0), 9, 14);
        QTRY_VERIFY(f.controller().hasSelection());
        QVERIFY(f.click("canvasLink"));
        QTRY_VERIFY(f.shown("canvasLinkField"));
        // Handed straight to the controller, past the field, so the check on the target is tested
        // where the link is set. The document must stay as it was.
        f.controller().applyLink("javascript:alert(1)");
        // takeFirst() also empties the spy, so each check sees the toast of its own step.
        QCOMPARE(toasts.takeFirst().first().toString(), QString("Invalid or unsafe URL"));
        QCOMPARE(f.document(), QString("paragraph: read the guide"));
        f.controller().setContent(f.controller().content()); // the same text changes nothing
        f.selectIn(f.editors().value(0), 9, 14);
        QVERIFY(f.click("canvasLink"));
        QTRY_VERIFY(f.shown("canvasLinkField"));
        f.shown("canvasLinkField")->setProperty("text", "example.com/guide");
        QVERIFY(f.click("canvasLinkApply"));
        QCOMPARE(f.document(), QString("paragraph: read the [guide|href=https://example.com/guide]"));
    }

    void coloursComeFromThePalette()
    {
        EditorFixture f("paint me");
        f.selectIn(f.editors().value(0), 6, 8);
        QTRY_VERIFY(f.controller().hasSelection());
        QVERIFY(f.click("canvasColorButton"));
        QTRY_VERIFY(f.shown("canvasColorPalette"));
        QVERIFY(f.click("canvasSwatch_red"));
        // The colour is stored as alpha, red, green and blue in hexadecimal, with ff for fully
        // opaque.
        QCOMPARE(f.document(), QString("paragraph: paint [me|font_color=0xfff44336]"));
        // Entirely red text marks the red swatch.
        const QVariantList swatches = f.controller().fontSwatches();
        // Red is the last entry of this list. The first is checked as well, so that a palette
        // marking all its swatches would fail.
        QVERIFY(swatches.last().toMap().value("selected").toBool());
        QVERIFY(!swatches.first().toMap().value("selected").toBool());
    }

    void readOnlyRefusesEveryChange()
    {
        EditorFixture f("fixed", false);
        QQuickItem *toolbar = f.shown("canvasEditorToolbar");
        QCOMPARE(toolbar->opacity(), 0.4);
        QVERIFY(!toolbar->isEnabled());
        // A read-only block can still take the focus and the caret, so the keys below do reach it
        // and are refused there.
        f.caretIn(f.editors().value(0), 5);
        testing::typeText(f.window(), "x");
        f.key(Qt::Key_Return);
        QCOMPARE(f.document(), QString("paragraph: fixed"));
        // The screen is checked beside the model, because a block's editor could show a typed
        // letter that the document never took.
        QCOMPARE(EditorFixture::shownText(f.editors().value(0)), QString("fixed"));
    }

    void selectionAcrossBlocksCopiesAndCuts()
    {
        EditorFixture f("one\ntwo\nthree");
        f.caretIn(f.editors().value(0), 1);
        f.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.controller().selectedText(), QString("one\ntwo\nthree"));
        f.caretIn(f.editors().value(0), 2);
        // From the caret after "on", the selection runs to the start of the second block: the "e"
        // and the break between the blocks.
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.controller().selectedText(), QString("e\n"));
        f.key(Qt::Key_X, Qt::ControlModifier);
        // Cutting the break joins the two blocks into "ontwo". The prepend() just puts the first
        // block's type in front of the expected text.
        QCOMPARE(f.document(), QString("ontwo\nparagraph: three").prepend("paragraph: "));
    }

    // A mouse drag from the middle of the first block to the middle of the
    // third selects across the three blocks in the editor's selection; copy
    // and bold then act on all of it, and each block shows its part.
    void dragSelectsAcrossBlocks()
    {
        EditorFixture f("alpha one\nbeta two\ngamma three\nrest");
        // The list can be kept through this test because no block is added or removed, so the
        // pointers and their order stay valid.
        const QList<QQuickItem *> editors = f.editors();
        QCOMPARE(editors.size(), 4);
        // Turns a text position into a point on the screen: the caret's rectangle at that
        // position, at half its height, mapped from the editor to the scene.
        auto pointAt = [](QQuickItem *editor, int position) {
            QRectF r;
            QMetaObject::invokeMethod(editor, "positionToRectangle", Q_RETURN_ARG(QRectF, r), Q_ARG(int, position));
            return editor->mapToScene(QPointF(r.x(), r.center().y())).toPoint();
        };
        const QPoint from = pointAt(editors[0], 6);  // "alpha |one"
        const QPoint to = pointAt(editors[2], 5);    // "gamma| three"
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, from);
        QTRY_VERIFY(editors[0]->hasActiveFocus());
        // Through the block in between, in steps as a hand moves.
        const int steps = 8;
        // Eight moves along the straight line. At the last one, i equals steps and the point is
        // exactly `to`.
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(&f.window(), from + (to - from) * i / steps);
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, to);
        QCOMPARE(f.controller().selectedText(), QString("one\nbeta two\ngamma"));
        // Each block shows its part of the selection.
        QCOMPARE(editors[0]->property("selectedText").toString(), QString("one"));
        QCOMPARE(editors[1]->property("selectedText").toString(), QString("beta two"));
        QCOMPARE(editors[2]->property("selectedText").toString(), QString("gamma"));
        // The block below the end of the drag must show nothing selected.
        QCOMPARE(editors[3]->property("selectedText").toString(), QString());
        f.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("one\nbeta two\ngamma"));
        f.key(Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(f.document(), QString("paragraph: alpha [one|bold=true]\nparagraph: [beta two|bold=true]\n"
                                       "paragraph: [gamma|bold=true] three\nparagraph: rest"));
        // Dragged back up into the first block, the selection is its own.
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, pointAt(editors[0], 2));
        // The drag first leaves the block and then comes back to position 5, so what the second
        // block showed as selected has to be cleared again. Positions 2 to 5 of "alpha" are "pha".
        QTest::mouseMove(&f.window(), pointAt(editors[1], 4));
        QTest::mouseMove(&f.window(), pointAt(editors[0], 5));
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, pointAt(editors[0], 5));
        QCOMPARE(f.controller().selectedText(), QString("pha"));
        QCOMPARE(editors[0]->property("selectedText").toString(), QString("pha"));
        QCOMPARE(editors[1]->property("selectedText").toString(), QString());
    }

    // "Copied!" lasts 2 seconds of the app's clock after each tap; a second
    // tap does not lengthen the first one's, and its own reset still comes.
    void copyButtonResetsOnTheAppClock()
    {
        EditorFixture f("```js\nlet a = 1;\n```");
        QQuickItem *copy = f.shown("canvasCodeCopy");
        QVERIFY(copy);
        // Looks the label up anew at each call, and renders a frame while doing so, so the text
        // read is the current one.
        auto label = [&] { return f.shown("canvasCodeCopyLabel")->property("text").toString(); };
        testing::FakeClock &clock = f.scene().clock();
        QCOMPARE(label(), QString("Copy"));
        // Taken as time 0 for the times below; this tap's reset is due at 2000.
        QVERIFY(f.click(copy));
        QTRY_COMPARE(label(), QString("Copied!"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("let a = 1;"));
        clock.advance(1000);
        QVERIFY(f.click(copy)); // due at 3000
        // 1999 after the first tap, one millisecond before its reset.
        clock.advance(999);
        QCOMPARE(label(), QString("Copied!"));
        // At 2000 the first reset clears the label, though the second tap was only 1000 ago.
        clock.advance(1);
        QCOMPARE(label(), QString("Copy"));
        clock.advance(500);
        QVERIFY(f.click(copy)); // at 2500: the pending reset at 3000 clears it
        QCOMPARE(label(), QString("Copied!"));
        clock.advance(500);
        QCOMPARE(label(), QString("Copy"));
        // From 3000 to 5000, past the third tap's reset, which is due at 4500.
        clock.advance(2000); // the third tap's own reset finds nothing to do
        QCOMPARE(label(), QString("Copy"));
    }

    // Code and line numbers are drawn in the packaged code font, comments
    // in its italic face.
    void codeBlockDrawsInTheCodeFont()
    {
        EditorFixture f("```js\n// total\nlet a = sum(b);\n```");
        QQuickItem *code = f.shown("canvasCodeText");
        QQuickItem *numbers = f.shown("canvasCodeLineNumbers");
        QVERIFY(code && numbers);
        // Two lines of code give two numbers; the fence lines are not counted.
        QCOMPARE(numbers->property("text").toString(), QStringLiteral("1\n2"));
        for (QQuickItem *item : {code, numbers}) {
            // QFontInfo tells which font is really used, not which was asked for, so a fallback
            // font would be noticed.
            const QFontInfo info(item->property("font").value<QFont>());
            QCOMPARE(info.family(), QStringLiteral("JetBrains Mono"));
            QVERIFY(!info.italic());
        }
        QTextDocument *document = code->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QTextCursor comment(document);
        // Inside the "//" that starts the comment on the first line.
        comment.setPosition(2);
        QTRY_VERIFY(comment.charFormat().fontItalic());
        QFont commentFont = code->property("font").value<QFont>();
        // The character format holds just what the highlighting sets, such as italic. The rest,
        // the family among it, is filled in from the item's font, which gives the font as drawn.
        commentFont = comment.charFormat().font().resolve(commentFont);
        const QFontInfo commentInfo(commentFont);
        QCOMPARE(commentInfo.family(), QStringLiteral("JetBrains Mono"));
        QVERIFY(commentInfo.italic());
    }

    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void screens()
    {
        QFETCH(QString, locale);
        // Brings together headings, both kinds of list, to-do items, a quote, code, a table and a
        // divider, as well as inline formats, so one picture covers them side by side.
        const QString content = QStringLiteral(
            "# Quarterly plan\n\n## Goals\n\nWe ship **bold** moves, _careful_ words, ~~old ideas~~, `code` and "
            "[links](https://example.com). {{color:#F44336}}Red text{{/color}} and "
            "{{bgcolor:0x4cffeb3b}}highlights{{/bgcolor}}.\n\n### Team 한국어 문장\n\n"
            "* First point\n* Second point\n\n1. Step one\n2. Step two\n\n- [ ] Open task\n- [x] Done task\n\n"
            "> A quoted thought\n\n```python\ndef greet(name):\n    # say hello\n    return \"hi \" + name\n```\n\n"
            "| Name | Role |\n|---|---|\n| Minji | Design |\n| Joon | Build |\n\n---\n\nThe end.");
        EditorFixture f(content);
        f.scene().setLocale(locale);
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), "canvas_editor_blocks_" + locale);
        // The slash menu under the caret.
        f.caretIn(f.editors().value(2), 0);
        f.key(Qt::Key_End);
        // Typed at the end of the paragraph, so the menu opens at a caret in the middle of a full
        // page.
        testing::typeText(f.window(), "/");
        QTRY_VERIFY(f.shown("canvasSlashMenu"));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), "canvas_editor_slash_menu_" + locale);
        // Escape closes the menu but leaves the typed slash in the text. The Backspace after it
        // removes that, so the next pictures show the original content.
        f.key(Qt::Key_Escape);
        f.key(Qt::Key_Backspace);
        // The palette over a selection.
        f.selectIn(f.editors().value(0), 0, 9);
        QVERIFY(f.click("canvasColorButton"));
        QTRY_VERIFY(f.shown("canvasColorPalette"));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), "canvas_editor_colour_palette_" + locale);
        // The second tab of the palette, with the background colours.
        QVERIFY(f.click("canvasColorTab1"));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), "canvas_editor_colour_background_" + locale);
        f.key(Qt::Key_Escape);
        // A selection dragged with the mouse from the heading into the list.
        const QList<QQuickItem *> editors = f.editors();
        // Block 1 is the "Goals" heading and block 4 the first list item. Both ends lie some way
        // into the line, so the first and last block are selected in part.
        const QPoint from = editors[1]->mapToScene({20, editors[1]->height() / 2}).toPoint();
        const QPoint to = editors[4]->mapToScene({60, editors[4]->height() / 2}).toPoint();
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(&f.window(), from + (to - from) * i / 6);
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, to);
        // A line break in the text proves that the drag crossed from one block into another before
        // the picture is taken.
        QVERIFY(f.controller().selectedText().contains('\n'));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), "canvas_editor_drag_selection_" + locale);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopCanvasEditor)
#include "tst_desktop_canvas_editor.moc"
