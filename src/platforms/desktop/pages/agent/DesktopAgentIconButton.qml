pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A square icon button of the agent dialogs' headers (close), light grey
// under the pointer.
Rectangle {
    id: root

    property string icon: "assets/app/svg/close_icon.svg"
    property real iconSize: 18
    // What a screen reader calls it.
    property string accessibleName: qsTrId("button_close")

    signal tapped()

    width: 32
    height: 32
    radius: 6
    color: hover.hovered ? Theme.colors.gray100 : Theme.colors.transparent
    Behavior on color { ColorAnimation { duration: 100 } }

    AssetBuilder {
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        path: root.icon
        color: Theme.colors.gray500
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    Clickable {
        anchors.fill: parent
        accessibleName: root.accessibleName
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
}
