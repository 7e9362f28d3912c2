import QtQuick
import Kestrum

// A plain button of the canvas editor's toolbar: an 18 px icon on a 28 px
// target, grey behind it while the pointer is over it. `label` names it for
// a screen reader.
Clickable {
    id: root

    required property string icon
    required property string label
    property color iconColor: Theme.colors.gray700
    signal tapped()

    implicitWidth: 28
    implicitHeight: 28
    accessibleName: root.label
    focusRingRadius: 4
    onClicked: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.hovered ? Theme.colors.gray100 : Theme.colors.transparent
    }

    AssetBuilder {
        anchors.centerIn: parent
        width: 18
        height: 18
        path: root.icon
        color: root.iconColor
    }
}
