import QtQuick
import Kestrum

// One row of the refine menus: an optional icon, the label, and a check
// mark or a submenu arrow at its end; grey while hovered, blue when it is
// the current choice.
Rectangle {
    id: root

    property string icon: ""
    property string label: ""
    property bool hasSubmenu: false
    property bool highlighted: false
    property bool selected: false
    signal tapped()

    implicitHeight: 38
    color: hover.hovered || root.highlighted ? Theme.colors.gray50 : Theme.colors.transparent

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            width: 16
            height: 16
            path: root.icon
            color: root.selected ? Theme.colors.blue600 : Theme.colors.gray600
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font.pixelSize: Theme.fontSizes.px13
            font.weight: root.selected ? Font.DemiBold : Font.Normal
            color: root.selected ? Theme.colors.blue600 : Theme.colors.gray700
        }
    }

    AssetBuilder {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasSubmenu || root.selected
        width: 12
        height: 12
        path: root.hasSubmenu ? "assets/app/svg/chevron_right_icon.svg" : "assets/app/svg/check_share_icon.svg"
        color: root.hasSubmenu ? Theme.colors.gray400 : Theme.colors.blue600
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: !root.hasSubmenu
        onTapped: root.tapped()
    }
}
