pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// What a dragged drive item shows under the pointer: its icon and name on a
// small card, or the number of items for a drag of a selection. The drag's
// hot spot is where the pointer went down; while the drag runs the chip
// lies over the whole window.
Item {
    id: root

    required property string name
    required property var payload
    required property bool dragging
    property int count: 1
    property bool isFolder: true
    property point pressPoint: Qt.point(0, 0)

    width: 1
    height: 1
    visible: root.dragging
    Drag.keys: ["knowledge_drag"]
    Drag.dragType: Drag.Internal
    Drag.hotSpot: root.pressPoint

    states: State {
        when: root.dragging
        ParentChange {
            target: root
            parent: root.Window.contentItem
        }
    }

    Rectangle {
        x: root.pressPoint.x + 10
        y: root.pressPoint.y + 10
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
            path: root.isFolder ? AppAssets.folderIcon.path : AppAssets.fileIcon.path
            color: Theme.colors.gray700
        }
        AppText {
            id: label
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(160, label.implicitWidth)
            // Laid out only while dragged: a chip of a row scrolled past stays empty.
            text: !root.dragging ? "" : root.count > 1 ? root.count.toString() : root.name
            textStyle: Theme.text12Medium
            color: Theme.colors.gray800
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
