// Where the keyboard is and where it goes: an item inside another, a row
// found by what it holds in each kind of list, a focused item brought into
// its list's view, and the keyboard handed back to what opened a popup.

#include "harness/event_loop.h"
#include "harness/scene.h"
#include "harness/test_registry.h"
#include "widgets/commons/focus_tools.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace kestrum;

namespace {

const QByteArray kNested = R"(
import QtQuick
import QtQuick.Controls
Item {
    id: root
    anchors.fill: parent
    readonly property Item overlay: root.Overlay.overlay
    Item {
        objectName: "outer"
        Item {
            objectName: "inner"
            Item { objectName: "leaf" }
        }
        Item { objectName: "sibling" }
    }
    Popup {
        objectName: "popup"
        visible: true
        contentItem: Item { objectName: "inPopup" }
    }
}
)";

// A list with a button and a field, a page that comes over it and a
// popup, under the window's focus keeper.
const QByteArray kKeeper = R"(
import QtQuick
import QtQuick.Controls
import Kestrum
Item {
    id: root
    anchors.fill: parent
    FocusKeeper { window: root.Window.window }
    Item {
        objectName: "list"
        anchors.fill: parent
        visible: !page.visible
        Item { objectName: "opener"; activeFocusOnTab: true; width: 20; height: 20 }
        TextInput { objectName: "field"; y: 30; width: 100; height: 20 }
    }
    FocusScope {
        id: page
        objectName: "page"
        anchors.fill: parent
        visible: false
        Item { objectName: "pageButton"; activeFocusOnTab: true; width: 20; height: 20 }
    }
    Popup {
        objectName: "popup"
        focus: true
        contentItem: Item { objectName: "inside"; activeFocusOnTab: true }
    }
}
)";

// Three rows of each kind of list; each row's `key` is its letter, and the
// rows from "b" on hold an `editor`.
const QByteArray kLists = R"(
import QtQuick
import QtQuick.Controls
Item {
    id: root
    anchors.fill: parent
    ListView {
        objectName: "listView"
        width: 100
        height: 300
        model: ["a", "b", "c"]
        delegate: Item {
            id: row
            required property string modelData
            required property int index
            property string key: row.modelData
            property Item editor: row.index > 0 ? row : null
            width: 100
            height: 40
        }
    }
    Column {
        x: 120
        Repeater {
            objectName: "repeater"
            model: ["a", "b", "c"]
            delegate: Item {
                id: item
                required property string modelData
                required property int index
                property string key: item.modelData
                property Item editor: item.index > 0 ? item : null
                width: 100
                height: 40
            }
        }
    }
    Menu {
        objectName: "menu"
        Repeater {
            model: ["a", "b", "c"]
            delegate: MenuItem {
                id: entry
                required property string modelData
                required property int index
                property string key: entry.modelData
                property Item editor: entry.index > 0 ? entry : null
                text: entry.modelData
            }
        }
    }
}
)";

// A list 200 high over 2000 of content, a row placed where the test says
// inside a column of the content.
const QByteArray kFlickable = R"(
import QtQuick
Item {
    anchors.fill: parent
    Flickable {
        objectName: "flickable"
        width: 200
        height: 200
        contentHeight: 2000
        Column {
            y: 50
            width: 200
            Item {
                objectName: "row"
                width: 200
            }
        }
    }
    Item { objectName: "alone" }
}
)";

// A button that opens a popup, which takes the keyboard; a fallback beside.
const QByteArray kOpener = R"(
import QtQuick
import QtQuick.Controls
Item {
    anchors.fill: parent
    Button { objectName: "opener"; text: "Open" }
    Button { objectName: "fallback"; text: "Other"; y: 60 }
    Popup {
        objectName: "popup"
        focus: true
        contentItem: Button { objectName: "inside"; text: "Inside"; focus: true }
    }
}
)";

} // namespace

class TestFocusTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ancestry_data()
    {
        QTest::addColumn<QString>("ancestor");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("isAncestor");
        QTest::addColumn<bool>("holds");
        QTest::newRow("grandparent") << "outer" << "leaf" << true << true;
        QTest::newRow("parent") << "inner" << "leaf" << true << true;
        QTest::newRow("itself") << "leaf" << "leaf" << false << true;
        QTest::newRow("a child") << "leaf" << "outer" << false << false;
        QTest::newRow("beside") << "inner" << "sibling" << false << false;
        QTest::newRow("no item") << "outer" << "" << false << false;
        QTest::newRow("no ancestor") << "" << "leaf" << false << false;
        // A popup's items stand in the window's overlay.
        QTest::newRow("in a popup") << "overlay" << "inPopup" << true << true;
        QTest::newRow("not in a popup") << "overlay" << "leaf" << false << false;
    }
    void ancestry()
    {
        QFETCH(QString, ancestor);
        QFETCH(QString, item);
        testing::Scene scene;
        QQuickItem *root = scene.load(kNested);
        QVERIFY2(root, qPrintable(scene.errors()));
        QTRY_VERIFY(scene.findShown(QStringLiteral("inPopup")));
        const auto named = [&](const QString &name) -> QQuickItem * {
            if (name == QLatin1String("overlay"))
                return root->property("overlay").value<QQuickItem *>();
            return name.isEmpty() ? nullptr : scene.findShown(name);
        };
        QQuickItem *a = named(ancestor);
        QQuickItem *i = named(item);
        QVERIFY(ancestor.isEmpty() || a);
        QVERIFY(item.isEmpty() || i);
        QTEST(FocusTools::isAncestorOf(a, i), "isAncestor");
        QTEST(FocusTools::holds(a, i), "holds");
    }

    void rows_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("list view") << "listView";
        QTest::newRow("repeater") << "repeater";
        QTest::newRow("menu") << "menu";
    }
    void rows()
    {
        QFETCH(QString, view);
        testing::Scene scene;
        QQuickItem *root = scene.load(kLists);
        QVERIFY2(root, qPrintable(scene.errors()));
        QObject *list = root->findChild<QObject *>(view);
        QVERIFY(list);
        if (view == QLatin1String("menu"))
            QMetaObject::invokeMethod(list, "open");
        QTRY_COMPARE(list->property("count").toInt(), 3);
        scene.window().grabWindow();

        QQuickItem *b = FocusTools::rowWhere(list, QStringLiteral("key"), QStringLiteral("b"));
        QVERIFY(b);
        QCOMPARE(b->property("key").toString(), QStringLiteral("b"));
        QVERIFY(!FocusTools::rowWhere(list, QStringLiteral("key"), QStringLiteral("z")));
        QVERIFY(!FocusTools::rowWhere(list, QStringLiteral("missing"), QStringLiteral("b")));
        // The first row that holds an editor: "a" holds none.
        QCOMPARE(FocusTools::rowWith(list, QStringLiteral("editor")), b);
        QVERIFY(!FocusTools::rowWith(list, QStringLiteral("missing")));
        QVERIFY(!FocusTools::rowWhere(nullptr, QStringLiteral("key"), QStringLiteral("b")));
        QVERIFY(!FocusTools::rowWith(root, QStringLiteral("editor"))); // not a list
    }

    // The least scroll that shows the row whole; a row taller than the
    // view shows its top. Sideways (a row of tools wider than its view)
    // the same with the item's left edge and width.
    void scrollIntoView_data()
    {
        QTest::addColumn<bool>("sideways");
        QTest::addColumn<qreal>("rowY");
        QTest::addColumn<qreal>("rowHeight");
        QTest::addColumn<qreal>("startY");
        QTest::addColumn<qreal>("expectedY");
        // Rows are placed 50 down the content (their column's place).
        QTest::newRow("below") << false << 450.0 << 50.0 << 0.0 << 350.0;
        QTest::newRow("above") << false << 50.0 << 50.0 << 300.0 << 100.0;
        QTest::newRow("shown") << false << 200.0 << 50.0 << 100.0 << 100.0;
        QTest::newRow("partly above") << false << 150.0 << 50.0 << 220.0 << 200.0;
        QTest::newRow("taller than the view") << false << 550.0 << 400.0 << 0.0 << 600.0;
        // Tools start at the content's left edge.
        QTest::newRow("right of the view") << true << 400.0 << 34.0 << 0.0 << 234.0;
        QTest::newRow("left of the view") << true << 40.0 << 34.0 << 300.0 << 40.0;
        QTest::newRow("shown sideways") << true << 120.0 << 34.0 << 0.0 << 0.0;
    }
    void scrollIntoView()
    {
        QFETCH(bool, sideways);
        QFETCH(qreal, rowY);
        QFETCH(qreal, rowHeight);
        QFETCH(qreal, startY);
        testing::Scene scene;
        QQuickItem *root = scene.load(kFlickable);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *flickable = scene.find(QStringLiteral("flickable"));
        QQuickItem *row = scene.find(QStringLiteral("row"));
        const char *position = sideways ? "contentX" : "contentY";
        if (sideways) {
            flickable->setProperty("contentWidth", 2000);
            flickable->setProperty("contentHeight", 200);
            row->setX(rowY);
            row->setWidth(rowHeight);
        } else {
            row->setY(rowY);
            row->setHeight(rowHeight);
        }
        flickable->setProperty(position, startY);
        FocusTools::scrollIntoView(row);
        QTEST(flickable->property(position).toReal(), "expectedY");
        if (sideways)
            QCOMPARE(flickable->property("contentY").toReal(), 0.0);
        // Nothing around it: nothing moves, nothing breaks.
        FocusTools::scrollIntoView(scene.find(QStringLiteral("alone")));
        FocusTools::scrollIntoView(nullptr);
    }

    // A document's keys scroll its view (200 high over 2000, not sideways):
    // a line, a page less a line, either end, held inside the content; a
    // key along a way it does not scroll, or with Alt, is left to others.
    void scrollByKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<qreal>("startY");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<qreal>("expectedY");
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 0.0 << true << 40.0;
        QTest::newRow("up at the top") << int(Qt::Key_Up) << 0 << 0.0 << true << 0.0;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 100.0 << true << 260.0;
        QTest::newRow("page up past the top") << int(Qt::Key_PageUp) << 0 << 100.0 << true << 0.0;
        QTest::newRow("end") << int(Qt::Key_End) << 0 << 0.0 << true << 1800.0;
        QTest::newRow("ctrl+home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 900.0 << true << 0.0;
        QTest::newRow("down at the end") << int(Qt::Key_Down) << 0 << 1790.0 << true << 1800.0;
        QTest::newRow("right: not sideways") << int(Qt::Key_Right) << 0 << 0.0 << false << 0.0;
        QTest::newRow("alt+down") << int(Qt::Key_Down) << int(Qt::AltModifier) << 0.0 << false << 0.0;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << 0.0 << false << 0.0;
    }
    void scrollByKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(qreal, startY);
        testing::Scene scene;
        QVERIFY2(scene.load(kFlickable), qPrintable(scene.errors()));
        QQuickItem *flickable = scene.find(QStringLiteral("flickable"));
        flickable->setProperty("contentY", startY);
        QTEST(FocusTools::scrollByKey(flickable, key, modifiers), "taken");
        QTEST(flickable->property("contentY").toReal(), "expectedY");
        QCOMPARE(flickable->property("contentX").toReal(), 0.0);
        QVERIFY(!FocusTools::scrollByKey(scene.find(QStringLiteral("alone")), Qt::Key_Down));
        QVERIFY(!FocusTools::scrollByKey(nullptr, Qt::Key_Down));
    }

    // The popup closes and the keyboard goes back to what opened it, or,
    // when that is hidden or gone, to the fallback; without either it
    // stays where it is.
    void handBack_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("withFallback");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the opener") << "shown" << true << "opener";
        QTest::newRow("the opener hidden") << "hidden" << true << "fallback";
        QTest::newRow("the opener gone") << "gone" << true << "fallback";
        QTest::newRow("nothing to go to") << "gone" << false << "";
    }
    void handBack()
    {
        QFETCH(QString, opener);
        QFETCH(bool, withFallback);
        QFETCH(QString, expected);
        testing::Scene scene;
        QQuickItem *root = scene.load(kOpener);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *button = scene.find(QStringLiteral("opener"));
        QQuickItem *fallback = scene.find(QStringLiteral("fallback"));
        button->forceActiveFocus(Qt::TabFocusReason);
        QObject *popup = root->findChild<QObject *>(QStringLiteral("popup"));
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(scene.findShown(QStringLiteral("inside")) && scene.findShown(QStringLiteral("inside"))->hasActiveFocus());
        if (opener == QLatin1String("hidden"))
            button->setVisible(false);
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
        QQuickItem *before = scene.window().activeFocusItem();
        QQuickItem *taker = FocusTools::handBack(opener == QLatin1String("gone") ? nullptr : button,
                                                 withFallback ? fallback : nullptr, Qt::TabFocusReason);
        if (expected.isEmpty()) {
            QVERIFY(!taker);
            QCOMPARE(scene.window().activeFocusItem(), before);
            return;
        }
        QVERIFY(taker);
        QCOMPARE(taker->objectName(), expected);
        QVERIFY(taker->hasActiveFocus());
        QCOMPARE(taker->property("focusReason").toInt(), int(Qt::TabFocusReason));
    }

    // The keyboard goes back to the control that held it when what it went
    // to goes away, and only then: a page that comes over the control keeps
    // it, and a field let go on purpose stays let go.
    void keeperGivesTheKeyboardBack()
    {
        testing::Scene scene;
        QQuickItem *root = scene.load(kKeeper);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickWindow &window = scene.window();
        QQuickItem *opener = scene.find(QStringLiteral("opener"));
        QQuickItem *list = scene.find(QStringLiteral("list"));
        QQuickItem *page = scene.find(QStringLiteral("page"));
        QObject *popup = root->findChild<QObject *>(QStringLiteral("popup"));

        // A popup closes: the keyboard falls to the window, and comes back.
        opener->forceActiveFocus(Qt::TabFocusReason);
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(scene.findShown(QStringLiteral("inside")));
        scene.findShown(QStringLiteral("inside"))->forceActiveFocus(Qt::TabFocusReason);
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
        QTRY_COMPARE(window.activeFocusItem(), opener);

        // A page comes over it and holds the keyboard itself: it stays there.
        page->setVisible(true);
        page->forceActiveFocus(Qt::OtherFocusReason);
        testing::drainEvents();
        QCOMPARE(window.activeFocusItem(), page);
        // The page leaves and the list has the keyboard: back to the opener.
        page->setVisible(false);
        list->forceActiveFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(window.activeFocusItem(), opener);

        // A field let go on purpose (a tap beside it) stays let go.
        QQuickItem *field = scene.find(QStringLiteral("field"));
        field->forceActiveFocus(Qt::MouseFocusReason);
        root->forceActiveFocus(Qt::MouseFocusReason);
        testing::drainEvents();
        QCOMPARE(window.activeFocusItem(), root);
    }

    // The keyboard goes into a row: to what Tab stops at first in it.
    void focusInto()
    {
        testing::Scene scene;
        QQuickItem *root = scene.load(kKeeper);
        QVERIFY2(root, qPrintable(scene.errors()));
        QCOMPARE(FocusTools::focusInto(scene.find(QStringLiteral("list"))), scene.find(QStringLiteral("opener")));
        QVERIFY(scene.find(QStringLiteral("opener"))->hasActiveFocus());
        QCOMPARE(FocusTools::focusInto(scene.find(QStringLiteral("pageButton"))), nullptr); // hidden
        QCOMPARE(FocusTools::focusInto(nullptr), nullptr);
    }
};

KESTRUM_REGISTER_TEST(TestFocusTools)

#include "tst_focus_tools.moc"
