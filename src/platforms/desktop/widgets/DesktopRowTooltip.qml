import QtQuick
import QtQuick.Controls
import Kestrum

// The whole title of a row of a desktop list (conversations, canvases),
// once the pointer has rested on the row for 1.5 s: white 12 px text on a
// dark bubble above the row, or below it where above would leave the list.
// A press on the row puts it away until the pointer leaves the row and
// comes back.
ToolTip {
    id: root
    objectName: "desktopRowTooltip"

    // The row's pointer: over it, and pressed.
    required property bool hovered
    required property bool pressed
    // Above would leave the list: shown under the row instead.
    property bool below: false
    // The row the tip stands over (its parent).
    readonly property Item row: root.parent

    property bool putAway: false
    onPressedChanged: if (root.pressed) root.putAway = true
    onHoveredChanged: if (!root.hovered) root.putAway = false

    visible: root.hovered && !root.putAway
    delay: 1500
    x: 8
    y: root.below ? root.row.height + 5 : -root.implicitHeight - 5
    padding: 8
    contentItem: AppText {
        objectName: "desktopRowTooltipText"
        text: root.text
        textStyle: Theme.text12Regular
        color: Theme.colors.white
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        objectName: "desktopRowTooltipBubble"
        radius: 6
        color: Theme.colors.gray900
    }
}
