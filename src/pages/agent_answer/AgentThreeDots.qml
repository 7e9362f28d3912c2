pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Three dots that pulse one after another while the agent works, all moved
// by one animation of the cycle's phase.
Row {
    id: root

    property real dotSize: 4
    property color dotColor: Theme.colors.gray400
    property int cycleMs: 1200
    // Where the cycle stands, 0 to 1.
    readonly property real phase: pulse.phase

    objectName: "agentThreeDots"
    spacing: 5

    ThreeDotPulse {
        id: pulse
    }
    NumberAnimation {
        target: pulse
        property: "phase"
        from: 0
        to: 1
        duration: root.cycleMs
        loops: Animation.Infinite
        running: root.visible
    }

    Repeater {
        model: 3
        Rectangle {
            id: dot
            required property int index
            objectName: "agentThreeDot_" + dot.index
            width: root.dotSize
            height: root.dotSize
            radius: root.dotSize / 2
            color: root.dotColor
            scale: pulse.scales[dot.index]
            opacity: pulse.opacities[dot.index]
        }
    }
}
