pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The header's AI chat toggle: a 28 px target that shrinks to 92 % while
// pressed and grows back when let go, then toggles the chat (a press
// dragged away toggles nothing). Made while the chat is closed, it pings
// for attention as long as it lives: a grey ring behind the icon grows from
// 16 to 36 px and fades out, every 1.3 s. Made while open, it never pings.
Item {
    id: root

    property bool isOpen: false
    // Whether the chat was closed when the button was made: set once.
    property bool pings: false
    property real pingValue: 0
    signal clicked()

    width: 28
    height: 28
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.isOpen ? "Close AI Chat" : "Open AI Chat"
    Accessible.onPressAction: root.clicked()
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    Component.onCompleted: root.pings = !root.isOpen

    Rectangle {
        objectName: "canvasChatButtonPing"
        anchors.centerIn: parent
        visible: root.pingValue > 0
        width: 16 + 20 * root.pingValue
        height: width
        radius: width / 2
        color: Theme.colors.gray400
        opacity: (1 - root.pingValue) * 0.4
    }

    NumberAnimation {
        objectName: "canvasChatButtonPingAnimation"
        target: root
        property: "pingValue"
        from: 0
        to: 1
        duration: 1300
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1]
        loops: Animation.Infinite
        // Paused while the header is not on screen.
        running: root.pings && root.visible
    }

    Item {
        id: face
        objectName: "canvasChatButtonFace"
        anchors.fill: parent
        scale: area.pressed ? 0.92 : 1
        Behavior on scale {
            NumberAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Theme.colors.transparent
            border.width: root.activeFocus ? 1 : 0
            border.color: Theme.colors.gray300
        }
        AssetBuilder {
            objectName: "canvasChatButtonIcon"
            anchors.centerIn: parent
            width: area.containsMouse ? 18 : 16
            height: width
            path: "assets/app/svg/ic_ai_chat.svg"
            color: area.containsMouse ? Theme.colors.gray900 : Theme.colors.gray800
        }
    }

    MouseArea {
        id: area
        objectName: "canvasChatButtonArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    ToolTip.visible: area.containsMouse
    ToolTip.text: root.isOpen ? "Close AI Chat" : "Open AI Chat"
}
