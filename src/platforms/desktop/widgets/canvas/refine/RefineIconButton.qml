import QtQuick
import Kestrum

// A small square icon button of the refine views (submit, close), named
// by `text` for a screen reader.
Clickable {
    id: root

    required property string icon
    property int size: 28
    signal tapped()

    implicitWidth: root.size
    implicitHeight: root.size
    focusRingRadius: 4
    onClicked: root.tapped()

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.hovered ? Theme.colors.gray200 : Theme.colors.transparent
    }
    AssetBuilder {
        anchors.centerIn: parent
        width: 14
        height: 14
        path: root.icon
        color: Theme.colors.gray600
    }
}
