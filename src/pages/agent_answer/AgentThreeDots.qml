pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Three dots that pulse one after another while the agent works.
Row {
    id: root

    property real dotSize: 4
    property color dotColor: Theme.colors.gray400
    property int cycleMs: 1200

    spacing: 5

    Repeater {
        model: 3
        Rectangle {
            id: dot
            required property int index
            width: root.dotSize
            height: root.dotSize
            radius: root.dotSize / 2
            color: root.dotColor
            opacity: 0.3
            SequentialAnimation {
                running: dot.visible
                loops: Animation.Infinite
                PauseAnimation { duration: dot.index * root.cycleMs / 6 }
                NumberAnimation { target: dot; property: "opacity"; from: 0.3; to: 1; duration: root.cycleMs / 3 }
                NumberAnimation { target: dot; property: "opacity"; from: 1; to: 0.3; duration: root.cycleMs / 3 }
                PauseAnimation { duration: root.cycleMs / 3 - dot.index * root.cycleMs / 6 }
            }
        }
    }
}
