import QtQuick
import Kestrum

// The round 30 px face of a sharing entry: its picture, else a group icon,
// a building on light blue for the workspace, or the name's initial.
Rectangle {
    id: root

    property string avatar
    property bool hasAvatar: false
    property string initial
    property bool isGroup: false
    property bool isOrganization: false

    width: 30
    height: 30
    radius: 15
    clip: true
    color: root.isOrganization ? Theme.colors.blue100 : Theme.colors.gray200

    Text {
        anchors.centerIn: parent
        visible: !root.hasAvatar && !root.isGroup && !root.isOrganization
        text: root.initial
        font.pixelSize: Theme.fontSizes.px12
        font.weight: Font.Medium
        color: Theme.colors.gray700
    }
    AssetBuilder {
        anchors.centerIn: parent
        visible: !root.hasAvatar && (root.isGroup || root.isOrganization)
        width: 16
        height: 16
        path: root.isOrganization ? AppAssets.organizationFilterIcon.path : AppAssets.groupIcon.path
    }
    AssetBuilder {
        anchors.fill: parent
        visible: root.hasAvatar
        path: root.avatar
        fit: AppAssets.Cover
    }
}
