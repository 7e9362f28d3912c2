import QtQuick
import Kestrum

// A 28 round icon button of the trash selection bar; an inactive one is
// grey at 40 % and ignores taps.
Rectangle {
    id: root

    required property string iconPath
    property bool active: true

    signal tapped()

    width: 28
    height: 28
    radius: 14
    color: root.active && hover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
    opacity: root.active ? 1 : 0.4

    AssetBuilder {
        anchors.centerIn: parent
        width: 18
        height: 18
        path: root.iconPath
        color: root.active ? Theme.colors.gray700 : Theme.colors.gray400
    }
    HoverHandler {
        id: hover
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ForbiddenCursor
    }
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        enabled: root.active
        onTapped: root.tapped()
    }
}
