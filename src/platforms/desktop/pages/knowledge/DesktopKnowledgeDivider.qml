pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The strip between the folder panel and the content: dragging it sideways
// reports each step's distance. Its line turns blue and wider while the
// pointer is over it or a drag runs.
Item {
    id: root
    objectName: "desktopKnowledgeDivider"

    signal delta(real distance)

    readonly property bool highlighted: area.containsMouse || area.pressed || root.activeFocus

    width: 8

    // From the keyboard: Tab stops on it, the left and right arrows move it
    // by 16 (a screen reader's decrease and increase too).
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: qsTrId("a11y_resize_panel")
    Accessible.focusable: true
    Accessible.focused: root.activeFocus
    Accessible.onDecreaseAction: root.delta(-16)
    Accessible.onIncreaseAction: root.delta(16)
    Keys.onLeftPressed: root.delta(-16)
    Keys.onRightPressed: root.delta(16)

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.highlighted ? 2 : 1
        color: root.highlighted ? Theme.colors.blue500 : Theme.colors.gray200

        Behavior on width {
            NumberAnimation {
                duration: 150
            }
        }
        Behavior on color {
            ColorAnimation {
                duration: 150
            }
        }
    }

    MouseArea {
        id: area
        objectName: "desktopKnowledgeDividerArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.SplitHCursor
        property real lastX: 0
        onPressed: mouse => area.lastX = area.mapToItem(null, mouse.x, 0).x
        onPositionChanged: mouse => {
            if (!area.pressed)
                return;
            const x = area.mapToItem(null, mouse.x, 0).x;
            root.delta(x - area.lastX);
            area.lastX = x;
        }
    }
}
