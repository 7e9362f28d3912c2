pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The canvas an answer writes: its title, "Generating..." while it is
// written, and "Open" once it is finished.
Rectangle {
    id: root

    required property AgentBubbleState bubble
    readonly property var canvas: root.bubble.canvas

    objectName: "agentCanvasCard"
    implicitHeight: 68 * Theme.hUnit
    radius: 12 * Theme.wUnit
    color: Theme.colors.white
    border.color: Theme.colors.gray200

    AgentIcon {
        id: icon
        x: 14 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 36 * Theme.wUnit
        height: 36 * Theme.wUnit
        path: "assets/app/svg/file_icon.svg"
    }
    Column {
        x: icon.x + icon.width + 10 * Theme.wUnit
        width: root.width - x - (openButton.visible ? openButton.width : 0) - 26 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2 * Theme.hUnit
        AppText {
            objectName: "canvasTitle"
            width: parent.width
            text: root.canvas.title ?? ""
            elide: Text.ElideRight
            textStyle: Theme.text14SemiBold
            color: Theme.colors.gray850
        }
        AppText {
            id: subtitle
            objectName: "canvasSubtitle"
            width: parent.width
            elide: Text.ElideRight
            text: root.canvas.subtitle ?? ""
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
        AgentPulse { target: subtitle; active: root.canvas.streaming === true }
    }
    Clickable {
        id: openButton
        objectName: "canvasOpen"
        visible: root.canvas.streaming === false
        anchors.right: parent.right
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: openLabel.implicitWidth + 24 * Theme.wUnit
        height: 34 * Theme.hUnit
        text: root.canvas.openText ?? ""
        accessibleDescription: root.canvas.title ?? ""
        focusRingRadius: 8 * Theme.wUnit
        onClicked: root.bubble.openCanvas()
        Rectangle {
            anchors.fill: parent
            radius: 8 * Theme.wUnit
            color: Theme.colors.white
            border.color: Theme.colors.gray300
        }
        AppText {
            id: openLabel
            anchors.centerIn: parent
            text: root.canvas.openText ?? ""
            textStyle: Theme.text12Medium
            color: Theme.colors.gray700
        }
    }
}
