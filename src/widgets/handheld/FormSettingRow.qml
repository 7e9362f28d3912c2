pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A row of a handheld form that opens a setting: its icon or coloured dot,
// its label and the arrow.
Clickable {
    id: root
    property string label
    property string icon
    property color dotColor: Theme.colors.gray400
    property bool showsDot: false
    width: parent ? parent.width : 0
    height: 48 * Theme.hUnit
    text: root.label
    Rectangle {
        anchors.fill: parent
        radius: 10 * Theme.wUnit
        color: Theme.colors.gray50
        border.color: Theme.colors.gray200
    }
    Rectangle {
        id: dot
        x: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsDot
        width: 20 * Theme.wUnit
        height: 20 * Theme.wUnit
        radius: width / 2
        color: root.dotColor
    }
    AssetBuilder {
        x: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        visible: root.icon !== ""
        width: 20 * Theme.wUnit
        height: 20 * Theme.wUnit
        path: root.icon
        color: Theme.colors.gray800
    }
    AppText {
        objectName: "agentSettingLabel"
        x: 42 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: Theme.text14Medium
        color: Theme.colors.gray900
    }
    AssetBuilder {
        anchors.right: parent.right
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * Theme.wUnit
        height: 16 * Theme.wUnit
        path: AppAssets.arrowRightIcon.path
    }
}
