// The handheld bottom sheet at 390 x 844: opening, dragging by touch,
// closing by the barrier and Escape, its size against the window and the
// on-screen keyboard.

#include "handheld_touch.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "widgets/handheld/bottom_sheet_layout.h"

#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

const QByteArray kSheetScene = R"(
import QtQuick
import Kestrum
Item {
    id: root
    anchors.fill: parent
    property int closings: 0
    property real contentHeight: 400
    HomeNavBar {
        objectName: "tabs"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        tabs: [{icon: AppAssets.homeIcon.path, label: "Home"}, {icon: AppAssets.chatIcon.path, label: "Chats"},
               {icon: AppAssets.folderIcon.path, label: "Drive"}, {icon: AppAssets.settingIcon.path, label: "Settings"}]
    }
    BottomSheet {
        objectName: "sheet"
        accessibleName: "Sort by"
        onClosed: root.closings++
        Item {
            objectName: "sheetContent"
            implicitHeight: root.contentHeight
            Column {
            Repeater {
                model: ["Newest first", "Oldest first", "Name"]
                delegate: Text {
                    required property string modelData
                    leftPadding: 20 * Theme.wUnit
                    height: 48 * Theme.hUnit
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                    color: Theme.colors.gray900
                }
            }
            }
        }
    }
}
)";

} // namespace

class TestHandheldSheet : public QObject {
    Q_OBJECT

    struct Opened {
        QQuickItem *root = nullptr;
        QObject *sheet = nullptr;
        QQuickItem *panel = nullptr;
    };

    // Loads the scene and opens the sheet, waiting for its rise to end.
    static Opened open(testing::Scene &scene)
    {
        Opened opened;
        opened.root = scene.load(kSheetScene);
        if (!opened.root)
            return opened;
        opened.sheet = scene.find<QObject>(QStringLiteral("sheet"));
        QMetaObject::invokeMethod(opened.sheet, "open");
        opened.panel = opened.sheet->property("background").value<QQuickItem *>();
        return opened;
    }
    static bool risen(QObject *sheet)
    {
        return QTest::qWaitFor([sheet] { return sheet->property("rise").toReal() == 1.0; });
    }

private Q_SLOTS:
    // The sheet stands on the window's bottom, as tall as its content with
    // the handle above it, and a drag handle of 40 x 4 units 10 units
    // under its top edge.
    void restsOnTheBottomWithItsHandle()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        const Opened opened = open(scene);
        QVERIFY2(opened.root, qPrintable(scene.errors()));
        QVERIFY(risen(opened.sheet));
        QVERIFY(testing::waitUntilStill(scene.window()));
        QCOMPARE(opened.panel->height(), 424.0);
        QCOMPARE(opened.panel->mapToScene(QPointF(0, 0)), QPointF(0, 844 - 424));
        QQuickItem *handle = testing::itemsNamed(opened.panel, QStringLiteral("bottomSheetHandle")).value(0);
        QVERIFY(handle);
        QCOMPARE(handle->size(), QSizeF(40, 4));
        QCOMPARE(handle->mapToScene(QPointF(0, 0)), QPointF(175, 844 - 424 + 10));
        QVERIFY(!testing::grabScreenshot(scene.window(), QStringLiteral("bottom-sheet-handheld-en")).isEmpty());

        // Content taller than the window stops at 90 % of it, or at the
        // fraction the owner sets.
        opened.root->setProperty("contentHeight", 2000);
        QTRY_COMPARE(opened.panel->height(), 0.9 * 844);
        opened.sheet->setProperty("maximumHeightFraction", 0.5);
        QTRY_COMPARE(opened.panel->height(), 422.0);
    }

    // With the on-screen keyboard up the sheet stands on its top edge and
    // shrinks to the room above it.
    void risesAboveTheKeyboard()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        const Opened opened = open(scene);
        QVERIFY2(opened.root, qPrintable(scene.errors()));
        QVERIFY(risen(opened.sheet));
        auto *sheetLayout = opened.sheet->property("sheetLayout").value<BottomSheetLayout *>();
        sheetLayout->setKeyboard(QRectF(0, 544, 390, 300));
        QTRY_COMPARE(opened.panel->mapToScene(QPointF(0, 0)).y() + opened.panel->height(), 544.0);
        QCOMPARE(opened.panel->height(), 424.0);
        opened.root->setProperty("contentHeight", 2000);
        QTRY_COMPARE(opened.panel->height(), 544.0);
        QCOMPARE(opened.panel->mapToScene(QPointF(0, 0)).y(), 0.0);
        sheetLayout->setKeyboard(QRectF());
        QTRY_COMPARE(opened.panel->mapToScene(QPointF(0, 0)).y() + opened.panel->height(), 844.0);
    }

    // A finger on the sheet drags it down: past a third of its height, or
    // flicked, it closes when lifted; less springs back.
    void touchDrag_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<bool>("closes");
        // The sheet is 424 high: a third is 141.
        QTest::newRow("slow, past a third") << 220 << 40 << true;
        QTest::newRow("slow, short of a third") << 100 << 40 << false;
        QTest::newRow("fast flick, short") << 60 << 4 << true;
        QTest::newRow("short and still") << 60 << 0 << false;
    }
    void touchDrag()
    {
        QFETCH(int, distance);
        QFETCH(int, stepMs);
        QFETCH(bool, closes);
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        const Opened opened = open(scene);
        QVERIFY2(opened.root, qPrintable(scene.errors()));
        QVERIFY(risen(opened.sheet));
        const QPoint start(195, 844 - 424 + 100);
        QVERIFY(testing::dragByTouch(scene.window(), scene.clock(), start, start + QPoint(0, distance), 8, stepMs));
        if (closes) {
            QTRY_COMPARE(opened.root->property("closings").toInt(), 1);
            QVERIFY(!opened.sheet->property("visible").toBool());
        } else {
            QTRY_COMPARE(opened.panel->mapToScene(QPointF(0, 0)).y(), 844.0 - 424);
            QVERIFY(testing::waitUntilStill(scene.window()));
            QCOMPARE(opened.root->property("closings").toInt(), 0);
            QVERIFY(opened.sheet->property("opened").toBool());
        }
    }

    // While dragged the sheet follows the finger.
    void followsTheFinger()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        const Opened opened = open(scene);
        QVERIFY2(opened.root, qPrintable(scene.errors()));
        QVERIFY(risen(opened.sheet));
        QQuickWindow *window = &scene.window();
        const QPoint start(195, 844 - 424 + 12);
        QTest::touchEvent(window, testing::touchScreen()).press(0, start, window);
        for (int y = 10; y <= 80; y += 10)
            QVERIFY(testing::moveByTouch(*window, start + QPoint(0, y)));
        QTRY_VERIFY(opened.panel->mapToScene(QPointF(0, 0)).y() > 844 - 424 + 40);
        QVERIFY(opened.panel->mapToScene(QPointF(0, 0)).y() <= 844 - 424 + 80);
        QTest::touchEvent(window, testing::touchScreen()).release(0, start + QPoint(0, 80), window);
        QTRY_COMPARE(opened.panel->mapToScene(QPointF(0, 0)).y(), 844.0 - 424);
    }

    // A tap on the barrier and Escape close the sheet, once each time.
    void barrierAndEscapeClose()
    {
        testing::Scene scene({.size = QSize(390, 844), .deviceType = DeviceType::Mobile});
        const Opened opened = open(scene);
        QVERIFY2(opened.root, qPrintable(scene.errors()));
        QVERIFY(risen(opened.sheet));
        QQuickWindow *window = &scene.window();
        testing::tapByTouch(*window, QPoint(195, 100));
        QTRY_COMPARE(opened.root->property("closings").toInt(), 1);

        QMetaObject::invokeMethod(opened.sheet, "open");
        QVERIFY(risen(opened.sheet));
        // A tap on the sheet itself leaves it open.
        testing::tapByTouch(*window, QPoint(195, 700));
        testing::drainEvents();
        QVERIFY(opened.sheet->property("opened").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(opened.root->property("closings").toInt(), 2);
        QVERIFY(!opened.sheet->property("visible").toBool());
    }

    // The rule itself: a third of the height, or a flick down of some
    // length; a fast move up or a tiny twitch does not close.
    void closingRule_data()
    {
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<qreal>("speed");
        QTest::addColumn<bool>("closes");
        QTest::newRow("just past a third") << 301.0 << 0.0 << true;
        QTest::newRow("a third exactly") << 300.0 << 0.0 << false;
        QTest::newRow("flick") << 20.0 << 1000.0 << true;
        QTest::newRow("slower than a flick") << 20.0 << 999.0 << false;
        QTest::newRow("twitch") << 7.0 << 5000.0 << false;
        QTest::newRow("flick up") << 20.0 << -3000.0 << false;
    }
    void closingRule()
    {
        QFETCH(qreal, distance);
        QFETCH(qreal, speed);
        QTEST(BottomSheetLayout::closesAfterDrag(distance, 900, speed, 1.0), "closes");
    }
};

KESTRUM_REGISTER_TEST(TestHandheldSheet)

#include "tst_handheld_sheet.moc"
