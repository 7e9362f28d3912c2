// The canvas list through both layouts' real screens: a burst of typing in
// the search field asks once, half a second after the last key, with the
// spinner turning meanwhile; the clear button brings the whole list at
// once; the new-canvas button makes one blank canvas, which opens.

#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/layout_app.h"
#include "harness/test_registry.h"
#include "pages/canvas/canvas_list_state.h"
#include "standin/server.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kCanvasList = QStringLiteral("/v2/canvas/knowledge/list");
const QString kCanvasSave = QStringLiteral("/v2/canvas/save");

class Layout : public testing::LayoutApp {
public:
    using LayoutApp::LayoutApp;

    bool open()
    {
        if (!mobile())
            return app().openDestination(QStringLiteral("canvas"), QStringLiteral("desktopCanvasScreen"))
                   && app().waitFor(QStringLiteral("canvasSearchField"));
        if (!app().waitFor(QStringLiteral("chatMenuButton")) || !QTest::qWaitFor([&] { return app().app().navigatorSettled(); }, 10000))
            return false;
        return app().click(QStringLiteral("chatMenuButton")) && app().waitFor(QStringLiteral("drawerCanvasShortcut"))
               && testing::waitUntilStill(app().window()) && app().click(QStringLiteral("drawerCanvasShortcut"))
               && app().waitFor(QStringLiteral("canvasSearchField"));
    }
    CanvasListState *list()
    {
        QQuickItem *screen = app().find(mobile() ? QStringLiteral("canvasListPage") : QStringLiteral("desktopCanvasScreen"));
        return screen ? screen->findChild<CanvasListState *>() : nullptr;
    }
    // The canvas the layout opened: the desktop's selection, the phone's
    // canvas page.
    QString opened()
    {
        if (!mobile())
            return list() ? list()->property("selectedCanvasId").toString() : QString();
        QQuickItem *page = app().find(QStringLiteral("canvasPage"));
        return page ? page->property("canvasId").toString() : QString();
    }

};

} // namespace

class TestCanvasList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchClearAndCreate_data()
    {
        testing::addDeviceTypeRows();
    }

    void searchClearAndCreate()
    {
        QFETCH(DeviceType, deviceType);
        Layout f(deviceType);
        QVERIFY(f.open());
        CanvasListState *list = f.list();
        QVERIFY(list);
        standin::Server &standin = f.app().standin();
        QTRY_VERIFY(!standin.requests("GET", kCanvasList).isEmpty());
        testing::drainEvents();

        // One request for the last text, the spinner turning until it answers.
        const qsizetype before = standin.requests("GET", kCanvasList).size();
        QVERIFY(testing::waitUntilStill(f.app().window()));
        QQuickItem *field = f.app().find(QStringLiteral("canvasSearchField"));
        QVERIFY(f.app().click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        testing::typeText(f.app().window(), QStringLiteral("pl"));
        f.app().clock().advance(300);
        testing::typeText(f.app().window(), QStringLiteral("an"));
        QVERIFY(list->searching());
        QTRY_VERIFY(f.app().find(QStringLiteral("canvasSearchSpinner")));
        f.app().clock().advance(CanvasListState::kSearchDelayMs - 1);
        testing::drainEvents();
        QCOMPARE(standin.requests("GET", kCanvasList).size(), before);
        f.app().clock().advance(1);
        QTRY_COMPARE(standin.requests("GET", kCanvasList).size(), before + 1);
        QCOMPARE(standin.requests("GET", kCanvasList).constLast().queryValue(QStringLiteral("keyword")), QStringLiteral("plan"));
        QTRY_VERIFY(!list->searching());

        // Cleared: the whole list at once.
        QVERIFY(f.app().click(QStringLiteral("canvasSearchClear")));
        QTRY_COMPARE(standin.requests("GET", kCanvasList).size(), before + 2);
        QCOMPARE(standin.requests("GET", kCanvasList).constLast().queryValue(QStringLiteral("keyword")), QString());
        QCOMPARE(list->searchText(), QString());

        // A new blank canvas, made once and opened.
        QVERIFY(f.app().click(QStringLiteral("canvasNewButton")));
        QTRY_COMPARE(standin.requests("POST", kCanvasSave).size(), 1);
        QTRY_VERIFY(!f.opened().isEmpty());
        const standin::Json &made = standin.data()[QStringLiteral("canvas")]["canvases"].back();
        QCOMPARE(f.opened(), QString::fromStdString(made.value("externalCanvasId", "")));
        QVERIFY(!list->creating());
    }
};

KESTRUM_REGISTER_TEST(TestCanvasList)
#include "tst_canvas_list.moc"
