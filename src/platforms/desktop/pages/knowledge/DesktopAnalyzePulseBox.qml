pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A grey placeholder box that pulses while a scan runs.
Rectangle {
    id: root

    property bool running: true

    radius: 8
    color: Theme.colors.gray100

    SequentialAnimation on opacity {
        running: root.running && root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0.5; to: 1; duration: 900 }
        NumberAnimation { from: 1; to: 0.5; duration: 900 }
    }
}
