pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small rounded label of the duplicate analysis: a group's status (green,
// or grey for a dismissed group) or a file's mark.
Rectangle {
    id: root

    property string text
    property bool green: true
    property color fill: root.green ? Theme.colors.green50 : Theme.colors.gray50
    property color edge: root.green ? Theme.colors.green300 : Theme.colors.gray200
    property color ink: root.green ? Theme.colors.green800 : Theme.colors.gray500

    implicitWidth: label.implicitWidth + 16 * Theme.wUnit
    width: implicitWidth
    height: 20 * Theme.hUnit
    radius: height / 2
    color: root.fill
    border.width: 1
    border.color: root.edge

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        font.weight: Font.Medium
    }
}
