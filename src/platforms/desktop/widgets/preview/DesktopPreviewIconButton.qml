import QtQuick
import QtQuick.Controls
import Kestrum

// A square icon button of the preview dialog: light grey under the pointer,
// with its tooltip on hover.
Rectangle {
    id: root

    property string iconPath
    property string tooltip
    // What a screen reader calls it: its tooltip unless set.
    property string name: root.tooltip
    property color iconColor: Theme.colors.gray600

    signal tapped

    width: 32
    height: 32
    radius: 8
    color: area.hovered ? Theme.colors.gray100 : Theme.colors.transparent
    Behavior on color { ColorAnimation { duration: 150 } }

    AssetBuilder {
        anchors.centerIn: parent
        width: 18
        height: 18
        path: root.iconPath
        color: root.iconColor
    }
    Clickable {
        id: area
        anchors.fill: parent
        text: root.name
        focusRingRadius: root.radius
        onClicked: root.tapped()
    }
    ToolTip.visible: area.hovered && root.tooltip.length > 0
    ToolTip.text: root.tooltip
}
