pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One icon action under an answer, with press feedback.
Rectangle {
    id: root

    required property string icon
    // The icon's own colours unless set.
    property color iconColor

    signal clicked

    implicitWidth: 28
    implicitHeight: 26
    radius: 6
    color: area.pressed ? "#F0F0F0" : (area.containsMouse ? "#FAFAFA" : "transparent")

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        path: root.icon
        color: root.iconColor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
