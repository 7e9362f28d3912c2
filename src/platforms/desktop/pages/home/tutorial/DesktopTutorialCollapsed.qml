pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The one-line bar once the completion card was closed.
Rectangle {
    id: root

    signal replay()

    objectName: "desktopTutorialCollapsed"
    implicitHeight: 56
    radius: 16
    color: Theme.colors.gray100

    AppText {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: "Getting Started Guide"
        textStyle: Theme.text16SemiBold
        color: Theme.colors.gray900
    }
    DesktopReplayControl {
        objectName: "collapsedReplay"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        tint: Theme.colors.gray500
        onClicked: root.replay()
    }
}
