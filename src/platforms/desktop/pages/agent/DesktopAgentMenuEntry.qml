pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// An entry of the share dialog's menus: red for a removal, with a check at
// the choice in force.
AppMenuItem {
    id: root

    property bool danger: false
    property bool checkedMark: false

    height: 36
    contentItem: Row {
        spacing: 8
        Text {
            width: root.width - 48
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSizes.px14
            color: root.danger ? Theme.colors.red500 : Theme.colors.gray800
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.checkedMark
            width: 14
            height: 14
            path: "assets/app/svg/check_icon.svg"
        }
    }
}
