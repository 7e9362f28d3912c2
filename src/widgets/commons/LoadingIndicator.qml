pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The spinner: an arc turning without end, in `color` (blue when none is
// given), inside a box of `size` (points on the desktop, design units on a
// handheld).
Item {
    id: root

    property real size: 24
    property var color
    property real strokeWidth: Loaders.spinnerStroke
    property bool running: true

    readonly property size box: Loaders.spinnerBox(root.size, Theme.wUnit, Theme.hUnit)

    implicitWidth: root.box.width
    implicitHeight: root.box.height

    SpinnerArc {
        id: arc
        objectName: "spinnerArc"
        anchors.fill: parent
        color: Loaders.spinnerColorOr(root.color)
        strokeWidth: root.strokeWidth

        NumberAnimation on angle {
            from: 0
            to: 360
            duration: Loaders.spinnerTurnMs
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }
}
