import QtQuick
import Kestrum

// The round button that jumps to the end of the messages; it fades and
// scales in and out (200 ms) and reacts only while shown.
Rectangle {
    id: root
    objectName: "scrollToBottomButton"

    property bool shown: false
    signal tapped()

    width: 28
    height: 28
    radius: 14
    color: Theme.colors.blackAlpha16
    border.color: Theme.colors.whiteAlpha12
    opacity: root.shown ? 1 : 0
    scale: root.shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    AssetBuilder {
        anchors.centerIn: parent
        width: 18
        height: 18
        color: Theme.colors.white
        path: "assets/app/svg/arrow_down_sort_icon.svg"
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.shown
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
