// Moving between the handheld tabs, and pull to refresh at 390 x 844,
// driven by touch.

#include "handheld_touch.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_controls.h"

#include <QTest>

using namespace kestrum;

namespace {

// The scene plays the owner of the refresh: onRefresh counts the request and sets busy, which
// feeds back into refreshing. Nothing in the QML clears busy, so a refresh lasts until the test
// ends it.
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

} // namespace

// Each gesture test loads a scene of its own, so refreshes starts at 0 and busy at false for every
// data row.
class TestHandheldLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("next") << 1 << 1 << 4 << 2;
        QTest::newRow("past the end") << 3 << 1 << 4 << 0;
        // 0 - 1 is -1, and C++'s % would keep it negative (-1 % 4 is -1), so the wrap to 3 needs
        // its own care.
        QTest::newRow("before the start") << 0 << -1 << 4 << 3;
        // With a count of 0 there is no index to give and a modulo would divide by zero; -1 is the
        // answer expected.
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
        // value(0) gives null when no item matches, so the check below fails cleanly where at(0)
        // would assert.
        QQuickItem *spinner = testing::itemsNamed(root, QStringLiteral("pullToRefreshSpinner")).value(0);
        QVERIFY(spinner);
        QVERIFY(!spinner->isVisible());
        QQuickWindow &window = scene.window();
        const QPoint from(195, 200);
        const testing::NoLongPress finger;
        QTest::touchEvent(&window, testing::touchScreen()).press(0, from, &window);
        // Multiplying before dividing keeps the steps even in whole numbers: a pull of 40 moves 4,
        // 8, up to 40. The last step lands on the point where the finger is released.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(testing::moveByTouch(window, from + QPoint(0, pull * i / 10)));
        // The expected count doubles as a flag: only the pull that will ask shows the spinner
        // while the finger is down.
        QCOMPARE(spinner->isVisible(), refreshes > 0);
        // Before the finger lifts nothing is asked.
        QCOMPARE(root->property("refreshes").toInt(), 0);
        QTest::touchEvent(&window, testing::touchScreen()).release(0, from + QPoint(0, pull), &window);
        // The list may still be springing back after the release, so the counts are read once it
        // rests.
        QTRY_VERIFY(!testing::propertyOf(scene.find(QStringLiteral("list")), "moving").toBool());
        QCOMPARE(root->property("refreshes").toInt(), refreshes);
        QCOMPARE(spinner->isVisible(), refreshes > 0);
        // The owner's refresh ends here, and the spinner has to hide at once, with no wait.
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
        // Starting at 600, a 300 pixel drag down leaves the list short of its top.
        list->setProperty("contentY", 600);
        testing::dragByTouch(scene.window(), scene.clock(), QPoint(195, 200), QPoint(195, 500), 10, 16);
        QTRY_VERIFY(!list->property("moving").toBool());
        QCOMPARE(root->property("refreshes").toInt(), 0);
        // Without this, a drag that never reached the list would pass too, since it also asks for
        // nothing.
        QVERIFY(list->property("contentY").toReal() < 600);
    }
};

KESTRUM_REGISTER_TEST(TestHandheldLists)

#include "tst_handheld_lists.moc"
