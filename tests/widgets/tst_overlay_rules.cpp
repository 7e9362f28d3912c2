// What every popup of a window does, whatever popup it is: it keeps the
// clicks it covers from the screen under it, it stays inside the window,
// and a tooltip hides when the pointer is pressed.

#include "harness/scene.h"
#include "harness/test_registry.h"
#include "widgets/commons/overlay_popup_rules.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// A screen under the app's mask with a tappable square and a hover tip,
// a popup with its own tap over the square, and a popup asked to open past
// the window's right edge.
const QByteArray kScreen = R"(
import QtQuick
import QtQuick.Controls
import Kestrum
Item {
    id: root
    width: 1366
    height: 768
    property int underTaps: 0
    property int popupTaps: 0
    Item {
        id: screen
        anchors.fill: parent
        clip: true
        containmentMask: CoveredAreaMask { item: screen }
        Rectangle {
            objectName: "under"
            width: 400
            height: 400
            TapHandler { onTapped: root.underTaps++ }
            MouseArea {
                id: hover
                objectName: "hover"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                ToolTip.visible: hover.containsMouse
                ToolTip.delay: 0
                ToolTip.text: "tip"
            }
        }
    }
    OverlayPopupRules { overlay: root.Overlay.overlay }
    Popup {
        objectName: "covering"
        x: 100
        y: 100
        width: 200
        height: 100
        visible: true
        closePolicy: Popup.NoAutoClose
        contentItem: Rectangle {
            objectName: "coveringButton"
            TapHandler { onTapped: root.popupTaps++ }
        }
    }
    Popup {
        objectName: "pastTheEdge"
        x: 1300
        y: 600
        width: 200
        height: 100
        visible: true
        closePolicy: Popup.NoAutoClose
    }
}
)";

// The items the window's overlay shows.
QList<QQuickItem *> overlayItems(QQuickWindow &window)
{
    for (QQuickItem *child : window.contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            return child->childItems();
    }
    return {};
}

// The shown tooltip, none when none is.
QQuickItem *shownTooltip(QQuickWindow &window)
{
    for (QQuickItem *shown : overlayItems(window)) {
        QObject *popup = OverlayPopupRules::popupOf(shown);
        if (shown->isVisible() && popup && popup->inherits("QQuickToolTip"))
            return shown;
    }
    return nullptr;
}

} // namespace

class TestOverlayRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void popupsKeepTheirClicksAndStayInside()
    {
        testing::Scene scene;
        QQuickItem *root = scene.load(kScreen);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickWindow &window = *root->window();
        window.grabWindow();

        // A click on the popup over the square taps the popup alone; one
        // beside the popup taps the square.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 150));
        QTRY_COMPARE(root->property("popupTaps").toInt(), 1);
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 300));
        QTRY_COMPARE(root->property("underTaps").toInt(), 1);
        QCOMPARE(root->property("popupTaps").toInt(), 1);

        // Moved in from the window's right edge.
        QQuickItem *past = nullptr;
        for (QQuickItem *shown : overlayItems(window)) {
            if (shown->mapToScene(QPointF(0, 0)).y() >= 600)
                past = shown;
        }
        QVERIFY(past);
        QCOMPARE(past->mapToScene(QPointF(past->width(), 0)).x(), qreal(window.width()));
    }

    void aPressHidesTheTooltip()
    {
        testing::Scene scene;
        QQuickItem *root = scene.load(kScreen);
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickWindow &window = *root->window();
        window.grabWindow();
        QQuickItem *hover = scene.find(QStringLiteral("hover"));
        QVERIFY(hover);
        QTest::mouseMove(&window, QPoint(40, 340));
        QTRY_VERIFY(hover->property("containsMouse").toBool());
        QTRY_VERIFY(shownTooltip(window));
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(40, 340));
        QTRY_VERIFY(!shownTooltip(window));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(40, 340));
        QVERIFY(hover->property("containsMouse").toBool());
        QVERIFY(!shownTooltip(window));
    }
};

KESTRUM_REGISTER_TEST(TestOverlayRules)
#include "tst_overlay_rules.moc"
