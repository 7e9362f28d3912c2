// The handheld home's bottom bar at 390 x 844, driven by touch, the mouse
// and keys.

#include "harness/event_loop.h"
#include "harness/signed_in_app.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"

#include <QAccessible>
#include <QColor>
#include <QTest>

using namespace kestrum;

namespace {

// The home sets the current tab from what was chosen; the scene does so too.
const QByteArray kNavBarScene = R"(
import QtQuick
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property var selections: []
    HomeNavBar {
        id: bar
        objectName: "tabs"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        safeAreaBottom: 20 * Theme.hUnit
        tabs: [{icon: AppAssets.homeIcon.path, label: "Home"}, {icon: AppAssets.chatIcon.path, label: "Chats"},
               {icon: AppAssets.folderIcon.path, label: "Drive"}, {icon: AppAssets.settingIcon.path, label: "Settings"}]
        onTabSelected: index => {
            root.selections = root.selections.concat([index]);
            bar.currentIndex = index;
        }
    }
}
)";

} // namespace

class TestHomeNavBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four even tabs in the outline above the safe area; a tap selects one,
    // once.
    void tapSelectsATab()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kNavBarScene);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *bar = scene.find(QStringLiteral("tabs"));
        QCOMPARE(bar->height(), 80.0 + 20);
        QCOMPARE(bar->mapToScene(QPointF(0, 0)).y(), 844.0 - 100);
        scene.window().grabWindow();
        const QList<QQuickItem *> tabs = testing::itemsNamed(bar, QStringLiteral("bottomTab"));
        QCOMPARE(tabs.size(), 4);
        QCOMPARE(tabs.at(2)->width(), (390.0 - 40) / 4);
        QCOMPARE(tabs.at(2)->height(), 60.0);
        QVERIFY(testing::waitUntilStill(scene.window()));
        QVERIFY(!testing::grabScreenshot(scene.window(), QStringLiteral("home-nav-bar-handheld-en")).isEmpty());

        testing::tapByTouch(scene.window(), testing::centreOf(tabs.at(2)));
        QTRY_COMPARE(bar->property("currentIndex").toInt(), 2);
        QCOMPARE(root->property("selections").toList(), QVariantList{2});
        // The selected tab's icon takes the dark colour, the others stay light.
        const QList<QQuickItem *> icons = testing::itemsNamed(bar, QStringLiteral("bottomTabIcon"));
        QVERIFY(icons.at(2)->property("color").value<QColor>() != icons.at(0)->property("color").value<QColor>());
        QCOMPARE(icons.at(0)->property("color").value<QColor>(), icons.at(1)->property("color").value<QColor>());
        // A tap in the safe area under the tabs selects nothing.
        testing::tapByTouch(scene.window(), QPoint(20, 844 - 5));
        testing::drainEvents();
        QCOMPARE(root->property("selections").toList(), QVariantList{2});
        // The mouse selects too.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, testing::centreOf(tabs.at(0)));
        QCOMPARE(root->property("selections").toList(), (QVariantList{2, 0}));
    }

    // The arrow keys move between the tabs (round at the ends), Return and
    // Space select; a screen reader hears page tabs named by their labels.
    void keysMoveAndSelect()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        QQuickItem *root = scene.load(kNavBarScene);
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
};

KESTRUM_REGISTER_TEST(TestHomeNavBar)

#include "tst_home_nav_bar.moc"
