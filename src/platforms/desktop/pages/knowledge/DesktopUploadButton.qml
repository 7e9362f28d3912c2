pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// An outlined button of the upload prompt; lighter when disabled.
Rectangle {
    id: root

    required property string label

    signal pressed()

    implicitWidth: text.implicitWidth + 32
    implicitHeight: 36
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: root.enabled ? Theme.colors.gray300 : Theme.colors.gray200

    AppText {
        id: text
        anchors.centerIn: parent
        text: root.label
        textStyle: Theme.text14Medium
        color: root.enabled ? Theme.colors.gray800 : Theme.colors.gray400
    }
    TapHandler {
        onTapped: root.pressed()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
