// The handheld tab bar and pull to refresh at 390 x 844, driven by touch
// and keys.

#include "handheld_touch.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_controls.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

const QByteArray kTabBarScene = R"(
import QtQuick
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property var selections: []
    BottomTabBar {
        objectName: "tabs"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        safeAreaBottom: 20 * Theme.hUnit
        tabs: [{icon: AppAssets.homeIcon.path, label: "Home"}, {icon: AppAssets.chatIcon.path, label: "Chats"},
               {icon: AppAssets.folderIcon.path, label: "Drive"}, {icon: AppAssets.settingIcon.path, label: "Settings"}]
        onTabSelected: index => root.selections = root.selections.concat([index])
    }
}
)";

const QByteArray kListScene = R"(
import QtQuick
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property int refreshes: 0
    property bool busy: false
    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        model: 30
        delegate: Text {
            required property int index
            width: ListView.view.width
            height: 60 * Theme.hUnit
            text: "Row " + index
        }
    }
    PullToRefresh {
        anchors.fill: list
        target: list
        refreshing: root.busy
        onRefresh: {
            root.refreshes++;
            root.busy = true;
        }
    }
}
)";

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class TestHandheldLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four even tabs above the safe area; a tap selects one, once.
    void tapSelectsATab()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kTabBarScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *bar = scene.find(QStringLiteral("tabs"));
        QCOMPARE(bar->height(), 56.0 + 20);
        QCOMPARE(bar->mapToScene(QPointF(0, 0)).y(), 844.0 - 76);
        scene.window().grabWindow();
        const QList<QQuickItem *> tabs = testing::itemsNamed(bar, QStringLiteral("bottomTab"));
        QCOMPARE(tabs.size(), 4);
        QCOMPARE(tabs.at(2)->width(), 390.0 / 4);
        QCOMPARE(tabs.at(2)->height(), 56.0);
        QVERIFY(testing::waitUntilStill(scene.window()));
        QVERIFY(!testing::grabScreenshot(scene.window(), QStringLiteral("bottom-tab-bar-handheld-en")).isEmpty());

        testing::tapByTouch(scene.window(), centreOf(tabs.at(2)));
        QTRY_COMPARE(bar->property("currentIndex").toInt(), 2);
        QCOMPARE(root->property("selections").toList(), QVariantList{2});
        // The selected tab's label takes the dark colour, the others stay light.
        const QList<QQuickItem *> labels = testing::itemsNamed(bar, QStringLiteral("bottomTabLabel"));
        QCOMPARE(labels.at(2)->property("color").value<QColor>(), HandheldControls::tabColor(true));
        QCOMPARE(labels.at(0)->property("color").value<QColor>(), HandheldControls::tabColor(false));
        // A tap in the safe area under the tabs selects nothing.
        testing::tapByTouch(scene.window(), QPoint(20, 844 - 5));
        testing::drainEvents();
        QCOMPARE(root->property("selections").toList(), QVariantList{2});
        // The mouse selects too.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centreOf(tabs.at(0)));
        QCOMPARE(root->property("selections").toList(), (QVariantList{2, 0}));
    }

    // The arrow keys move between the tabs (round at the ends), Return and
    // Space select; a screen reader hears page tabs named by their labels.
    void keysMoveAndSelect()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kTabBarScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *bar = scene.find(QStringLiteral("tabs"));
        scene.window().grabWindow();
        const QList<QQuickItem *> tabs = testing::itemsNamed(bar, QStringLiteral("bottomTab"));
        QCOMPARE(tabs.size(), 4);
        tabs.at(0)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene.window(), Qt::Key_Right);
        QVERIFY(tabs.at(1)->hasActiveFocus());
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QCOMPARE(bar->property("currentIndex").toInt(), 1);
        QTest::keyClick(&scene.window(), Qt::Key_Left);
        QTest::keyClick(&scene.window(), Qt::Key_Left);
        QVERIFY(tabs.at(3)->hasActiveFocus());
        QTest::keyClick(&scene.window(), Qt::Key_Space);
        QCOMPARE(bar->property("currentIndex").toInt(), 3);
        QCOMPARE(root->property("selections").toList(), (QVariantList{1, 3}));

        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(tabs.at(1));
        QVERIFY(tab);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("Chats"));
    }

    void stepIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("next") << 1 << 1 << 4 << 2;
        QTest::newRow("past the end") << 3 << 1 << 4 << 0;
        QTest::newRow("before the start") << 0 << -1 << 4 << 3;
        QTest::newRow("none") << 0 << 1 << 0 << -1;
    }
    void stepIndex()
    {
        QFETCH(int, index);
        QFETCH(int, step);
        QFETCH(int, count);
        QTEST(HandheldControls::stepIndex(index, step, count), "expected");
    }

    // A pull down at the top past the threshold shows the spinner and asks
    // once, when let go; a short pull asks nothing. The spinner stays while
    // the owner refreshes.
    void pullToRefresh_data()
    {
        QTest::addColumn<int>("pull");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("past the threshold") << 300 << 1;
        QTest::newRow("short") << 40 << 0;
    }
    void pullToRefresh()
    {
        QFETCH(int, pull);
        QFETCH(int, refreshes);
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kListScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *spinner = testing::itemsNamed(root, QStringLiteral("pullToRefreshSpinner")).value(0);
        QVERIFY(spinner);
        QVERIFY(!spinner->isVisible());
        QQuickWindow &window = scene.window();
        const QPoint from(195, 200);
        QTest::touchEvent(&window, testing::touchScreen()).press(0, from, &window);
        for (int i = 1; i <= 10; ++i)
            QVERIFY(testing::moveByTouch(window, from + QPoint(0, pull * i / 10)));
        QCOMPARE(spinner->isVisible(), refreshes > 0);
        // Before the finger lifts nothing is asked.
        QCOMPARE(root->property("refreshes").toInt(), 0);
        QTest::touchEvent(&window, testing::touchScreen()).release(0, from + QPoint(0, pull), &window);
        QTRY_VERIFY(!scene.find(QStringLiteral("list"))->property("moving").toBool());
        QCOMPARE(root->property("refreshes").toInt(), refreshes);
        QCOMPARE(spinner->isVisible(), refreshes > 0);
        root->setProperty("busy", false);
        QVERIFY(!spinner->isVisible());
    }

    // A pull further down the list scrolls it and asks nothing.
    void pullBelowTheTopOnlyScrolls()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kListScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *list = scene.find(QStringLiteral("list"));
        list->setProperty("contentY", 600);
        testing::dragByTouch(scene.window(), scene.clock(), QPoint(195, 200), QPoint(195, 500), 10, 16);
        QTRY_VERIFY(!list->property("moving").toBool());
        QCOMPARE(root->property("refreshes").toInt(), 0);
        QVERIFY(list->property("contentY").toReal() < 600);
    }
};

KESTRUM_REGISTER_TEST(TestHandheldLists)

#include "tst_handheld_lists.moc"
