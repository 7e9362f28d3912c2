pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The canvas an agent answer wrote: its title, "Generating..." while it is
// written, and "Open" once it is finished.
Rectangle {
    id: root

    required property AgentBubbleState bubble
    readonly property var canvas: root.bubble.canvas

    objectName: "agentCanvasCard"
    implicitHeight: 72
    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.gray200

    AgentIcon {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40
        path: "assets/app/svg/file_icon.svg"
    }
    Column {
        x: icon.x + icon.width + 12
        width: root.width - x - openButton.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "canvasTitle"
            width: parent.width
            text: root.canvas.title ?? ""
            elide: Text.ElideRight
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Text {
            objectName: "canvasSubtitle"
            text: root.canvas.subtitle ?? ""
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray500
        }
    }
    Rectangle {
        id: openButton
        objectName: "canvasOpen"
        visible: root.canvas.streaming === false
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: openLabel.implicitWidth + 24
        height: 32
        radius: 8
        border.color: Theme.colors.gray300
        Text {
            id: openLabel
            anchors.centerIn: parent
            text: root.canvas.openText ?? ""
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.gray700
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.bubble.openCanvas()
        }
    }
}
