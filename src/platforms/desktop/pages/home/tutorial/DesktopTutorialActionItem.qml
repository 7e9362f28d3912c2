pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A next step of the completion card: its title and a button; only the
// button reacts to clicks.
Rectangle {
    id: root

    required property string title
    required property string buttonLabel

    signal clicked()

    implicitHeight: 58
    radius: 14
    border.width: 1
    border.color: Theme.colors.gray200
    color: Theme.colors.white

    AppText {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textStyle: Theme.text14SemiBold
        color: Theme.colors.gray900
    }
    DesktopGuideButton {
        objectName: "actionButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.buttonLabel
        onClicked: root.clicked()
    }
}
