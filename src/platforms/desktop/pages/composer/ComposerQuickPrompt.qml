pragma ComponentBehavior: Bound
import QtQuick

// The referenced conversation above the prompt: a chat mark and its title,
// with a close mark when it can be closed.
Item {
    id: root

    property string text
    property bool closable: true
    property int topPadding: 0

    signal closeRequested()

    width: 180
    height: 44 + root.topPadding

    Rectangle {
        y: root.topPadding
        width: 180
        height: 44
        radius: 10
        color: "#f5f5f5"
        border.color: "#e9eaeb"
        Rectangle {
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 6
            color: "#a4a7ae"
            Text { anchors.centerIn: parent; text: "✎"; color: "white" }
        }
        Text {
            x: 46
            width: 180 - 46 - 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            elide: Text.ElideRight
            font.pixelSize: 13
        }
        Rectangle {
            visible: root.closable
            x: parent.width - 12
            y: -4
            width: 16
            height: 16
            radius: 8
            color: "#252b37"
            Text { anchors.centerIn: parent; text: "×"; color: "white"; font.pixelSize: 11 }
            MouseArea { anchors.fill: parent; onClicked: root.closeRequested() }
        }
    }
}
