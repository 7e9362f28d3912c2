// The open canvas through both layouts' real screens: a canvas chosen from
// the list opens with its stored text, what is typed goes out once, the
// layout's wait after the last key, renaming from the menu names it on the
// service and on screen, and the canvas opened again shows what was saved.

#include "harness/event_loop.h"
#include "harness/layout_app.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "pages/canvas/canvas_auto_saver.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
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
    using LayoutApp::LayoutApp;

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
        return waitFor(name) && testing::waitUntilStill(window(), kLoops, 15000) && press(shown(name));
    }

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
};

KESTRUM_REGISTER_TEST(TestOpenCanvas)
#include "tst_open_canvas.moc"
