pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A square icon button of the answer's cards, named for the screen reader.
Clickable {
    id: root

    required property string icon

    implicitWidth: 36 * Theme.wUnit
    implicitHeight: 36 * Theme.wUnit
    focusRingRadius: 8 * Theme.wUnit
    opacity: root.enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: 8 * Theme.wUnit
        color: root.pressed ? Theme.colors.gray100 : Theme.colors.transparent
    }
    AgentIcon {
        anchors.centerIn: parent
        width: 18 * Theme.wUnit
        height: 18 * Theme.wUnit
        path: root.icon
    }
}
