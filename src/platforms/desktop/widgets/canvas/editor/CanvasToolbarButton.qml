import QtQuick
import Kestrum

// A plain button of the canvas editor's toolbar: an 18 px icon on a 28 px
// target, grey behind it while the pointer is over it.
Rectangle {
    id: root

    required property string icon
    property color iconColor: Theme.colors.gray700
    signal tapped()

    implicitWidth: 28
    implicitHeight: 28
    radius: 4
    color: hover.hovered ? Theme.colors.gray100 : Theme.colors.transparent

    AssetBuilder {
        anchors.centerIn: parent
        width: 18
        height: 18
        path: root.icon
        color: root.iconColor
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: root.tapped()
    }
}
