import QtQuick
import QtQuick.Controls
import Kestrum

// A 28 round icon button of the trash selection bar; an inactive one is
// grey at 40 % and ignores taps. It may carry a tooltip.
Rectangle {
    id: root

    required property string iconPath
    property bool active: true
    // Shown after half a second of hovering; none when empty.
    property string tip
    // What a screen reader names it: the tip where it has one.
    property string label: root.tip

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
    ToolTip.visible: root.tip.length > 0 && hover.hovered
    ToolTip.delay: 500
    ToolTip.text: root.tip

    // The shared pressable; inactive, it keeps its place for Tab and its
    // tip, and reads as disabled.
    Clickable {
        id: hover
        anchors.fill: parent
        accessibleName: root.label
        readonly property bool readsDisabled: !root.active
        focusRingRadius: root.radius
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ForbiddenCursor
        onClicked: {
            if (root.active)
                root.tapped();
        }
    }
}
