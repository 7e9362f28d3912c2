pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The orange dot on a menu icon's corner while duplicate groups wait for
// review (the menu's button says how many).
Rectangle {
    objectName: "analyzeMenuBadgeDot"
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.rightMargin: -1 * Theme.wUnit
    anchors.topMargin: -1 * Theme.hUnit
    visible: OpenClustersCountNotifier.badgeText !== ""
    width: 6 * Theme.wUnit
    height: width
    radius: width / 2
    color: Theme.colors.amber600
    border.width: 1.5 * Theme.wUnit
    border.color: Theme.colors.white
    Accessible.ignored: true
}
