pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// An entry of the canvas's more-menu: icon and label, 40 high.
AppMenuItem {
    id: root

    property string iconPath: ""
    property color textColor: Theme.colors.gray700

    implicitHeight: 40
    implicitWidth: 160
    contentItem: Row {
        spacing: 8
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.iconPath
            color: root.textColor
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: Theme.text14Medium
            color: root.textColor
        }
    }
    background: Rectangle {
        color: root.highlighted ? Theme.colors.gray100 : Theme.colors.white
        radius: 6
    }
}
