pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small outlined button of the tutorial cards: an optional icon and a
// label, 26 high; light grey while hovered.
Rectangle {
    id: root

    required property string text
    // What a screen reader says; the label unless set.
    property string accessibleName: root.text
    property string iconPath: ""

    signal clicked()

    implicitHeight: 26
    implicitWidth: row.implicitWidth + 20
    radius: 6
    border.width: 1
    border.color: Theme.colors.gray300
    color: hover.hovered ? Theme.colors.gray100 : Theme.colors.white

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

    Clickable {
        id: hover
        text: root.text
        accessibleName: root.accessibleName
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
