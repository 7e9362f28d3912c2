// The open canvas through both layouts' real screens: a canvas chosen from
// the list opens with its stored text, what is typed goes out once, the
// layout's wait after the last key, renaming from the menu names it on the
// service and on screen, and the canvas opened again shows what was saved;
// a download tells where it ended: "File saved" with its check, nothing
// when the save dialog was cancelled, the reason when it failed, also
// through the save dialog drawn in the window, answered with a typed name.

#include "app/storage/cache_auth.h"
#include "harness/event_loop.h"
#include "harness/layout_app.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "generated/l10n.h"
#include "harness/screenshot.h"
#include "os/fake_file_picker.h"
#include "os/quick_file_picker.h"
#include "pages/canvas/canvas_auto_saver.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/home/chat/chat_provider.h"
#include "standin/server.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/handheld/handheld_touch.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextDocument>
#include <QVariantMap>

using namespace kestrum;
using standin::Json;

namespace open_canvas {

const QString kSave = QStringLiteral("/v2/canvas/save");
const std::string kCanvas = "ext-cv-204";
const QString kTitle = QStringLiteral("Weekly sync notes");
// What loops for ever on these screens.
const QStringList kLoops{QStringLiteral("canvasSavingIcon"), QStringLiteral("canvasChatButtonPing"),
                         QStringLiteral("canvasChatSkeleton")};

class CanvasFlow : public testing::LayoutApp {
public:
    // With the save dialog drawn in the window, or one that answers at once;
    // `chosenModel`: the chat model the person chose before.
    explicit CanvasFlow(DeviceType type, bool drawnDialogs = false, const QString &locale = {},
                        const QString &chosenModel = {})
        : LayoutApp(type, {.locale = locale})
    {
        // Stored before the models come, as a choice of an earlier day.
        if (!chosenModel.isEmpty())
            container().get<CacheAuth>().saveString(chosenModel);
        if (drawnDialogs) {
            dialogs = &SignedInApp::app().platform().add(std::make_unique<platform::QuickFilePicker>());
            dialogs->dialog().setWindowProvider([this] { return &window(); });
        } else {
            picker = &SignedInApp::app().platform().add(std::make_unique<platform::FakeFilePicker>());
        }
    }

    platform::FakeFilePicker *picker = nullptr;
    platform::QuickFilePicker *dialogs = nullptr;

    QQuickItem *shown(const QString &name)
    {
        (void)window().grabWindow();
        return testing::firstVisible(window().contentItem(), name);
    }
    // A finger's tap on the handheld, a click on the desktop.
    bool press(QQuickItem *item)
    {
        if (!item)
            return false;
        if (!mobile())
            return click(item);
        (void)window().grabWindow();
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    bool press(const QString &name)
    {
        return waitFor(name) && testing::waitUntilStill(window(), loops, 15000) && press(shown(name));
    }
    // What loops for ever on the screens shown.
    QStringList loops = kLoops;

    bool openList()
    {
        if (!mobile())
            return openDestination(QStringLiteral("canvas"), QStringLiteral("desktopCanvasScreen"))
                && QTest::qWaitFor([this] { return row(); }, 10000);
        if (!waitFor(QStringLiteral("chatMenuButton")) || !QTest::qWaitFor([&] { return SignedInApp::app().navigatorSettled(); }, 10000))
            return false;
        return press(QStringLiteral("chatMenuButton")) && press(QStringLiteral("drawerCanvasShortcut"))
            && QTest::qWaitFor([this] { return row(); }, 10000);
    }
    // The list's row of the canvas.
    QQuickItem *row()
    {
        (void)window().grabWindow();
        const QString name = mobile() ? QStringLiteral("canvasItem") : QStringLiteral("canvasListItem");
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            const QString id = mobile() ? item->property("row").toMap().value(QStringLiteral("externalId")).toString()
                                        : item->property("canvasId").toString();
            const bool ours = id == QString::fromStdString(kCanvas);
            if (item->isVisible() && ours)
                return item;
        }
        return nullptr;
    }
    desktop::CanvasEditorController *editor()
    {
        QQuickItem *view = shown(mobile() ? QStringLiteral("canvasEditorView") : QStringLiteral("desktopCanvasEditor"));
        return view ? view->property("controller").value<desktop::CanvasEditorController *>() : nullptr;
    }
    bool openCanvas()
    {
        return testing::waitUntilStill(window(), kLoops, 15000) && press(row())
            && QTest::qWaitFor([this] { return editor() && editor()->ready() && firstBlock(); }, 10000)
            && testing::waitUntilStill(window(), kLoops, 15000);
    }
    QQuickItem *firstBlock() { return shown(QStringLiteral("canvasBlockEditor")); }
    static QString textIn(QQuickItem *block)
    {
        return block->property("textDocument").value<QQuickTextDocument *>()->textDocument()->toRawText();
    }
    // Types at the end of the canvas's first block.
    bool typeAtEnd(const QString &text)
    {
        QQuickItem *block = firstBlock();
        if (!press(block) || !QTest::qWaitFor([block] { return block->hasActiveFocus(); }, 5000))
            return false;
        QTest::keyClick(&window(), Qt::Key_End);
        testing::typeText(window(), text);
        return true;
    }
    int saveDelay() const { return mobile() ? CanvasAutoSaver::kHandheldDelayMs : CanvasAutoSaver::kDesktopDelayMs; }
    int saves() { return int(standin().requests("POST", kSave).size()); }
    const Json *stored()
    {
        for (const Json &canvas : standin().data()[QStringLiteral("canvas")]["canvases"]) {
            if (canvas.value("externalCanvasId", "") == kCanvas)
                return &canvas;
        }
        return nullptr;
    }
    QString shownTitle()
    {
        return textOf(mobile() ? QStringLiteral("canvasTitle") : QStringLiteral("canvasHeaderTitle"));
    }
    bool chooseRename()
    {
        if (!mobile())
            return press(QStringLiteral("canvasMoreButtonArea")) && press(QStringLiteral("canvasMenuRename"));
        return press(QStringLiteral("canvasMoreButton")) && press(QStringLiteral("canvasMenu_changeName"));
    }
    // Downloads the canvas as a PDF from the header's menu or the app bar's.
    bool downloadPdf()
    {
        if (!mobile())
            return press(QStringLiteral("canvasDownloadButtonArea")) && press(QStringLiteral("canvasDownloadOption_pdf"));
        return press(QStringLiteral("canvasMoreButton")) && press(QStringLiteral("canvasMenu_download"))
            && press(QStringLiteral("downloadOption_pdf"));
    }
    // The toasts showing, top to bottom: their texts, and whether each
    // carries its icon.
    QStringList toasts()
    {
        (void)window().grabWindow();
        QStringList shownToasts;
        for (QQuickItem *toast : testing::itemsNamed(window().contentItem(), QStringLiteral("toast"))) {
            if (!toast->isVisible() || toast->opacity() <= 0)
                continue;
            const QQuickItem *message = testing::firstVisible(toast, QStringLiteral("toastMessage"));
            const QQuickItem *icon = testing::firstVisible(toast, QStringLiteral("toastIcon"));
            shownToasts << (message ? message->property("text").toString() : QString()) + (icon ? u" ✓"_qs : QString());
        }
        return shownToasts;
    }
    // A button of the save dialog drawn in the window, by its text.
    QQuickItem *dialogButton(const QStringList &texts)
    {
        (void)window().grabWindow();
        for (QQuickItem *item : window().findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickAbstractButton") && item->isVisible() && item->isEnabled()
                && texts.contains(item->property("text").toString()))
                return item;
        }
        return nullptr;
    }
    // Lets the toasts go.
    bool toastsGone()
    {
        clock().advance(2 * ToastHelper::kLifetimeMs);
        return QTest::qWaitFor([this] { return toasts().isEmpty(); }, 5000);
    }

    // The list's search field, typed into as a person does, and the wait
    // after the last key.
    bool searchList(const QString &text)
    {
        const qsizetype before = listings().size();
        if (!press(QStringLiteral("canvasSearchField")))
            return false;
        QQuickItem *field = shown(QStringLiteral("canvasSearchField"));
        if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 5000))
            return false;
        testing::typeText(window(), text);
        clock().advance(500);
        return QTest::qWaitFor([&] { return listings().size() == before + 1 && listings().last() == text; }, 10000)
            && QTest::qWaitFor([this] { return row() && rowsShown() == 1; }, 10000);
    }
    // The keywords of the list's requests, in order.
    QStringList listings()
    {
        QStringList keywords;
        for (const standin::Request &request : standin().requests("GET", QStringLiteral("/v2/canvas/knowledge/list")))
            keywords << request.queryValue(QStringLiteral("keyword"));
        return keywords;
    }
    qsizetype rowsShown()
    {
        (void)window().grabWindow();
        const QString name = mobile() ? QStringLiteral("canvasItem") : QStringLiteral("canvasListItem");
        qsizetype shownRows = 0;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name))
            shownRows += item->isVisible() ? 1 : 0;
        return shownRows;
    }
    QString rowTitle()
    {
        QQuickItem *item = row();
        if (!item)
            return {};
        return mobile() ? item->property("row").toMap().value(QStringLiteral("title")).toString()
                        : item->property("title").toString();
    }
    // Deletes the canvas from the header's menu or the app bar's, yes to the question.
    bool chooseDelete()
    {
        if (!mobile())
            return press(QStringLiteral("canvasMoreButtonArea")) && press(QStringLiteral("canvasMenuDelete"))
                && press(QStringLiteral("canvasDeleteConfirm"));
        if (!press(QStringLiteral("canvasMoreButton")) || !press(QStringLiteral("canvasMenu_delete"))
            || !QTest::qWaitFor([this] { return shown(QStringLiteral("dialogPrimary")) || shown(QStringLiteral("dialogCommonPrimary")); }, 10000))
            return false;
        return press(shown(QStringLiteral("dialogPrimary")) ? QStringLiteral("dialogPrimary")
                                                            : QStringLiteral("dialogCommonPrimary"));
    }

    // The canvas a chat answer wrote, opened beside the conversation (desktop).
    bool openChatCanvas()
    {
        if (!press(QStringLiteral("sidebarItem_chat")) || !waitFor(QStringLiteral("composerField"))
            || !press(QStringLiteral("composerField")))
            return false;
        QQuickItem *field = shown(QStringLiteral("composerField"));
        if (!QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 5000))
            return false;
        testing::typeText(window(), QStringLiteral("Write a canvas draft"));
        QTest::keyClick(&window(), Qt::Key_Return);
        // The answer's reasoning line shimmers on.
        loops << QStringLiteral("reasoningHeader");
        return QTest::qWaitFor([this] { return shown(QStringLiteral("canvasOpen")); }, 15000)
            && testing::waitUntilStill(window(), loops, 15000) && press(shown(QStringLiteral("canvasOpen")))
            && QTest::qWaitFor([this] { return editor() && editor()->ready() && firstBlock(); }, 15000)
            && testing::waitUntilStill(window(), loops, 15000);
    }
    // Selects the canvas's first block, start to end.
    bool selectFirstBlock()
    {
        QQuickItem *block = firstBlock();
        if (!press(block) || !QTest::qWaitFor([block] { return block->hasActiveFocus(); }, 5000))
            return false;
        QTest::keyClick(&window(), Qt::Key_Home);
        QTest::keyClick(&window(), Qt::Key_End, Qt::ShiftModifier);
        return QTest::qWaitFor([this] { return editor()->hasSelection(); }, 5000);
    }
    // Refines the selection with Shorten from the toolbar's refine, and
    // puts the answer in its place.
    bool shortenAndReplace()
    {
        if (mobile()) {
            if (!press(QStringLiteral("toolbarRefine")) || !press(QStringLiteral("refineTool_shorten")))
                return false;
            return QTest::qWaitFor([this] {
                       QQuickItem *replace = shown(QStringLiteral("refineReplace"));
                       return replace && replace->isEnabled();
                   }, 10000)
                && press(QStringLiteral("refineReplace"));
        }
        if (!press(QStringLiteral("canvasRefine")) || !press(QStringLiteral("refineMenuItem_shorten")))
            return false;
        return QTest::qWaitFor([this] { return shown(QStringLiteral("refineResult")); }, 10000)
            && press(QStringLiteral("refineInsertChevron")) && press(QStringLiteral("refineReplace"));
    }

    // Leaves the canvas for the list: back on the handheld, another canvas
    // on the desktop.
    bool leaveCanvas()
    {
        if (mobile())
            return press(QStringLiteral("canvasBackButton")) && QTest::qWaitFor([this] { return row(); }, 10000);
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), QStringLiteral("canvasListItem"))) {
            if (item->isVisible() && item->property("canvasId").toString() != QString::fromStdString(kCanvas))
                return press(item) && QTest::qWaitFor([this] { return firstBlock() && !textIn(firstBlock()).contains(u"Weekly"); },
                                                      10000);
        }
        return false;
    }
};

} // namespace open_canvas


class TestOpenCanvas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typeSaveRenameReopen_data()
    {
        testing::addDeviceTypeRows();
    }

    void typeSaveRenameReopen()
    {
        QFETCH(DeviceType, deviceType);
        using namespace open_canvas;
        CanvasFlow f(deviceType);
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas());
        QCOMPARE(CanvasFlow::textIn(f.firstBlock()), kTitle);
        QCOMPARE(f.shownTitle(), kTitle);

        // Typed: nothing goes out before the layout's wait, then once.
        const int before = f.saves();
        QVERIFY(f.typeAtEnd(QStringLiteral(" today")));
        f.clock().advance(f.saveDelay() - 1);
        testing::drainEvents();
        QCOMPARE(f.saves(), before);
        f.clock().advance(1);
        QTRY_COMPARE(f.saves(), before + 1);
        QTRY_VERIFY(QString::fromStdString(f.stored()->value("content", "")).contains(QStringLiteral("Weekly sync notes today")));
        f.clock().advance(5 * f.saveDelay());
        testing::drainEvents();
        QCOMPARE(f.saves(), before + 1);

        // Renamed from the menu.
        QVERIFY(f.chooseRename());
        QVERIFY(f.waitFor(QStringLiteral("renameCanvasField")));
        QQuickItem *field = f.shown(QStringLiteral("renameCanvasField"));
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Weekly minutes"));
        QVERIFY(f.press(QStringLiteral("renameCanvasOk")));
        QTRY_VERIFY(!f.shown(QStringLiteral("renameCanvasField")));
        QTRY_COMPARE(QString::fromStdString(f.stored()->value("title", "")), QStringLiteral("Weekly minutes"));
        QTRY_COMPARE(f.shownTitle(), QStringLiteral("Weekly minutes"));

        // Opened again: what was saved, under its new name.
        QVERIFY(f.leaveCanvas());
        QVERIFY(f.openCanvas());
        QTRY_COMPARE(CanvasFlow::textIn(f.firstBlock()), QStringLiteral("Weekly sync notes today"));
        QCOMPARE(f.shownTitle(), QStringLiteral("Weekly minutes"));
        f.clock().advance(5 * f.saveDelay());
        testing::drainEvents();
        QCOMPARE(f.saves(), before + 1);
    }


    // What a change of the open canvas does to the list: the row itself
    // changes (renamed, or gone), and the list stays as it was searched and
    // scrolled, asked for again by neither layout.
    void theListAfterAChange_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<bool>("rename");
        for (const DeviceType type : {DeviceType::Desktop, DeviceType::Mobile}) {
            const char *layout = type == DeviceType::Desktop ? "desktop" : "handheld";
            QTest::addRow("%s: the canvas list after a rename", layout) << type << true;
            QTest::addRow("%s: the canvas list after a delete", layout) << type << false;
        }
    }

    void theListAfterAChange()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, rename);
        using namespace open_canvas;
        CanvasFlow f(deviceType);
        QVERIFY(f.openList());
        QVERIFY(f.searchList(QStringLiteral("Weekly")));
        QVERIFY(f.openCanvas());
        const QStringList listed = f.listings();

        if (rename) {
            QVERIFY(f.chooseRename());
            QVERIFY(f.waitFor(QStringLiteral("renameCanvasField")));
            QQuickItem *field = f.shown(QStringLiteral("renameCanvasField"));
            QTRY_VERIFY(field->hasActiveFocus());
            QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
            testing::typeText(f.window(), QStringLiteral("Weekly minutes"));
            QVERIFY(f.press(QStringLiteral("renameCanvasOk")));
            QTRY_COMPARE(QString::fromStdString(f.stored()->value("title", "")), QStringLiteral("Weekly minutes"));
            QTRY_COMPARE(f.shownTitle(), QStringLiteral("Weekly minutes"));
            if (f.mobile())
                QVERIFY(f.press(QStringLiteral("canvasBackButton")));
            QTRY_COMPARE(f.rowTitle(), QStringLiteral("Weekly minutes"));
            QCOMPARE(f.rowsShown(), 1);
            QVERIFY(testing::waitUntilStill(f.window(), open_canvas::kLoops, 15000));
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("canvas-list-after-rename-%1")
                                                             .arg(f.mobile() ? u"handheld"_qs : u"desktop"_qs))
                         .isEmpty());
        } else {
            QVERIFY(f.chooseDelete());
            QTRY_VERIFY(f.stored()->contains("deletedAt"));
            QTRY_VERIFY(f.shown(QStringLiteral("canvasListEmpty")));
            QVERIFY(!f.row());
        }
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(f.window(), open_canvas::kLoops, 15000));
        QCOMPARE(f.listings(), listed);
        QCOMPARE(f.textOf(QStringLiteral("canvasSearchField")), QStringLiteral("Weekly"));
    }

    // A passage refined where a canvas shows, as each layout offers it: the
    // request carries the passage, the tool, the canvas and the model the
    // person chose in the chat, and the answer takes the passage's place.
    void refineAPassage_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<bool>("inChat");
        QTest::newRow("desktop, the canvas screen") << DeviceType::Desktop << false;
        QTest::newRow("handheld, the canvas screen") << DeviceType::Mobile << false;
        QTest::newRow("desktop, the chat's canvas: the model a refine asks with") << DeviceType::Desktop << true;
    }

    void refineAPassage()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(bool, inChat);
        using namespace open_canvas;
        const QString model = QStringLiteral("gpt-4.1");
        CanvasFlow f(deviceType, false, {}, model);
        if (inChat) {
            QVERIFY(f.openChatCanvas());
        } else {
            QVERIFY(f.openList());
            QVERIFY(f.openCanvas());
        }
        QTRY_COMPARE(f.container().get<ChatProvider>().state().modelName(), model);
        const QString passage = CanvasFlow::textIn(f.firstBlock());
        QVERIFY(!passage.isEmpty());
        QVERIFY(f.selectFirstBlock());
        const qsizetype runs = f.standin().requests("POST", QStringLiteral("/v1/chat/completion")).size();
        QVERIFY(f.shortenAndReplace());

        const QList<standin::Request> sent = f.standin().requests("POST", QStringLiteral("/v1/chat/completion"));
        QCOMPARE(sent.size(), runs + 1);
        const Json body = sent.constLast().json();
        QCOMPARE(QString::fromStdString(body.value("model", "")), model);
        QCOMPARE(QString::fromStdString(body.value("tool_selected", "")), QStringLiteral("shorten"));
        QCOMPARE(QString::fromStdString(body.value("agent", "")), QStringLiteral("canvas_enhancement"));
        QVERIFY2(QString::fromStdString(body.value("message", "")).contains(passage), body.dump().c_str());
        QVERIFY(!QString::fromStdString(body.value("canvas_id", "")).isEmpty());
        QTRY_COMPARE(CanvasFlow::textIn(f.firstBlock()), QStringLiteral("Sales rose 12%."));
    }

    // Leaving a canvas whose last save fails says so as a failure, in the
    // interface's language; a save that went says nothing.
    void aFailedSaveOnLeavingIsTold_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("fails");
        for (const char *locale : {"en_US", "ko_KR"}) {
            QTest::addRow("%s refused", locale) << QString::fromLatin1(locale) << true;
            QTest::addRow("%s stored", locale) << QString::fromLatin1(locale) << false;
        }
    }
    void aFailedSaveOnLeavingIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(bool, fails);
        using namespace open_canvas;
        CanvasFlow f(DeviceType::Mobile, false, locale);
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas());
        QVERIFY(f.toastsGone());
        if (fails)
            f.standin().faults().failWith("POST", open_canvas::kSave, 500, {}, standin::FaultSwitches::kAlways);
        const int before = f.saves();
        QVERIFY(f.typeAtEnd(QStringLiteral(" today")));
        QVERIFY(f.leaveCanvas());
        QTRY_COMPARE(f.saves(), before + 1);
        ToastHelper &toasts = f.container().get<ToastHelper>();
        if (!fails) {
            QTRY_VERIFY(QString::fromStdString(f.stored()->value("content", "")).contains(QStringLiteral("today")));
            testing::drainEvents();
            QVERIFY(f.toasts().isEmpty());
            return;
        }
        QTRY_VERIFY(toasts.count() > 0);
        QCOMPARE(toasts.messageAt(toasts.count() - 1), S::current().canvas_toast_save_failed());
        QCOMPARE(toasts.kindAt(toasts.count() - 1), int(ToastHelper::Error));
        QTRY_VERIFY(f.toasts().contains(S::current().canvas_toast_save_failed()));
        testing::grabScreenshot(f.window(), QStringLiteral("canvas-save-failed-handheld-") + locale.left(2));
    }

    // A canvas whose text is larger than a preview shows of a markdown file
    // is not opened: the person is told so, the canvas shows without its
    // text, and nothing typed into it is saved over that text.
    void tooLargeTextIsNotOpened_data()
    {
        testing::addLayoutAndLocaleRows();
    }

    void tooLargeTextIsNotOpened()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, locale);
        using namespace open_canvas;
        CanvasFlow f(desktop ? DeviceType::Desktop : DeviceType::Mobile, false, locale);
        std::string text = "# Weekly sync notes\n";
        while (text.size() <= 2u * 1024 * 1024)
            text += std::string(1000, 'w') + '\n';
        for (Json &canvas : f.standin().data()[QStringLiteral("canvas")]["canvases"]) {
            if (canvas.value("externalCanvasId", "") == open_canvas::kCanvas)
                canvas["content"] = text;
        }
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas());
        QTRY_VERIFY(f.toasts().contains(S::current().canvas_text_too_large()));
        QVERIFY(!CanvasFlow::textIn(f.firstBlock()).contains(u"Weekly"));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("canvas-too-large-%1-%2")
                                                         .arg(desktop ? u"desktop"_qs : u"handheld"_qs, locale.left(2)))
                     .isEmpty());
        QVERIFY(!f.editor()->property("editable").toBool());
        const int before = f.saves();
        f.typeAtEnd(QStringLiteral("typed"));
        f.clock().advance(5 * f.saveDelay());
        testing::drainEvents();
        QCOMPARE(f.saves(), before);
        QVERIFY(f.stored()->value("content", "") == text);
    }

    void downloadTellsWhereItEnded_data()
    {
        testing::addDeviceTypeRows();
    }

    void downloadTellsWhereItEnded()
    {
        QFETCH(DeviceType, deviceType);
        using namespace open_canvas;
        CanvasFlow f(deviceType);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("notes.pdf"));
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas());
        QVERIFY(f.toastsGone());

        // Saved where the person chose: said so, with the check.
        f.picker->savePaths << QUrl::fromLocalFile(path);
        QVERIFY(f.downloadPdf());
        QTRY_VERIFY(QFile::exists(path));
        QTRY_COMPARE(f.toasts(), QStringList{u"File saved ✓"_qs});
        QCOMPARE(f.picker->saveRequests.size(), 1);
        QVERIFY(f.toastsGone());

        // The save dialog cancelled: nothing to say.
        QVERIFY(f.downloadPdf());
        QTRY_COMPARE(f.picker->saveRequests.size(), 2);
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(f.window(), open_canvas::kLoops, 15000));
        QCOMPARE(f.toasts(), QStringList());

        // The export refused: why, and no save dialog.
        f.standin().faults().failWith("POST", QStringLiteral("/v1/canvas/:id/export"), 404, R"({"message":"not here"})");
        QVERIFY(f.downloadPdf());
        QTRY_COMPARE(f.toasts(), QStringList{QStringLiteral("Canvas not found")});
        QCOMPARE(f.picker->saveRequests.size(), 2);
    }

    // Through the save dialog drawn in the window, as a person answers it:
    // a folder chosen, a name typed, the dialog's accept button; then once
    // more, closed with its Cancel button.
    void downloadThroughTheSaveDialog_data()
    {
        testing::addLayoutAndLocaleRows();
    }

    void downloadThroughTheSaveDialog()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, locale);
        using namespace open_canvas;
        CanvasFlow f(desktop ? DeviceType::Desktop : DeviceType::Mobile, true, locale);
        // The desktop canvas says it in English, the handheld one in the
        // interface language.
        const QString saved = desktop ? QStringLiteral("File saved") : S::current().canvas_download_success();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(f.openList());
        QVERIFY(f.openCanvas());
        QVERIFY(f.toastsGone());

        QVERIFY(f.downloadPdf());
        QTRY_VERIFY(f.dialogs->dialog().currentDialog());
        QObject *dialog = f.dialogs->dialog().currentDialog();
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Save pdf file"));
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
        QTRY_VERIFY(f.shown(QStringLiteral("fileNameTextField")));
        QQuickItem *name = f.shown(QStringLiteral("fileNameTextField"));
        QVERIFY(f.press(name));
        QTRY_VERIFY(name->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("minutes.pdf"));
        QTRY_COMPARE(name->property("text").toString(), QStringLiteral("minutes.pdf"));

        QVERIFY(f.press(f.dialogButton({S::current().btn_save()})));
        QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("minutes.pdf"))));
        QTRY_COMPARE(f.toasts(), QStringList{saved + u" ✓"_qs});
        QVERIFY(testing::waitUntilStill(f.window(), open_canvas::kLoops, 15000));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("canvas-file-saved-%1-%2")
                                                         .arg(desktop ? u"desktop"_qs : u"handheld"_qs, locale.left(2)))
                     .isEmpty());
        QVERIFY(f.toastsGone());

        QVERIFY(f.downloadPdf());
        QTRY_VERIFY(f.dialogs->dialog().currentDialog());
        QVERIFY(f.press(f.dialogButton({S::current().btn_cancel()})));
        QTRY_VERIFY(!f.dialogs->dialog().currentDialog());
        testing::drainEvents();
        QVERIFY(testing::waitUntilStill(f.window(), open_canvas::kLoops, 15000));
        QCOMPARE(f.toasts(), QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("minutes.pdf")});
    }
};

KESTRUM_REGISTER_TEST(TestOpenCanvas)
#include "tst_open_canvas.moc"
