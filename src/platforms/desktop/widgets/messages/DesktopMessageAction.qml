pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One icon action under an answer, with press feedback.
Rectangle {
    id: root

    required property string icon
    // The icon's own colours unless set.
    property color iconColor
    // What a screen reader calls it.
    property alias text: area.text
    // What it acts on, read after the name.
    property alias accessibleDescription: area.accessibleDescription

    signal clicked

    implicitWidth: 28
    implicitHeight: 26
    radius: 6
    color: area.pressed ? Theme.colors.gray150 : (area.hovered ? Theme.colors.gray50 : Theme.colors.transparent)

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        path: root.icon
        color: root.iconColor
    }

    Clickable {
        id: area
        anchors.fill: parent
        focusRingRadius: root.radius
        onClicked: root.clicked()
    }
}
