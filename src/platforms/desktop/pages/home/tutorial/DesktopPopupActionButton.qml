pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A full-width button of the nothing-to-share popup, 36 high.
Rectangle {
    id: root

    required property string text
    required property color baseColor
    required property color hoverColor
    required property color textColor
    property color borderColor: Theme.colors.transparent

    signal clicked()

    height: 36
    radius: 8
    color: hover.hovered ? root.hoverColor : root.baseColor
    border.width: 1
    border.color: root.borderColor

    Behavior on color {
        ColorAnimation {
            duration: 150
        }
    }

    AppText {
        anchors.centerIn: parent
        text: root.text
        textStyle: Theme.text14Medium
        color: root.textColor
    }
    Clickable {
        id: hover
        text: root.text
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
