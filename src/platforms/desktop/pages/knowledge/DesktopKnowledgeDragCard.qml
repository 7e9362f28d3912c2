pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The card a drag chip shows under the pointer while its drag runs: the
// icon and the name of the dragged item; for a drag of a selection a second,
// empty card behind it, a little down and to the right, and a round blue
// counter of the items at the top right.
Item {
    id: root

    required property DesktopKnowledgeDragChip chip
    readonly property bool several: root.chip.count > 1

    x: root.chip.pressPoint.x + 10
    y: root.chip.pressPoint.y + 10
    width: card.width + (root.several ? 4 : 0)
    height: card.height + (root.several ? 4 : 0)

    // The card behind: no text, no shadow.
    Rectangle {
        objectName: "desktopKnowledgeDragGhost"
        visible: root.several
        x: 4
        y: 4
        width: card.width
        height: card.height
        radius: card.radius
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }

    Rectangle {
        id: card
        objectName: "desktopKnowledgeDragCard"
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
            path: root.chip.isFolder ? AppAssets.folderIcon.path : AppAssets.fileIcon.path
            color: Theme.colors.gray700
        }
        AppText {
            id: label
            objectName: "desktopKnowledgeDragName"
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(160, label.implicitWidth)
            text: root.chip.name
            textStyle: Theme.text12Medium
            color: Theme.colors.gray800
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    ComposerCountBadge {
        objectName: "desktopKnowledgeDragCounter"
        visible: root.several
        count: root.chip.count
        x: card.width - width / 2
        y: -height / 2
    }
}
