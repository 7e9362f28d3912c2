pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kestrum

// One item of the file list: a click selects (Ctrl or Cmd adds, Shift a
// range), a double click opens a folder, and the row can be dragged onto a
// folder; a folder row takes drops itself.
Rectangle {
    id: root
    objectName: "desktopKnowledgeFileRow"

    required property DesktopKnowledgeScreenState screenState
    required property var selectedIds
    required property int focusedIndex
    required property int index
    required property string itemId
    required property string name
    required property bool isFolder
    required property var item

    readonly property bool isSelected: root.selectedIds.indexOf(root.itemId) >= 0
    readonly property bool isDragOver: drop.containsDrag

    height: 44
    radius: 6
    color: root.isDragOver ? Theme.colors.blue50 : (root.isSelected ? Theme.colors.coolBlue50 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white))
    border.width: root.isDragOver || root.focusedIndex === root.index ? 2 : 0
    border.color: root.isDragOver ? Theme.colors.blue500 : Theme.colors.coolBlue200

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 8

        Row {
            Layout.fillWidth: true
            Layout.preferredWidth: 4
            spacing: 8

            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                path: root.isFolder ? AppAssets.folderFilterIcon.path : AppAssets.fileTextIcon.path
                color: Theme.colors.gray700
            }
            AppText {
                objectName: "desktopKnowledgeFileRowName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28
                text: root.name
                textStyle: Theme.text14Medium
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AppText {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            text: root.item.owner.name
            textStyle: Theme.text14Regular
            color: Theme.colors.gray700
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }
        Item {
            Layout.preferredWidth: 120
        }
        Item {
            Layout.preferredWidth: 48
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.colors.gray100
    }

    HoverHandler {
        id: hover
    }

    MouseArea {
        id: pointer
        objectName: "desktopKnowledgeFileRowArea"
        anchors.fill: parent
        drag.target: chip
        drag.threshold: 8
        // A drag of a row moves the item; the list scrolls by the wheel.
        preventStealing: true
        onPressed: event => chip.pressPoint = Qt.point(event.x, event.y)
        onClicked: event => root.screenState.onFileTap(root.itemId, (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0,
                                                       (event.modifiers & Qt.ShiftModifier) !== 0)
        onDoubleClicked: root.screenState.onFileDoubleTap(root.itemId)
        // The drop is sent while the drag is still on: the pointer area ends
        // its own drag before it reports the release.
        onReleased: {
            if (chip.Drag.active)
                chip.Drag.drop();
            chip.Drag.active = false;
        }
        onCanceled: chip.Drag.active = false
    }

    DesktopKnowledgeDragChip {
        id: chip
        name: root.name
        isFolder: root.isFolder
        count: root.isSelected ? root.selectedIds.length : 1
        payload: root.screenState.dragPayload(root.itemId)
        dragging: pointer.drag.active
    }

    Connections {
        target: pointer.drag
        function onActiveChanged() {
            if (pointer.drag.active)
                chip.Drag.active = true;
        }
    }

    DropArea {
        id: drop
        anchors.fill: parent
        enabled: root.isFolder
        keys: ["knowledge_drag"]
        onDropped: event => {
            root.screenState.handleDragMove(event.source.payload, root.item.folderId);
            event.accept(Qt.MoveAction);
        }
    }
}
