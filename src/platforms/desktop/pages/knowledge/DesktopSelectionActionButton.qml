pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// An icon button of the selection bar. Its hint tells what it does, or
// why the selection does not allow it; a button the selection does not
// allow stays reachable (Tab) so that its hint can be heard, but does
// nothing. Return or Space presses it.
Rectangle {
    id: root

    required property string label
    required property string icon
    required property string hint
    required property bool allowed

    signal clicked()

    width: 28
    height: 28
    radius: 6
    color: root.allowed && hover.hovered ? Theme.colors.gray100 : Theme.colors.white
    border.width: root.activeFocus ? 2 : 0
    border.color: Theme.colors.focusRing
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.description: root.hint
    Accessible.onPressAction: root.press()

    function press() {
        if (root.allowed)
            root.clicked();
    }

    Keys.onReturnPressed: root.press()
    Keys.onEnterPressed: root.press()
    Keys.onSpacePressed: root.press()

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        path: root.icon
        color: root.allowed ? Theme.colors.gray700 : Theme.colors.gray300
    }
    HoverHandler {
        id: hover
        cursorShape: root.allowed ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 500
    ToolTip.text: root.hint
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.press()
    }
}
