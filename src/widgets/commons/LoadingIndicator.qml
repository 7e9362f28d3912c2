pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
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

    Shape {
        id: arc
        objectName: "spinnerArc"
        anchors.fill: parent

        ShapePath {
            strokeColor: Loaders.spinnerColorOr(root.color)
            strokeWidth: root.strokeWidth
            fillColor: Theme.colors.transparent
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: (arc.width - root.strokeWidth) / 2
                radiusY: (arc.height - root.strokeWidth) / 2
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: Loaders.spinnerTurnMs
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }
}
