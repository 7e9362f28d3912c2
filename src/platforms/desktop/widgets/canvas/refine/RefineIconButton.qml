import QtQuick
import Kestrum

// A small square icon button of the refine views (submit, close).
Rectangle {
    id: root

    required property string icon
    property int size: 28
    signal tapped()

    implicitWidth: root.size
    implicitHeight: root.size
    radius: 4
    color: hover.hovered ? Theme.colors.gray200 : Theme.colors.transparent

    AssetBuilder {
        anchors.centerIn: parent
        width: 14
        height: 14
        path: root.icon
        color: Theme.colors.gray600
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
