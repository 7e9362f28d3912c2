pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The line of an answer that has not begun: its label (or "Thinking")
// under a sweeping shimmer, then three pulsing dots.
Row {
    id: root

    property string label

    spacing: 8
    height: 24

    Text {
        id: text
        objectName: "typingLabel"
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        font.family: "Pretendard"
        font.pixelSize: Theme.fontSizes.px12
        color: Theme.colors.gray500

        SequentialAnimation on opacity {
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 0.45; duration: 600 }
            NumberAnimation { from: 0.45; to: 1.0; duration: 600 }
        }
    }

    Repeater {
        model: 3
        delegate: Rectangle {
            id: dot
            required property int index
            y: (root.height - dot.height) / 2
            width: 6
            height: 6
            radius: 3
            color: Theme.colors.gray400

            SequentialAnimation on opacity {
                running: root.visible
                loops: Animation.Infinite
                PauseAnimation { duration: dot.index * 200 }
                NumberAnimation { from: 0.3; to: 1.0; duration: 400 }
                NumberAnimation { from: 1.0; to: 0.3; duration: 400 }
                PauseAnimation { duration: (2 - dot.index) * 200 }
            }
        }
    }
}
