pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A 30-high button of the composer's control row: an icon, an optional
// label (one line, at most 100 wide) and chevron.
Rectangle {
    id: root

    property string icon
    property string label
    property bool chevron: false
    property bool plain: false
    property bool bordered: false

    signal tapped()

    height: 30
    width: content.implicitWidth + 16
    radius: 6
    color: root.plain ? Theme.colors.transparent : Theme.colors.white
    border.width: root.plain && !root.bordered ? 0 : 1
    border.color: Theme.colors.gray200

    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text { text: root.icon; font.pixelSize: Theme.fontSizes.px14; color: Theme.colors.gray600 }
        Text {
            visible: root.label.length > 0
            width: Math.min(implicitWidth, 100)
            text: root.label
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px13
            font.weight: Font.Medium
            color: Theme.colors.gray800
        }
        Text { visible: root.chevron; text: "▾"; font.pixelSize: Theme.fontSizes.px10; color: Theme.colors.gray500; anchors.verticalCenter: parent.verticalCenter }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
}
