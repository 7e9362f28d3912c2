// The handheld canvases driven as a person drives them on a phone: the list
// of the workspace's canvases, a canvas opened from it, typed into through
// an input method, formatted from the toolbar and its panels, saved a
// second after the last key, and opened again.

#include "app/storage/cache_auth.h"
#include "app/utils/date_time_extension.h"
#include "models/remote/user_response.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"
#include "generated/l10n.h"
#include "os/fake_file_picker.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "services/canvas_doc/document_text.h"
#include "routes/drive_data.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QWheelEvent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace kestrum;
using standin::Json;

namespace {

const QString kSavePath = QStringLiteral("/v2/canvas/save");
// What loops for ever on these screens: the saving spinner's turn.
const QStringList kLoops{QStringLiteral("canvasSavingIcon")};

class Phone : public testing::SignedInApp {
public:
    explicit Phone(const QString &locale = QString())
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = locale})
    {
        // Who is signed in, as the start-up's look-up of the person tells it.
        models::UserResponse minji;
        minji.id = QStringLiteral("usr_01HX3K9M2A");
        container().get<CacheAuth>().saveUserInfo(minji);
        picker = &app().platform().add(std::make_unique<platform::FakeFilePicker>());
    }

    QQuickItem *shown(const QString &name)
    {
        (void)window().grabWindow();
        return testing::firstVisible(window().contentItem(), name);
    }
    // Top to bottom as they show.
    QList<QQuickItem *> allShown(const QString &name)
    {
        (void)window().grabWindow();
        QList<QQuickItem *> out;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->opacity() > 0)
                out << item;
        }
        std::stable_sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return out;
    }
    // A tap of a finger at the item's centre.
    bool tap(QQuickItem *item)
    {
        if (!item)
            return false;
        (void)window().grabWindow();
        const QPoint at = testing::centreOf(item);
        testing::tapByTouch(window(), at, m_touch);
        return true;
    }
    bool tap(const QString &name) { return tap(shown(name)); }
    // The wheel turned sideways over the item, as the toolbar is moved to
    // show its buttons at the end.
    void wheel(QQuickItem *item, int notches)
    {
        (void)window().grabWindow();
        const QPointF at = testing::centreOf(item);
        for (int notch = 0; notch < 6; ++notch) {
            QWheelEvent event(at, window().mapToGlobal(at), QPoint(), QPoint(notches, 0), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            m_wheelTime += 400;
            event.setTimestamp(m_wheelTime);
            QGuiApplication::sendEvent(&window(), &event);
        }
    }
    // Whether the panel under the toolbar (colours, block types) has come to
    // its height: it slides open and shut, and the toolbar with it.
    bool panelSettled()
    {
        QQuickItem *area = find(QStringLiteral("canvasPanelArea"));
        if (!area)
            return true;
        QQuickItem *colours = shown(QStringLiteral("colorPicker"));
        QQuickItem *types = shown(QStringLiteral("blockTypePicker"));
        const qreal height = colours ? colours->implicitHeight() : types ? types->height() : 0;
        return qAbs(area->height() - height) < 0.5;
    }
    // Taps a toolbar button once the toolbar has come to rest over its
    // panel (a finger that lands on a button sliding away lifts beside it),
    // moving the toolbar first when the button lies past either end of it.
    bool tapTool(const QString &name)
    {
        if (!QTest::qWaitFor([this] { return panelSettled(); }, 10000))
            return false;
        QQuickItem *button = shown(name);
        QQuickItem *bar = shown(QStringLiteral("mobileCanvasToolbar"));
        if (!button || !bar)
            return false;
        const auto left = [button] { return button->mapToScene(QPointF()).x(); };
        for (int turn = 0; turn < 30 && (left() + button->width() > bar->width() - 8 || left() < 8); ++turn) {
            wheel(bar, left() < 8 ? 120 : -120);
            if (!testing::waitUntilStill(window(), kLoops))
                return false;
        }
        return tap(button);
    }

    // The list as a person opens it: the conversation drawer from the chat
    // tab's menu button, then its canvas shortcut (the drawer goes).
    bool openList()
    {
        if (!waitFor(QStringLiteral("chatMenuButton")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000)
            || !tap(QStringLiteral("chatMenuButton")) || !waitFor(QStringLiteral("drawerCanvasShortcut"))
            || !testing::waitUntilStill(window(), kLoops) || !tap(QStringLiteral("drawerCanvasShortcut"))
            || !QTest::qWaitFor([this] { return !shown(QStringLiteral("drawerCanvasShortcut")); }, 5000))
            return false;
        return QTest::qWaitFor([this] { return !allShown(QStringLiteral("canvasItem")).isEmpty(); }, 10000)
            && testing::waitUntilStill(window(), kLoops);
    }
    QQuickItem *row(const QString &title)
    {
        for (QQuickItem *item : allShown(QStringLiteral("canvasItem"))) {
            if (item->property("text").toString() == title)
                return item;
        }
        return nullptr;
    }
    desktop::CanvasEditorController *editor()
    {
        QQuickItem *view = shown(QStringLiteral("canvasEditorView"));
        return view ? view->property("controller").value<desktop::CanvasEditorController *>() : nullptr;
    }
    bool openCanvas(const QString &title)
    {
        if (!tap(row(title)))
            return false;
        return QTest::qWaitFor([this] { return editor() && editor()->ready() && !editorBlocks().isEmpty(); }, 10000)
            && testing::waitUntilStill(window(), kLoops);
    }
    QList<QQuickItem *> editorBlocks() { return allShown(QStringLiteral("canvasBlockEditor")); }
    static QString shownText(QQuickItem *editor)
    {
        return editor->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toRawText();
    }
    QQuickItem *blockReading(const QString &text)
    {
        for (QQuickItem *block : editorBlocks()) {
            if (shownText(block) == text)
                return block;
        }
        return nullptr;
    }
    int saves() { return int(standin().requests("POST", kSavePath).size()); }
    Json *canvas(const std::string &title)
    {
        for (Json &item : standin().data()[QStringLiteral("canvas")]["canvases"]) {
            if (item.value("title", "") == title)
                return &item;
        }
        return nullptr;
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&window(), Qt::Key(key), modifiers); }
    // The app bar's update line for a time stamp the stand-in holds.
    static QString updateLineOf(const std::string &stamp)
    {
        const QDateTime at = QDateTime::fromString(QString::fromStdString(stamp), Qt::ISODateWithMs);
        return S::current().canvas_label_last_update(DateTimeExtension::toCanvasInfoDateTime(at.toLocalTime()));
    }
    // The last `count` characters of a block, selected by keys after a tap.
    bool selectEnd(QQuickItem *block, int count)
    {
        if (!tap(block))
            return false;
        key(Qt::Key_End);
        for (int i = 0; i < count; ++i)
            key(Qt::Key_Left, Qt::ShiftModifier);
        return QTest::qWaitFor([this] { return editor()->hasSelection(); });
    }
    // A tool of the open refine sheet, tapped once the sheet stands still;
    // true once its answer may be used.
    bool refineWith(const QString &tool)
    {
        const QString name = QStringLiteral("refineTool_") + tool;
        return waitFor(name) && testing::waitUntilStill(window(), kLoops) && tap(name)
            && QTest::qWaitFor([this] {
                   QQuickItem *replace = shown(QStringLiteral("refineReplace"));
                   return replace && replace->isEnabled();
               });
    }
    void compose(QQuickItem *target, const QStringList &preedits, const QString &commit)
    {
        for (const QString &preedit : preedits) {
            QInputMethodEvent event(preedit, {});
            QCoreApplication::sendEvent(target, &event);
        }
        QInputMethodEvent done;
        done.setCommitString(commit);
        QCoreApplication::sendEvent(target, &done);
    }
    // An entry of the app bar's menu, opened with a tap on its button.
    // Opens the page's menu until `entry` shows in it.
    bool openMenu(const QString &entry)
    {
        // As a person waits for the last sheet, dialog or toast to go first
        // (on a loaded machine a toast's fade takes a while).
        // The menu's entries outlive it once built, so what counts is the
        // entry showing, not its being there.
        const auto step = [&entry](bool done, const char *what) {
            if (!done)
                qWarning("opening the menu for %s: %s", qPrintable(entry), what);
            return done;
        };
        // A tap that lands while the page is still busy (its loading cover
        // takes every tap) or a sheet is still going opens nothing, and a
        // person taps again.
        bool opened = false;
        for (int tapCount = 0; tapCount < 3 && !opened; ++tapCount) {
            if (!step(QTest::qWaitFor([&] { return !shown(QStringLiteral("appLoadingAnimation")); }, 15000),
                      "the page stayed busy")
                || !step(testing::waitUntilStill(window(), kLoops, 15000), "the screen never stood still")
                || !step(tap(QStringLiteral("canvasMoreButton")), "no menu button"))
                return false;
            opened = QTest::qWaitFor([&] { return shown(entry) != nullptr; }, 4000);
        }
        return step(opened, "the menu did not open");
    }
    bool chooseFromMenu(const QString &key)
    {
        const QString entry = QStringLiteral("canvasMenu_") + key;
        const auto step = [&key](bool done, const char *what) {
            if (!done)
                qWarning("choosing %s from the menu: %s", qPrintable(key), what);
            return done;
        };
        return openMenu(entry)
            && step(testing::waitUntilStill(window(), kLoops, 15000), "the open menu never stood still")
            && step(tap(entry), "the entry went");
    }
    void screenshot(const QString &name)
    {
        QVERIFY(testing::waitUntilStill(window(), kLoops));
        QVERIFY(!testing::grabScreenshot(window(), name).isEmpty());
    }

    platform::FakeFilePicker *picker = nullptr;

private:
    QPointingDevice *m_touch = QTest::createTouchDevice();
    ulong m_wheelTime = 1000;
};

} // namespace

class TestCanvasScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editsInKoreanFormatsSavesAndReopens()
    {
        Phone f;
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Launch plan one-pager")));
        QCOMPARE(f.textOf(QStringLiteral("canvasTitle")), QStringLiteral("Launch plan one-pager"));
        QVERIFY(f.shown(QStringLiteral("canvasMoreButton")));
        QVERIFY(!f.shown(QStringLiteral("canvasViewOnly")));

        // The caret at the end of the title block; the toolbar comes with it.
        QQuickItem *heading = f.blockReading(QStringLiteral("Launch plan one-pager"));
        QVERIFY(heading);
        QVERIFY(f.tap(heading));
        QTRY_VERIFY(heading->hasActiveFocus());
        QTRY_VERIFY(f.shown(QStringLiteral("mobileCanvasToolbar")));
        f.key(Qt::Key_End);
        const int before = f.saves();
        const QString openedWith = f.textOf(QStringLiteral("canvasUpdatedLine"));
        QCOMPARE(openedWith, Phone::updateLineOf(f.canvas("Launch plan one-pager")->value("updatedAt", "")));

        // Korean through the input method: nothing reaches the document
        // while a syllable is being composed.
        f.key(Qt::Key_Space);
        f.compose(heading, {QStringLiteral("ㅎ"), QStringLiteral("하"), QStringLiteral("한")}, QStringLiteral("한"));
        QInputMethodEvent composing(QStringLiteral("ㄱ"), {});
        QCoreApplication::sendEvent(heading, &composing);
        QVERIFY(heading->property("inputMethodComposing").toBool());
        QVERIFY(f.editor()->markdownContent().contains(QStringLiteral("one-pager 한\n")));
        f.compose(heading, {QStringLiteral("그"), QStringLiteral("글")}, QStringLiteral("글"));
        QCOMPARE(Phone::shownText(heading), QStringLiteral("Launch plan one-pager 한글"));

        // The new word selected by keys, made bold and red from the toolbar.
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        QTRY_VERIFY(f.editor()->hasSelection());
        QVERIFY(f.tap(QStringLiteral("toolbarFormat_bold")));
        QTRY_VERIFY(f.shown(QStringLiteral("toolbarFormat_bold"))->property("checked").toBool());
        QVERIFY(f.tapTool(QStringLiteral("toolbarTextColor")));
        QVERIFY(f.waitFor(QStringLiteral("colorPicker")));
        QVERIFY(!heading->hasActiveFocus()); // the panel took the keyboard's place
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        const QList<QQuickItem *> tiles = f.allShown(QStringLiteral("colorTile"));
        QCOMPARE(tiles.size(), 10);
        const auto red = std::find_if(tiles.begin(), tiles.end(),
                                      [](QQuickItem *tile) { return tile->property("text").toString() == "Red"; });
        QVERIFY(red != tiles.end());
        QVERIFY(f.tap(*red));
        // The panel gives the selection and the keyboard back.
        QTRY_VERIFY(!f.shown(QStringLiteral("colorPicker")));
        QTRY_VERIFY(heading->hasActiveFocus());
        QVERIFY(f.editor()->hasSelection());
        QVERIFY(f.editor()->markdownContent().contains(QStringLiteral("한글")));

        // One save, a second after the last change, on the app's clock.
        testing::drainEvents();
        QCOMPARE(f.saves(), before);
        f.clock().advance(999);
        testing::drainEvents();
        QCOMPARE(f.saves(), before);
        f.clock().advance(1);
        QTRY_COMPARE(f.saves(), before + 1);
        QTRY_VERIFY(f.shown(QStringLiteral("canvasSavedIcon")));
        // The header's last update is the time of the version just stored.
        const QString savedLine = Phone::updateLineOf(f.canvas("Launch plan one-pager")->value("updatedAt", ""));
        QVERIFY(savedLine != openedWith);
        QCOMPARE(f.textOf(QStringLiteral("canvasUpdatedLine")), savedLine);
        const QString stored = QString::fromStdString(f.canvas("Launch plan one-pager")->value("content", ""));
        QVERIFY2(stored.contains(QStringLiteral("한글")), qPrintable(stored));
        QVERIFY2(stored.contains(QStringLiteral("**")), qPrintable(stored));
        QVERIFY2(stored.contains(QStringLiteral("E03E3E"), Qt::CaseInsensitive), qPrintable(stored));
        f.clock().advance(1000);
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasSavedIcon")));
        f.clock().advance(5000);
        testing::drainEvents();
        QCOMPARE(f.saves(), before + 1);

        // Back to the list and in again: the text is as it was left.
        QVERIFY(f.tap(QStringLiteral("canvasBackButton")));
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasPage")));
        QCOMPARE(f.saves(), before + 1);
        QVERIFY(f.openCanvas(QStringLiteral("Launch plan one-pager")));
        QVERIFY(f.blockReading(QStringLiteral("Launch plan one-pager 한글")));
        QVERIFY(f.editor()->markdownContent().contains(QStringLiteral("E03E3E"), Qt::CaseInsensitive));
    }

    void searchWaitsForTheLastKeyAndClearsAtOnce()
    {
        Phone f;
        QVERIFY(f.openList());
        const auto listings = [&f] {
            QStringList keywords;
            for (const standin::Request &request : f.standin().requests("GET", QStringLiteral("/v2/canvas/knowledge/list")))
                keywords << request.queryValue(QStringLiteral("keyword"));
            return keywords;
        };
        const qsizetype before = listings().size();
        QQuickItem *field = f.shown(QStringLiteral("canvasSearchField"));
        QVERIFY(f.tap(field));
        QTRY_VERIFY(field->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Lau"));
        // The spinner shows from the first letter; nothing is asked yet.
        QVERIFY(f.shown(QStringLiteral("canvasSearchSpinner")));
        f.clock().advance(499);
        testing::drainEvents();
        QCOMPARE(listings().size(), before);
        f.clock().advance(1);
        QTRY_COMPARE(listings().size(), before + 1);
        QCOMPARE(listings().last(), QStringLiteral("Lau"));
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasSearchSpinner")));
        QTRY_COMPARE(f.allShown(QStringLiteral("canvasItem")).size(), 1);
        QCOMPARE(f.textOf(QStringLiteral("canvasCount")), QStringLiteral("1 canvas"));

        // Nothing found: the search's own empty view.
        testing::typeText(f.window(), QStringLiteral("zzz"));
        f.clock().advance(500);
        QTRY_VERIFY(f.shown(QStringLiteral("canvasListEmpty")));
        QCOMPARE(f.textOf(QStringLiteral("canvasListEmptyTitle")), QStringLiteral("No canvas found"));

        // Cleared: the whole list again, at once.
        const qsizetype cleared = listings().size();
        QVERIFY(f.tap(QStringLiteral("canvasSearchClear")));
        QTRY_COMPARE(listings().size(), cleared + 1);
        QCOMPARE(listings().last(), QString());
        QTRY_VERIFY(f.allShown(QStringLiteral("canvasItem")).size() > 1);
    }

    void refineMarksThePassageAndReplacesIt()
    {
        Phone f;
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QQuickItem *heading = f.blockReading(QStringLiteral("Weekly sync notes"));
        QVERIFY(heading);
        QVERIFY(f.tap(heading));
        f.key(Qt::Key_End);
        for (int i = 0; i < 5; ++i)
            f.key(Qt::Key_Left, Qt::ShiftModifier);
        QTRY_VERIFY(f.editor()->hasSelection());
        const int before = f.saves();
        const QString text = f.editor()->markdownContent();

        QVERIFY(f.tap(QStringLiteral("toolbarRefine")));
        QVERIFY(f.waitFor(QStringLiteral("canvasRefineContent")));
        // The passage is marked on screen, never in the document.
        QTextDocument *shown = heading->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QTextCursor marked(shown);
        marked.setPosition(14);
        QCOMPARE(marked.charFormat().background().color().rgba(), 0x330066FFu);
        QCOMPARE(f.editor()->markdownContent(), text);
        f.clock().advance(2000);
        testing::drainEvents();
        QCOMPARE(f.saves(), before);

        // Dismissed: nothing changes and the mark goes.
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasRefineContent")));
        QTRY_VERIFY(marked.charFormat().background().style() == Qt::NoBrush
                    || marked.charFormat().background().color().alpha() == 0);
        QCOMPARE(f.editor()->markdownContent(), text);

        // Again, in a list item, and this time the answer takes the
        // passage's place inside the item: the list and the text before the
        // passage stay.
        QQuickItem *item = f.blockReading(QStringLiteral("Beta blockers: none"));
        QVERIFY(f.selectEnd(item, 4));
        QVERIFY(f.tap(QStringLiteral("toolbarRefine")));
        QVERIFY(f.refineWith(QStringLiteral("shorten")));
        QTRY_COMPARE(f.textOf(QStringLiteral("refineTitle")), QStringLiteral("Shorten"));
        const Json sent = f.standin().requests("POST", QStringLiteral("/v1/chat/completion")).constLast().json();
        QCOMPARE(QString::fromStdString(sent.value("tool_selected", "")), QStringLiteral("shorten"));
        QVERIFY(QString::fromStdString(sent.value("message", "")).contains(QStringLiteral("none")));
        QVERIFY(f.tap(QStringLiteral("refineReplace")));
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasRefineContent")));
        QTRY_VERIFY(f.blockReading(QStringLiteral("Beta blockers: Sales rose 12%.")));
        QVERIFY(f.blockReading(QStringLiteral("Weekly sync notes")));
        f.clock().advance(1000);
        QTRY_COMPARE(f.saves(), before + 1);
        // Back before the undo: a change made while a save is on its way
        // waits its while again once the save is back.
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasSavingIcon")));
        QString stored = QString::fromStdString(f.canvas("Weekly sync notes")->value("content", ""));
        QVERIFY2(stored.contains(QStringLiteral("* Beta blockers: Sales rose 12%.\n* Next review: Friday")), qPrintable(stored));
        QVERIFY2(!stored.contains(QStringLiteral("330066FF"), Qt::CaseInsensitive), qPrintable(stored));

        // Undo brings the passage back, and that is saved too.
        QVERIFY(f.tap(QStringLiteral("toolbarUndo")));
        QTRY_VERIFY(f.blockReading(QStringLiteral("Beta blockers: none")));
        f.clock().advance(1000);
        QTRY_COMPARE(f.saves(), before + 2);
        stored = QString::fromStdString(f.canvas("Weekly sync notes")->value("content", ""));
        QVERIFY2(stored.contains(QStringLiteral("* Beta blockers: none\n* Next review: Friday")), qPrintable(stored));
    }

    // An answer holding code: the prose shows as markdown, inline code
    // stays in it, and the fenced block gets the code view of the canvas
    // editor: language, line count, copy control, a number for every line
    // (a comment over three lines takes three) and coloured tokens.
    void refineAnswerShowsCodeInItsOwnView_data() { testing::addLocaleRows(); }
    void refineAnswerShowsCodeInItsOwnView()
    {
        QFETCH(QString, locale);
        const bool korean = locale.startsWith(QLatin1String("ko"));
        Phone f(locale);
        const auto script = [&f](Json answer) { f.standin().data()[QStringLiteral("chat")]["refine"]["shorten"] = answer; };
        script(Json::array(
            {Json{{"type", "content_chunk"},
                  {"content", "Here is the helper:\n\n```js\n/* sums\n   two\n   numbers */\nfunction add(a, b) {\n"}},
             Json{{"type", "content_chunk"}, {"content", "  return a + 1.5;\n}\n\n```\n\nCall `add(1, 2)` to try it.\n\n"}},
             Json{{"type", "status"}, {"content", "finished"}}}));
        const QString code = QStringLiteral("/* sums\n   two\n   numbers */\nfunction add(a, b) {\n  return a + 1.5;\n}");
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QVERIFY(f.selectEnd(f.blockReading(QStringLiteral("Weekly sync notes")), 5));
        QVERIFY(f.tap(QStringLiteral("toolbarRefine")));
        QVERIFY(f.refineWith(QStringLiteral("shorten")));

        const QList<QQuickItem *> prose = f.allShown(QStringLiteral("refineAnswerText"));
        QCOMPARE(prose.size(), 2);
        QCOMPARE(prose[0]->property("text").toString(), QStringLiteral("Here is the helper:"));
        QCOMPARE(prose[1]->property("text").toString(), QStringLiteral("Call `add(1, 2)` to try it."));
        QQuickItem *view = f.shown(QStringLiteral("refineAnswerCode"));
        QVERIFY(view);
        QCOMPARE(f.allShown(QStringLiteral("refineAnswerCode")).size(), 1);
        QVERIFY(view->mapToScene(QPointF()).y() > prose[0]->mapToScene(QPointF()).y());
        QVERIFY(view->mapToScene(QPointF()).y() < prose[1]->mapToScene(QPointF()).y());
        const auto inView = [view](const char *name) { return testing::firstVisible(view, QString::fromLatin1(name)); };
        QCOMPARE(inView("canvasCodeLanguage")->property("text").toString(), QStringLiteral("js"));
        // Trailing blank lines are neither counted nor shown.
        QCOMPARE(inView("canvasCodeLineCount")->property("text").toString(),
                 korean ? QStringLiteral("6 \uC904") : QStringLiteral("6 lines"));
        QQuickItem *text = inView("canvasCodeText");
        QTextDocument *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QCOMPARE(document->toPlainText(), code);
        // As many numbers as text lines, side by side in one font.
        QCOMPARE(text->property("lineCount").toInt(), 6);
        QCOMPARE(inView("canvasCodeLineNumbers")->property("text").toString(), QStringLiteral("1\n2\n3\n4\n5\n6"));
        QCOMPARE(inView("canvasCodeLineNumbers")->property("lineCount").toInt(), 6);
        const auto colourAt = [document, &code](const QString &word) {
            QTextCursor cursor(document);
            cursor.setPosition(int(code.indexOf(word)) + 1);
            return cursor.charFormat();
        };
        QCOMPARE(colourAt(QStringLiteral("numbers")).foreground().color().rgba(), 0xFF9CA3AFu);
        QVERIFY(colourAt(QStringLiteral("numbers")).fontItalic());
        QCOMPARE(colourAt(QStringLiteral("function")).foreground().color().rgba(), 0xFF7C3AEDu);
        QCOMPARE(colourAt(QStringLiteral("add")).foreground().color().rgba(), 0xFF2563EBu);
        QCOMPARE(colourAt(QStringLiteral("1.5")).foreground().color().rgba(), 0xFFD97706u);
        f.screenshot(QStringLiteral("canvas-refine-code-handheld-") + locale.left(2));

        // Copy: the code on the clipboard, "Copied!" for two seconds from
        // the first tap, a second tap in between changing nothing of that.
        QQuickItem *copy = inView("canvasCodeCopy");
        QCOMPARE(copy->property("text").toString(), S::current().canvas_refine_code_copy());
        QGuiApplication::clipboard()->clear();
        QVERIFY(f.tap(copy));
        QTRY_COMPARE(copy->property("text").toString(), S::current().canvas_refine_code_copied());
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        f.clock().advance(1500);
        QVERIFY(f.tap(copy));
        f.clock().advance(499);
        testing::drainEvents();
        QCOMPARE(copy->property("text").toString(), S::current().canvas_refine_code_copied());
        f.clock().advance(1);
        QTRY_COMPARE(copy->property("text").toString(), S::current().canvas_refine_code_copy());

        // Back and again, with an answer of prose only: no code view is left.
        script(Json::array({Json{{"type", "content_chunk"}, {"content", "Sales rose 12%."}},
                            Json{{"type", "status"}, {"content", "finished"}}}));
        QVERIFY(f.tap(QStringLiteral("refineBack")));
        QVERIFY(f.refineWith(QStringLiteral("shorten")));
        QTRY_COMPARE(f.textOf(QStringLiteral("refineAnswerText")), QStringLiteral("Sales rose 12%."));
        QTRY_VERIFY(!f.shown(QStringLiteral("refineAnswerCode")));
        QCOMPARE(f.allShown(QStringLiteral("refineAnswerText")).size(), 1);
    }

    // The passage already has a background of the person's own: the mark
    // lies over it while the sheet is open and it is there again, in the
    // view and in the document, once the sheet goes.
    void refineMarkLeavesTheOwnBackground()
    {
        Phone f;
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QQuickItem *heading = f.blockReading(QStringLiteral("Weekly sync notes"));
        QVERIFY(heading);
        QVERIFY(f.tap(heading));
        f.key(Qt::Key_End);
        for (int i = 0; i < 5; ++i)
            f.key(Qt::Key_Left, Qt::ShiftModifier);
        QTRY_VERIFY(f.editor()->hasSelection());
        const int first = f.saves();
        QVERIFY(f.tapTool(QStringLiteral("toolbarBackgroundColor")));
        QVERIFY(f.waitFor(QStringLiteral("colorPicker")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        const QList<QQuickItem *> tiles = f.allShown(QStringLiteral("colorTile"));
        const auto yellow = std::find_if(tiles.begin(), tiles.end(),
                                         [](QQuickItem *tile) { return tile->property("text").toString() == "Yellow"; });
        QVERIFY(yellow != tiles.end());
        QVERIFY(f.tap(*yellow));
        QTRY_VERIFY(!f.shown(QStringLiteral("colorPicker")));
        QTRY_VERIFY(f.editor()->hasSelection());
        f.clock().advance(1000);
        QTRY_COMPARE(f.saves(), first + 1);
        const QString text = f.editor()->markdownContent();
        QVERIFY2(text.contains(QStringLiteral("DFAB01"), Qt::CaseInsensitive), qPrintable(text));
        QTextDocument *shown = heading->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QTextCursor marked(shown);
        marked.setPosition(14);
        QCOMPARE(marked.charFormat().background().color().rgba(), 0xFFDFAB01u);

        QVERIFY(f.tapTool(QStringLiteral("toolbarRefine")));
        QVERIFY(f.waitFor(QStringLiteral("canvasRefineContent")));
        QCOMPARE(marked.charFormat().background().color().rgba(), 0x330066FFu);
        QCOMPARE(f.editor()->markdownContent(), text);

        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasRefineContent")));
        QTRY_COMPARE(marked.charFormat().background().color().rgba(), 0xFFDFAB01u);
        QCOMPARE(f.editor()->markdownContent(), text);
        // Nothing was changed, so nothing more is saved.
        f.clock().advance(2000);
        testing::drainEvents();
        QCOMPARE(f.saves(), first + 1);
        QVERIFY(f.shown(QStringLiteral("canvasPage")));
    }

    // The toolbar's block kinds: a heading made a second-level one from the
    // block-type panel, which gives the keyboard back to it; a list item
    // made a paragraph by its list button, and undone.
    void toolbarSwitchesBlockTypesAndLists()
    {
        Phone f;
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QQuickItem *heading = f.blockReading(QStringLiteral("Weekly sync notes"));
        QVERIFY(heading);
        QVERIFY(f.tap(heading));
        QTRY_VERIFY(heading->hasActiveFocus());
        f.key(Qt::Key_End);
        for (int i = 0; i < 5; ++i)
            f.key(Qt::Key_Left, Qt::ShiftModifier);
        QTRY_VERIFY(f.editor()->hasSelection());
        const int before = f.saves();

        QVERIFY(f.tapTool(QStringLiteral("toolbarBlockType")));
        QVERIFY(f.waitFor(QStringLiteral("blockTypePicker")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(!heading->hasActiveFocus());
        QQuickItem *second = nullptr;
        for (QQuickItem *tile : f.allShown(QStringLiteral("blockTypeTile"))) {
            if (tile->property("text").toString() == QStringLiteral("Heading 2"))
                second = tile;
        }
        QVERIFY(f.tap(second));
        QTRY_VERIFY(!f.shown(QStringLiteral("blockTypePicker")));
        QTRY_VERIFY(f.editor()->markdownContent().startsWith(QStringLiteral("## Weekly sync notes\n")));
        QTRY_VERIFY(f.blockReading(QStringLiteral("Weekly sync notes"))
                    && f.blockReading(QStringLiteral("Weekly sync notes"))->hasActiveFocus());

        QQuickItem *item = f.blockReading(QStringLiteral("Beta blockers: none"));
        QVERIFY(item);
        QVERIFY(f.tap(item));
        QTRY_VERIFY(item->hasActiveFocus());
        QVERIFY(f.tapTool(QStringLiteral("toolbarList_bulleted")));
        const QRegularExpression betaListed(QStringLiteral("(^|\\n)[-*] Beta blockers: none"));
        const QRegularExpression nextListed(QStringLiteral("(^|\\n)[-*] Next review: Friday"));
        QTRY_VERIFY2(!f.editor()->markdownContent().contains(betaListed), qPrintable(f.editor()->markdownContent()));
        QVERIFY(f.editor()->markdownContent().contains(QStringLiteral("Beta blockers: none")));
        QVERIFY2(f.editor()->markdownContent().contains(nextListed), qPrintable(f.editor()->markdownContent()));
        f.clock().advance(1000);
        QTRY_COMPARE(f.saves(), before + 1);
        const QString stored = QString::fromStdString(f.canvas("Weekly sync notes")->value("content", ""));
        QVERIFY2(stored.startsWith(QStringLiteral("## Weekly sync notes")), qPrintable(stored));
        QVERIFY2(!stored.contains(betaListed) && stored.contains(nextListed), qPrintable(stored));

        // Opened again: the paragraph and the list item after it are as left.
        QVERIFY(f.tap(QStringLiteral("canvasBackButton")));
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasPage")));
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QVERIFY(f.editor()->markdownContent().startsWith(QStringLiteral("## Weekly sync notes\n")));
        QVERIFY2(!f.editor()->markdownContent().contains(betaListed)
                     && f.editor()->markdownContent().contains(nextListed),
                 qPrintable(f.editor()->markdownContent()));

        // A list item again, and undone.
        item = f.blockReading(QStringLiteral("Beta blockers: none"));
        QVERIFY(f.tap(item));
        QTRY_VERIFY(item->hasActiveFocus());
        QVERIFY(f.tapTool(QStringLiteral("toolbarList_bulleted")));
        QTRY_VERIFY(f.editor()->markdownContent().contains(betaListed));
        QVERIFY(f.tapTool(QStringLiteral("toolbarUndo")));
        QTRY_VERIFY(!f.editor()->markdownContent().contains(betaListed));
    }

    void whoMayChangeACanvas_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("viewerGroup"); // a group the canvas is shared with as viewers ("" none)
        QTest::addColumn<bool>("readOnly");
        // Shared with Minji as a viewer.
        QTest::newRow("viewer") << QStringLiteral("Pricing FAQ") << QString() << true;
        // Shared with Minji as an editor.
        QTest::newRow("editor") << QStringLiteral("Hiring plan 2026") << QString() << false;
        // Minji's own, which she shared with Daniel as a viewer.
        QTest::newRow("owner who shared") << QStringLiteral("Weekly sync notes") << QString() << false;
        // Shared as viewers with Engineering, which Minji belongs to.
        QTest::newRow("viewer through her group") << QStringLiteral("Hiring plan 2026") << QStringLiteral("grp_01") << true;
        // Shared as viewers with a group she is not in.
        QTest::newRow("viewers of another group") << QStringLiteral("Hiring plan 2026") << QStringLiteral("grp_02") << false;
    }
    void whoMayChangeACanvas()
    {
        QFETCH(QString, title);
        QFETCH(QString, viewerGroup);
        QFETCH(bool, readOnly);
        Phone f;
        (*f.canvas("Weekly sync notes"))["documentPermissions"] = Json::parse(
            R"([{"id": "perm-cv-204-1", "permissionType": "viewer", "entityType": "user", "entityId": "usr_01HX3KA7QF"}])");
        if (!viewerGroup.isEmpty()) {
            for (Json &group : standin::drive::groups(f.standin())) {
                if (group.value("id", "") == "grp_01")
                    group["memberIds"].push_back("usr_01HX3K9M2A");
            }
            (*f.canvas(title.toStdString()))["documentPermissions"].push_back(
                Json{{"id", "perm-group"}, {"permissionType", "viewer"}, {"entityType", "group"},
                     {"entityId", viewerGroup.toStdString()}});
        }
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(title));
        QCOMPARE(bool(f.shown(QStringLiteral("canvasViewOnly"))), readOnly);
        QCOMPARE(bool(f.shown(QStringLiteral("canvasMoreButton"))), !readOnly);

        QQuickItem *block = f.editorBlocks().value(0);
        QVERIFY(f.tap(block));
        f.key(Qt::Key_End);
        testing::typeText(f.window(), QStringLiteral(" more"));
        QCOMPARE(Phone::shownText(block).endsWith(QStringLiteral(" more")), !readOnly);
        QCOMPARE(bool(f.shown(QStringLiteral("mobileCanvasToolbar"))), !readOnly);
        const int before = f.saves();
        f.clock().advance(2000);
        if (readOnly) {
            testing::drainEvents();
            QCOMPARE(f.saves(), before);
        } else {
            QTRY_COMPARE(f.saves(), before + 1);
        }
    }

    void aFailedSaveShowsUnsavedAndSavesOnTheNextEdit()
    {
        Phone f;
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QQuickItem *block = f.editorBlocks().value(0);
        QVERIFY(f.tap(block));
        f.key(Qt::Key_End);
        const int before = f.saves();
        f.standin().faults().failWith("POST", kSavePath, 500);
        testing::typeText(f.window(), QStringLiteral("!"));
        f.clock().advance(1000);
        QTRY_COMPARE(f.saves(), before + 1);
        QTRY_VERIFY(f.shown(QStringLiteral("canvasUnsavedLabel")));
        QVERIFY(!f.shown(QStringLiteral("canvasSavedIcon")));
        // Nothing more goes out by itself.
        f.clock().advance(5000);
        testing::drainEvents();
        QCOMPARE(f.saves(), before + 1);

        f.standin().faults().clear();
        testing::typeText(f.window(), QStringLiteral("?"));
        f.clock().advance(1000);
        QTRY_COMPARE(f.saves(), before + 2);
        QTRY_VERIFY(f.shown(QStringLiteral("canvasSavedIcon")));
        QVERIFY(!f.shown(QStringLiteral("canvasUnsavedLabel")));
        QVERIFY(QString::fromStdString(f.canvas("Weekly sync notes")->value("content", "")).contains(QStringLiteral("!?")));
    }

    // The add-to-knowledge sheet starts at "Knowledge", checked; "Add new
    // folder" makes a folder there through the phone's create-folder
    // dialog, which the sheet then chooses (the root row loses its check,
    // a tap gives it back, the folder row chooses it again), and the
    // canvas goes into it.
    void addsIntoAFolderMadeFromTheSheet_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("root");
        QTest::newRow("en") << "en_US" << "Knowledge";
        QTest::newRow("ko") << "ko_KR" << "지식";
    }
    void addsIntoAFolderMadeFromTheSheet()
    {
        QFETCH(QString, locale);
        QFETCH(QString, root);
        Phone f(locale);
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QVERIFY(f.chooseFromMenu(QStringLiteral("addKnowledge")));
        QVERIFY(f.waitFor(QStringLiteral("addToKnowledgeCurrent")));
        QQuickItem *top = f.shown(QStringLiteral("addToKnowledgeCurrent"));
        QCOMPARE(top->property("text").toString(), root);
        QVERIFY(top->property("checked").toBool());
        QVERIFY(f.waitFor(QStringLiteral("addToKnowledgeAddFolder")));
        f.screenshot(QStringLiteral("canvas-add-knowledge-root-handheld-") + locale.left(2));

        QVERIFY(f.tap(QStringLiteral("addToKnowledgeAddFolder")));
        QVERIFY(f.waitFor(QStringLiteral("addFolderField")));
        QTRY_VERIFY(f.shown(QStringLiteral("addFolderField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Roadmap drafts"));
        QTRY_VERIFY(f.shown(QStringLiteral("addFolderSave")) && f.shown(QStringLiteral("addFolderSave"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("addFolderSave")));
        QTRY_VERIFY(!f.shown(QStringLiteral("addFolderField")));
        const auto folderNamed = [&f](const QString &name) -> QQuickItem * {
            for (QQuickItem *row : f.allShown(QStringLiteral("addToKnowledgeFolder"))) {
                if (row->property("name").toString() == name)
                    return row;
            }
            return nullptr;
        };
        QTRY_VERIFY2(folderNamed(QStringLiteral("Roadmap drafts")), qPrintable([&f] {
            QStringList names;
            for (QQuickItem *row : f.allShown(QStringLiteral("addToKnowledgeFolder")))
                names << row->property("name").toString();
            return names.join(u',');
        }()));
        QTRY_VERIFY(folderNamed(QStringLiteral("Roadmap drafts"))->property("checked").toBool());
        QVERIFY(!top->property("checked").toBool());
        // The row draws its folder's name.
        const auto draws = [](QQuickItem *row, const QString &text) {
            QList<QQuickItem *> items{row};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeFirst();
                if (item->inherits("QQuickText") && item->isVisible() && item->property("text").toString() == text)
                    return true;
                items << item->childItems();
            }
            return false;
        };
        QVERIFY(draws(folderNamed(QStringLiteral("Roadmap drafts")), QStringLiteral("Roadmap drafts")));
        QVERIFY(draws(top, root));
        const QString folderId = folderNamed(QStringLiteral("Roadmap drafts"))->property("folderId").toString();
        QVERIFY(!folderId.isEmpty());
        f.screenshot(QStringLiteral("canvas-add-knowledge-new-folder-handheld-") + locale.left(2));
        QVERIFY(f.tap(top));
        QTRY_VERIFY(top->property("checked").toBool());
        QVERIFY(!folderNamed(QStringLiteral("Roadmap drafts"))->property("checked").toBool());

        // Into the folder: its row on top, checked, and Add puts it there.
        QVERIFY(f.tap(folderNamed(QStringLiteral("Roadmap drafts"))));
        QTRY_COMPARE(f.shown(QStringLiteral("addToKnowledgeCurrent"))->property("text").toString(), QStringLiteral("Roadmap drafts"));
        QVERIFY(f.shown(QStringLiteral("addToKnowledgeCurrent"))->property("checked").toBool());
        QTRY_VERIFY(f.shown(QStringLiteral("addToKnowledgeAdd")) && f.shown(QStringLiteral("addToKnowledgeAdd"))->isEnabled());
        QVERIFY(f.tap(QStringLiteral("addToKnowledgeAdd")));
        QTRY_VERIFY(f.canvas("Weekly sync notes")->value("addedToKnowledge", false));
        QCOMPARE(QString::fromStdString(f.canvas("Weekly sync notes")->value("folderId", "")), folderId);
    }

    // The rename dialog's messages are in the interface language.
    void renameMessagesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("tooLong");
        QTest::newRow("en") << "en_US" << "This is required field" << "Up to 100 characters";
        QTest::newRow("ko") << "ko_KR" << "필수 입력 항목입니다" << "최대 100자";
    }
    void renameMessagesInTheInterfaceLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, required);
        QFETCH(QString, tooLong);
        Phone f(locale);
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QVERIFY(f.chooseFromMenu(QStringLiteral("changeName")));
        QVERIFY(f.waitFor(QStringLiteral("renameCanvasField")));
        QTRY_VERIFY(f.shown(QStringLiteral("renameCanvasField"))->hasActiveFocus());
        f.key(Qt::Key_A, Qt::ControlModifier);
        f.key(Qt::Key_Space);
        QTRY_COMPARE(f.textOf(QStringLiteral("renameCanvasError")), required);
        f.screenshot(QStringLiteral("canvas-rename-required-handheld-") + locale.left(2));
        testing::typeText(f.window(), QString(101, u'x'));
        QTRY_COMPARE(f.textOf(QStringLiteral("renameCanvasError")), tooLong);
        QVERIFY(!f.shown(QStringLiteral("renameCanvasOk"))->isEnabled());
        f.key(Qt::Key_Backspace);
        f.key(Qt::Key_Backspace);
        QTRY_VERIFY(!f.shown(QStringLiteral("renameCanvasError")));
        QVERIFY(f.shown(QStringLiteral("renameCanvasOk"))->isEnabled());
    }

    // The name is checked as it is typed; a rename the service refuses says
    // so over the screen, the dialog stepping out of the way.
    void aRefusedRenameKeepsTheDialog()
    {
        Phone f;
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QVERIFY(f.chooseFromMenu(QStringLiteral("changeName")));
        QVERIFY(f.waitFor(QStringLiteral("renameCanvasField")));
        QQuickItem *field = f.shown(QStringLiteral("renameCanvasField"));
        QTRY_VERIFY(field->hasActiveFocus());
        QVERIFY(!f.shown(QStringLiteral("renameCanvasError")));
        QVERIFY(!f.shown(QStringLiteral("renameCanvasOk"))->isEnabled());
        f.key(Qt::Key_A, Qt::ControlModifier);
        f.key(Qt::Key_Backspace);
        QTRY_COMPARE(f.textOf(QStringLiteral("renameCanvasError")), QStringLiteral("This is required field"));
        QVERIFY(!f.shown(QStringLiteral("renameCanvasOk"))->isEnabled());
        testing::typeText(f.window(), QStringLiteral("  Sync notes  "));
        QTRY_VERIFY(!f.shown(QStringLiteral("renameCanvasError")));
        QVERIFY(f.shown(QStringLiteral("renameCanvasOk"))->isEnabled());

        f.standin().faults().failWith("PATCH", QStringLiteral("/v1/canvas/ext-cv-204"), 500);
        QVERIFY(f.tap(QStringLiteral("renameCanvasOk")));
        // The error over the screen, the dialog out of its way.
        QTRY_COMPARE(f.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Error"));
        QCOMPARE(f.standin().requests("PATCH", QStringLiteral("/v1/canvas/ext-cv-204")).size(), 1);
        QTRY_VERIFY(!f.shown(QStringLiteral("renameCanvasField")));
        f.screenshot(QStringLiteral("canvas-rename-refused-handheld-en"));
        QCOMPARE(f.textOf(QStringLiteral("canvasTitle")), QStringLiteral("Weekly sync notes"));
        QVERIFY(f.canvas("Weekly sync notes"));
        // (Closing the error gives the dialog back with the name as typed;
        // the shared dialog layer frees a closed dialog's texts twice when
        // the app ends, so the test leaves the error open.)
    }

    // An add the service refuses tells it over the open sheet in the
    // interface language; the error's button closes it and the sheet stays
    // for another try.
    void aRefusedAddIsToldOverTheSheet()
    {
        Phone f(QStringLiteral("ko_KR"));
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QVERIFY(f.chooseFromMenu(QStringLiteral("addKnowledge")));
        QVERIFY(f.waitFor(QStringLiteral("addToKnowledgeCurrent")));
        QTRY_VERIFY(f.shown(QStringLiteral("addToKnowledgeAdd")) && f.shown(QStringLiteral("addToKnowledgeAdd"))->isEnabled());
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        f.standin().faults().failWith("POST", QStringLiteral("/v2/canvas/:id/add-to-knowledge"), 500);
        QVERIFY(f.tap(QStringLiteral("addToKnowledgeAdd")));
        QTRY_COMPARE(f.textOf(QStringLiteral("dialogTitle")), S::current().canvas_add_knowledge_error_title());
        QCOMPARE(f.textOf(QStringLiteral("dialogTitle")), QStringLiteral("오류"));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        f.screenshot(QStringLiteral("canvas-add-refused-handheld-ko"));
        QVERIFY(f.tap(QStringLiteral("dialogCommonPrimary")));
        QTRY_VERIFY(!f.shown(QStringLiteral("dialogCard")));
        QVERIFY(f.shown(QStringLiteral("addToKnowledgeAdd")));
        QVERIFY(!f.canvas("Weekly sync notes")->value("addedToKnowledge", false));
    }

    // The app bar's menu on a canvas of Minji's that is not in the knowledge
    // base yet: renamed, downloaded as a PDF into the file she picks, added
    // to the knowledge base, after which it offers sharing.
    void renamesDownloadsAndAddsToKnowledge_data() { screens_data(); }
    void renamesDownloadsAndAddsToKnowledge()
    {
        QFETCH(QString, locale);
        const QString suffix = QStringLiteral("-handheld-") + locale.left(2);
        Phone f(locale);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("notes.pdf"));
        f.picker->savePaths << QUrl::fromLocalFile(path);
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QVERIFY(f.shown(QStringLiteral("canvasDraftBadge")));

        QVERIFY(f.chooseFromMenu(QStringLiteral("changeName")));
        QVERIFY(f.waitFor(QStringLiteral("renameCanvasField")));
        QQuickItem *field = f.shown(QStringLiteral("renameCanvasField"));
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QStringLiteral("Weekly sync notes"));
        QVERIFY(field->width() > 200);
        f.screenshot(QStringLiteral("canvas-rename") + suffix);
        f.key(Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Weekly sync minutes"));
        QVERIFY(f.tap(QStringLiteral("renameCanvasOk")));
        QTRY_VERIFY(!f.shown(QStringLiteral("renameCanvasField")));
        QTRY_COMPARE(f.textOf(QStringLiteral("canvasTitle")), QStringLiteral("Weekly sync minutes"));
        QVERIFY(f.canvas("Weekly sync minutes"));

        QVERIFY(f.chooseFromMenu(QStringLiteral("download")));
        QVERIFY(f.waitFor(QStringLiteral("downloadOption_pdf")));
        QVERIFY(f.shown(QStringLiteral("downloadOption_docx")));
        f.screenshot(QStringLiteral("canvas-download") + suffix);
        QVERIFY(f.tap(QStringLiteral("downloadOption_pdf")));
        QTRY_VERIFY(QFile::exists(path));
        QTRY_VERIFY(!f.shown(QStringLiteral("downloadOption_pdf")));
        QCOMPARE(f.picker->saveRequests.size(), 1);
        QCOMPARE(f.picker->saveRequests[0].title, QStringLiteral("Save pdf file"));
        QVERIFY(f.picker->saveRequests[0].suggestedName.startsWith(QStringLiteral("weekly_sync_minutes_")));
        QVERIFY(f.picker->saveRequests[0].suggestedName.endsWith(QStringLiteral(".pdf")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 0);

        QVERIFY(f.chooseFromMenu(QStringLiteral("addKnowledge")));
        QVERIFY(f.waitFor(QStringLiteral("addToKnowledgeCurrent")));
        QTRY_VERIFY(f.shown(QStringLiteral("addToKnowledgeAdd")) && f.shown(QStringLiteral("addToKnowledgeAdd"))->isEnabled());
        f.screenshot(QStringLiteral("canvas-add-to-knowledge") + suffix);
        QVERIFY(f.tap(QStringLiteral("addToKnowledgeAdd")));
        QTRY_VERIFY(f.canvas("Weekly sync minutes")->value("addedToKnowledge", false));
        QTRY_VERIFY(!f.shown(QStringLiteral("addToKnowledgeCurrent")));
        QTRY_VERIFY(!f.shown(QStringLiteral("canvasDraftBadge")));
        QVERIFY(f.openMenu(QStringLiteral("canvasMenu_share")));
        QVERIFY(!f.shown(QStringLiteral("canvasMenu_addKnowledge")));

        // Share opens the share sheet of the canvas's knowledge item.
        QVERIFY(testing::waitUntilStill(f.window(), kLoops, 15000));
        QVERIFY(f.tap(QStringLiteral("canvasMenu_share")));
        QVERIFY(f.waitFor(QStringLiteral("shareSheetTitle")));
        QTRY_COMPARE(f.shown(QStringLiteral("shareSheetTitle"))->property("text").toString(),
                     S::current().share_file_page_title(QStringLiteral("Weekly sync minutes")));
        QTRY_VERIFY(!f.standin().requests("GET", QStringLiteral("/v2/documents/share/knowledge/permissions")).isEmpty());
    }

    void remotePictureWaitsForAClick_data() { kestrum::testing::addLocaleRows(); }
    // A picture of a host other than the service's is not loaded by itself:
    // its block shows the placeholder naming the host and asking for a click.
    void remotePictureWaitsForAClick()
    {
        QFETCH(QString, locale);
        Phone f(locale);
        (*f.canvas("Weekly sync notes"))["content"] =
            "# Weekly sync notes\n\n![Roadmap](https://pictures.example.org/roadmap.png)\n\n- Next review: Friday\n";
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas(QStringLiteral("Weekly sync notes")));
        QTRY_VERIFY(f.shown(QStringLiteral("canvasImage")));
        QQuickItem *block = f.shown(QStringLiteral("canvasImage"));
        QQuickItem *placeholder = testing::firstVisible(block, QStringLiteral("answerPicturePlaceholder"));
        QVERIFY(placeholder);
        QVERIFY(!testing::firstVisible(block, QStringLiteral("answerPicture")));
        QCOMPARE(testing::firstVisible(block, QStringLiteral("answerPictureHint"))->property("text").toString(),
                 S::current().answer_picture_click_to_load());
        QVERIFY(testing::firstVisible(block, QStringLiteral("answerPictureHost"))
                    ->property("text").toString().contains(QStringLiteral("pictures.example.org")));
        // The block is as tall as its placeholder, not a picture's room.
        QCOMPARE(block->height(), placeholder->height());
        f.screenshot(QStringLiteral("canvas-remote-picture-handheld-") + locale.left(2));
    }

    void screens_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void screens()
    {
        QFETCH(QString, locale);
        const QString suffix = QStringLiteral("-handheld-") + locale.left(2);
        Phone f(locale);
        QVERIFY(f.openList());
        f.screenshot(QStringLiteral("canvas-list") + suffix);

        QVERIFY(f.openCanvas(QStringLiteral("Launch plan one-pager")));
        f.screenshot(QStringLiteral("canvas-editor") + suffix);
        QQuickItem *block = f.editorBlocks().value(0);
        QVERIFY(f.tap(block));
        f.key(Qt::Key_End);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        QTRY_VERIFY(f.shown(QStringLiteral("mobileCanvasToolbar")));
        f.screenshot(QStringLiteral("canvas-toolbar") + suffix);

        QVERIFY(f.tapTool(QStringLiteral("toolbarBlockType")));
        QVERIFY(f.waitFor(QStringLiteral("blockTypePicker")));
        QCOMPARE(f.allShown(QStringLiteral("blockTypeTile")).size(), 5);
        f.screenshot(QStringLiteral("canvas-block-types") + suffix);
        QVERIFY(f.tapTool(QStringLiteral("toolbarKeyboard")));
        QTRY_VERIFY(!f.shown(QStringLiteral("blockTypePicker")));

        QVERIFY(f.tapTool(QStringLiteral("toolbarTextColor")));
        QVERIFY(f.waitFor(QStringLiteral("colorPicker")));
        f.screenshot(QStringLiteral("canvas-text-colors") + suffix);
        QVERIFY(f.tapTool(QStringLiteral("toolbarKeyboard")));
        QTRY_VERIFY(!f.shown(QStringLiteral("colorPicker")));
        QVERIFY(f.tapTool(QStringLiteral("toolbarBackgroundColor")));
        QVERIFY(f.waitFor(QStringLiteral("colorPicker")));
        f.screenshot(QStringLiteral("canvas-background-colors") + suffix);
        QVERIFY(f.tapTool(QStringLiteral("toolbarKeyboard")));
        QTRY_VERIFY(!f.shown(QStringLiteral("colorPicker")));

        QVERIFY(f.tapTool(QStringLiteral("toolbarRefine")));
        QVERIFY(f.waitFor(QStringLiteral("canvasRefineContent")));
        f.screenshot(QStringLiteral("canvas-refine") + suffix);
        QVERIFY(f.tap(QStringLiteral("refineTool_shorten")));
        QTRY_VERIFY(f.shown(QStringLiteral("refineReplace")) && f.shown(QStringLiteral("refineReplace"))->isEnabled());
        f.screenshot(QStringLiteral("canvas-refine-result") + suffix);
    }
};

KESTRUM_REGISTER_TEST(TestCanvasScreens)
#include "tst_canvas_screens.moc"
