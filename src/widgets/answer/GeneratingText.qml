pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// "Generating" followed by zero to three dots, one more every 500 ms, after a
// pulsing dot; both rest while the text is hidden.
Row {
    id: root

    property bool running: true
    property int dots: 0

    spacing: 6

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: Theme.colors.indigo500

        SequentialAnimation on scale {
            running: root.running && root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 1.6; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.6; to: 1.0; duration: 1000; easing.type: Easing.InOutQuad }
        }
    }

    Text {
        objectName: "generatingText"
        text: qsTrId("label_generating") + ".".repeat(root.dots)
        font.family: "Pretendard"
        font.pixelSize: Theme.fontSizes.px13
        color: Theme.colors.coolGray500
    }

    Timer {
        interval: 500
        repeat: true
        running: root.running && root.visible
        onTriggered: root.dots = (root.dots + 1) % 4
    }
}
