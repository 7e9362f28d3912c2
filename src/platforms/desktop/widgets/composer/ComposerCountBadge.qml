pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A blue count: nothing for 0, a circle up to 9, a pill from 10, "99+" from 100.
Rectangle {
    id: root

    property int count: 0
    readonly property alias text: label.text

    visible: root.count > 0
    implicitHeight: 18
    implicitWidth: Math.max(18, label.implicitWidth + (root.count >= 10 ? 10 : 0))
    radius: 9
    color: Theme.colors.blue500

    Text {
        id: label
        anchors.centerIn: parent
        text: ComposerMenus.badgeText(root.count)
        color: Theme.colors.white
        font.pixelSize: Theme.fontSizes.px11
        font.bold: true
    }
}
