pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The card a drag chip shows under the pointer while its drag runs: the
// icon and the name, or the number of items dragged.
Rectangle {
    id: card

    required property DesktopKnowledgeDragChip chip

    x: card.chip.pressPoint.x + 10
    y: card.chip.pressPoint.y + 10
    width: Math.min(160, label.implicitWidth) + 40
    height: 30
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    AssetBuilder {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        path: card.chip.isFolder ? AppAssets.folderIcon.path : AppAssets.fileIcon.path
        color: Theme.colors.gray700
    }
    AppText {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(160, label.implicitWidth)
        text: card.chip.count > 1 ? card.chip.count.toString() : card.chip.name
        textStyle: Theme.text12Medium
        color: Theme.colors.gray800
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
