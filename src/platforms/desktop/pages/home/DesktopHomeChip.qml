pragma ComponentBehavior: Bound
import QtQuick

// A small outlined label that reacts to the pointer: the quick prompts and
// the open button of a recommendation card.
Rectangle {
    id: root

    property string label

    signal tapped()

    implicitWidth: text.implicitWidth + 20
    implicitHeight: text.implicitHeight + 8
    radius: 6
    border.color: "#e9eaeb"
    color: hover.hovered ? "#f5f5f5" : "white"
    Behavior on color { ColorAnimation { duration: 150 } }

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        font.pixelSize: 12
        color: "#414651"
    }
    MouseArea {
        id: hover
        readonly property bool hovered: hover.containsMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
