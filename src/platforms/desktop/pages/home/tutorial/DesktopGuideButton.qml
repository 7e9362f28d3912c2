pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small outlined button of the tutorial cards: an optional icon and a
// label, 26 high; light grey while hovered.
Rectangle {
    id: root

    required property string text
    property string iconPath: ""

    signal clicked()

    implicitHeight: 26
    implicitWidth: row.implicitWidth + 20
    radius: 6
    border.width: 1
    border.color: Theme.colors.gray300
    color: hover.containsMouse ? Theme.colors.gray100 : Theme.colors.white
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    Behavior on color {
        ColorAnimation {
            duration: 150
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconPath.length > 0
            width: 14
            height: 14
            path: root.iconPath
            color: Theme.colors.gray800
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: Theme.text12Medium
            color: Theme.colors.gray800
        }
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
