import QtQuick
import Kestrum

// An agent's square tile: its picture (vector or raster, from the
// network) over the letter tile that shows while it loads and when there
// is none, green for an active agent and blue otherwise.
Rectangle {
    id: root

    property real size: 44 * Theme.wUnit
    property string avatar
    property string initial
    property bool isActive: false
    property var letterStyle: Theme.text18SemiBold

    objectName: "agentTile"
    width: root.size
    height: root.size
    clip: true
    color: root.isActive ? Theme.colors.green50 : Theme.colors.blue50

    AppText {
        objectName: "agentTileLetter"
        anchors.centerIn: parent
        text: root.initial
        textStyle: root.letterStyle
        color: root.isActive ? Theme.colors.green650 : Theme.colors.blue600
    }

    AssetBuilder {
        anchors.fill: parent
        visible: root.avatar !== ""
        path: root.avatar
        fit: AppAssets.Cover
    }
}
