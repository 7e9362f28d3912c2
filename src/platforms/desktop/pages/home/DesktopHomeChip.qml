pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small outlined label that reacts to the pointer: the quick prompts and
// the open button of a recommendation card.
Rectangle {
    id: root

    property string label

    signal tapped()

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8
    radius: 6
    border.color: Theme.colors.gray200
    color: hover.hovered ? Theme.colors.gray100 : Theme.colors.white
    Behavior on color { ColorAnimation { duration: 150 } }

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        font.pixelSize: Theme.fontSizes.px12
        color: Theme.colors.gray700
    }
    Clickable {
        id: hover
        text: root.label
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
