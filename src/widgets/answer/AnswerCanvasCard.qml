pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A canvas written into an answer: icon, title and metadata row (author,
// date in this machine's time zone, size) with an "Open" button; while the
// answer streams, the title and "Generating" with moving dots instead.
Rectangle {
    id: root

    required property string canvasTitle
    required property string canvasMetadata
    required property string canvasId
    required property bool canvasStreaming

    signal opened(string canvasId, string title)

    implicitHeight: 72
    radius: 12
    color: Theme.colors.white
    border.color: Theme.colors.coolGray200
    border.width: 1

    Rectangle {
        id: tile
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 8
        color: Theme.colors.indigo50

        Image {
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize.width: 40; sourceSize.height: 40
            source: "qrc:/assets/app/svg/file_text_icon.svg"
        }
    }

    Column {
        x: tile.x + tile.width + 12
        width: root.width - x - openButton.width - 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "canvasTitle"
            width: parent.width
            text: root.canvasTitle
            elide: Text.ElideRight
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px16
            font.weight: Font.DemiBold
            color: Theme.colors.coolGray900
        }
        Text {
            objectName: "canvasMetadata"
            width: parent.width
            visible: !root.canvasStreaming
            text: root.canvasMetadata
            elide: Text.ElideRight
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px13
            color: Theme.colors.coolGray500
        }
        GeneratingText {
            visible: root.canvasStreaming
            running: root.canvasStreaming
        }
    }

    Rectangle {
        id: openButton
        objectName: "canvasOpen"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.canvasStreaming
        width: openLabel.implicitWidth + 24
        height: 32
        radius: 8
        color: Theme.colors.coolGray900

        Text {
            id: openLabel
            anchors.centerIn: parent
            text: qsTrId("button_open")
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.DemiBold
            color: Theme.colors.white
        }
    }

    Clickable {
        objectName: "canvasCardOpen"
        anchors.fill: parent
        enabled: !root.canvasStreaming
        text: root.canvasTitle
        accessibleDescription: root.canvasMetadata
        focusRingRadius: root.radius
        onClicked: root.opened(root.canvasId, root.canvasTitle)
    }
}
