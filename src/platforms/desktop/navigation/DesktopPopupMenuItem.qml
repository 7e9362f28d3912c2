pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A full-width line of text in the workspace popup. An unavailable item is
// dimmed and shows the plain cursor, yet still runs its action (which then
// explains why it cannot be done).
FocusScope {
    id: root

    required property string text
    property bool available: true

    signal tapped()

    implicitHeight: 32
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.colors.transparent
        border.width: (root.activeFocus && FocusTools.keyboardInUse) ? 2 : 0
        border.color: Theme.colors.focusRing
    }

    AppText {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        textStyle: Theme.text14Medium
        color: Theme.colors.gray900
        opacity: root.available ? 1 : 0.5
    }

    HoverHandler {
        cursorShape: root.available ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
