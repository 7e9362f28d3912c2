import QtQuick
import Kestrum

// One row of the refine menus: an optional icon, the label, and a check
// mark or a submenu arrow at its end; grey while hovered or on the
// keyboard, blue when it is the current choice. A menu item to a screen
// reader: Return and Space press it, and on a row with a submenu Right
// does too (`tapped` then opens the submenu).
Clickable {
    id: root

    property string icon: ""
    property string label: ""
    property bool hasSubmenu: false
    property bool highlighted: false
    signal tapped()

    implicitHeight: 38
    text: root.label
    accessibleRole: Accessible.MenuItem
    onClicked: root.tapped()
    Keys.onRightPressed: event => {
        event.accepted = root.hasSubmenu;
        if (root.hasSubmenu)
            root.tapped();
    }

    Rectangle {
        anchors.fill: parent
        color: root.hovered || root.highlighted || (root.activeFocus && FocusTools.keyboardInUse)
            ? Theme.colors.gray50 : Theme.colors.transparent
    }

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
}
