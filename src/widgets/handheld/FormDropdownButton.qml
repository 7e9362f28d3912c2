pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A button of a handheld form that opens a list of choices: the choice
// shown, and the arrow unless `showsArrow` is off (then the text centres).
Clickable {
    id: root
    property string label
    property bool showsArrow: true
    width: parent ? parent.width : 0
    height: 44 * Theme.hUnit
    text: root.label
    Rectangle {
        anchors.fill: parent
        radius: 10 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200
    }
    AppText {
        x: 12 * Theme.wUnit
        width: parent.width - 48 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: root.showsArrow ? Text.AlignLeft : Text.AlignHCenter
        text: root.label
        textStyle: Theme.text14Medium
        color: Theme.colors.gray800
        elide: Text.ElideRight
    }
    AssetBuilder {
        visible: root.showsArrow
        anchors.right: parent.right
        anchors.rightMargin: 12 * Theme.wUnit
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * Theme.wUnit
        height: 16 * Theme.wUnit
        path: AppAssets.arrowDownIcon.path
    }
}
