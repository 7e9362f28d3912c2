import QtQuick
import Kestrum

// A small blue count over a control; nothing for a count of 0.
Rectangle {
    id: root

    property int count: 0
    readonly property string text: ComposerMenus.badgeText(root.count)

    visible: root.count > 0
    width: Math.max(16 * Theme.wUnit, label.implicitWidth + 8 * Theme.wUnit)
    height: 16 * Theme.wUnit
    radius: height / 2
    color: Theme.colors.blue600
    border.width: 1
    border.color: Theme.colors.white
    AppText {
        id: label
        anchors.centerIn: parent
        text: root.text
        textStyle: Theme.text12SemiBold
        font.pixelSize: Theme.fontSizes.px10 * Theme.spUnit
        color: Theme.colors.white
    }
}
