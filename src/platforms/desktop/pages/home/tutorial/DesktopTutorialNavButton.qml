pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The previous or next button of a slide show: 32 by 32 with a chevron.
// Disabled it shows a light grey chevron, the basic cursor and no hover.
Rectangle {
    id: root

    required property string iconPath
    // What a screen reader reads for it.
    required property string name
    property bool enabledButton: true

    signal clicked()

    width: 32
    height: 32
    radius: 6
    border.width: 1
    border.color: Theme.colors.gray300
    color: root.enabledButton && hover.hovered ? Theme.colors.gray100 : Theme.colors.white

    Behavior on color {
        ColorAnimation {
            duration: 150
        }
    }

    AssetBuilder {
        anchors.centerIn: parent
        width: 20
        height: 20
        path: root.iconPath
        color: root.enabledButton ? Theme.colors.gray900 : Theme.colors.gray300
    }

    // The shared pressable: Tab reaches it, Return and Space press it;
    // disabled, it reads so and Tab passes it by.
    Clickable {
        id: hover
        anchors.fill: parent
        text: root.name
        enabled: root.enabledButton
        focusRingRadius: root.radius
        onClicked: root.clicked()
    }
}
