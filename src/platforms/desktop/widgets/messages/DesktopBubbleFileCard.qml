pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A file attached to a prompt: its kind's icon and its name on one line.
Rectangle {
    id: root

    required property string name
    required property string icon

    signal tapped

    objectName: "bubbleFile"
    width: 180
    height: 52
    radius: 10
    color: area.containsMouse ? Theme.colors.gray50 : Theme.colors.white
    border.color: Theme.colors.gray200
    border.width: 1

    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        AssetBuilder {
            width: 32
            height: 32
            path: root.icon
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: 180 - 20 - 32 - 8
            text: root.name
            font.family: "Pretendard"
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.Medium
            color: Theme.colors.gray850
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
