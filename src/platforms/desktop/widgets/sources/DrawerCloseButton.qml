import QtQuick
import Kestrum

// The close button of a drawer: a close icon in a 24 by 24 box that turns
// light grey under the pointer.
Rectangle {
    id: root

    signal tapped

    width: 24
    height: 24
    radius: 6
    color: area.hovered ? Theme.colors.gray100 : Theme.colors.transparent

    Behavior on color {
        ColorAnimation {
            duration: 150
        }
    }

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        path: AppAssets.closeIcon.path
        color: Theme.colors.gray600
    }

    Clickable {
        id: area
        anchors.fill: parent
        text: qsTrId("button_close")
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
}
