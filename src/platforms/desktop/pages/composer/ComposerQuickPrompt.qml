pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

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
        color: Theme.colors.gray100
        border.color: Theme.colors.gray200
        Rectangle {
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 6
            color: Theme.colors.gray400
            Text { anchors.centerIn: parent; text: "✎"; color: Theme.colors.white }
        }
        Text {
            x: 46
            width: 180 - 46 - 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px13
        }
        Rectangle {
            visible: root.closable
            x: parent.width - 12
            y: -4
            width: 16
            height: 16
            radius: 8
            color: Theme.colors.gray800
            Text { anchors.centerIn: parent; text: "×"; color: Theme.colors.white; font.pixelSize: Theme.fontSizes.px11 }
            MouseArea { anchors.fill: parent; onClicked: root.closeRequested() }
        }
    }
}
