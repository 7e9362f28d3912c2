pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One folder of the tree: the chevron opens or closes it, a tap selects it,
// it can be dragged onto another folder and takes drops. A drag that stays
// over a closed folder for 1.2 s opens it. The selected folder shows a
// button that opens its menu.
Rectangle {
    id: root
    objectName: "desktopFolderTreeItem"

    required property DesktopFolderPanelState panelState
    required property string folderId
    required property string name
    required property int depth
    required property bool isExpanded
    required property bool isLoadingChildren
    required property bool isSelected
    required property bool isShared

    signal tapped(string folderId)
    signal dropped(var payload, string folderId)
    // The menu button: its rectangle in the window and the window's size.
    signal menuRequested(string folderId, rect anchor, size window)

    readonly property bool isDragOver: drop.containsDrag

    height: 30
    radius: 6
    color: root.isDragOver ? Theme.colors.blue50 : (root.isSelected || hover.hovered ? Theme.colors.gray200 : Theme.colors.transparent)
    border.width: 2
    border.color: root.isDragOver ? Theme.colors.blue500 : Theme.colors.transparent

    Row {
        anchors.left: parent.left
        anchors.leftMargin: root.depth * 20 + 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Item {
            objectName: "desktopFolderTreeChevron"
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter

            AssetBuilder {
                anchors.fill: parent
                path: AppAssets.chevronRightIcon.path
                color: Theme.colors.gray600
                rotation: root.isExpanded ? 90 : 0

                Behavior on rotation {
                    NumberAnimation {
                        duration: 200
                    }
                }
            }
            Clickable {
                objectName: "desktopFolderTreeChevronArea"
                anchors.fill: parent
                accessibleName: root.isExpanded ? Tr.format(qsTrId("a11y_collapse_folder"), [root.name])
                                                : Tr.format(qsTrId("a11y_expand_folder"), [root.name])
                onClicked: root.panelState.toggleFolderExpand(root.folderId)
            }
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            path: root.isShared ? AppAssets.shareFolderIcon.path : AppAssets.folderIcon.path
            color: Theme.colors.gray700
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 24
            text: root.name
            textStyle: Theme.text14Regular
            color: Theme.colors.gray800
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        LoadingIndicator {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.isLoadingChildren
            size: 12
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    // The row for the keyboard and a screen reader; the pointer area above
    // it selects and drags.
    Clickable {
        objectName: "desktopFolderTreeRowKeys"
        anchors.fill: parent
        anchors.leftMargin: root.depth * 20 + 26
        handlesPointer: false
        text: root.name
        accessibleRole: Accessible.TreeItem
        selected: root.isSelected
        focusRingRadius: root.radius
        hasMenu: true
        onClicked: root.tapped(root.folderId)
        onMenuRequested: menuButton.openMenu()
    }

    MouseArea {
        id: pointer
        objectName: "desktopFolderTreeRowArea"
        anchors.fill: parent
        anchors.leftMargin: root.depth * 20 + 26
        drag.target: chip
        drag.threshold: 8
        // A drag of a row moves the item; the list scrolls by the wheel.
        preventStealing: true
        onPressed: event => chip.pressPoint = pointer.mapToItem(root, event.x, event.y)
        onClicked: root.tapped(root.folderId)
        // The drop is sent while the drag is still on: the pointer area ends
        // its own drag before it reports the release.
        onReleased: {
            if (chip.Drag.active)
                chip.Drag.drop();
            chip.Drag.active = false;
        }
        onCanceled: chip.Drag.active = false
    }

    // Its own pointer area: the row underneath neither selects nor drags.
    Clickable {
        id: menuButton
        objectName: "desktopFolderTreeMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: root.isSelected && !root.isLoadingChildren
        width: 22
        height: 22
        accessibleName: Tr.format(qsTrId("a11y_more_actions_for"), [root.name])
        accessibleRole: Accessible.ButtonMenu
        focusRingRadius: 4
        onClicked: menuButton.openMenu()

        function openMenu() {
            const corner = menuButton.mapToItem(null, 0, 0);
            root.menuRequested(root.folderId, Qt.rect(corner.x, corner.y, menuButton.width, menuButton.height),
                               Qt.size(root.Window.width, root.Window.height));
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: menuButton.hovered || menuButton.activeFocus ? Theme.colors.gray300 : Theme.colors.transparent
        }
        AssetBuilder {
            anchors.centerIn: parent
            width: 14
            height: 14
            path: AppAssets.moreHorizontalIcon.path
            color: Theme.colors.gray600
        }
    }

    DesktopKnowledgeDragChip {
        id: chip
        name: root.name
        payload: root.panelState.dragPayload(root.folderId)
        dragging: pointer.drag.active
    }

    Connections {
        target: pointer.drag
        function onActiveChanged() {
            if (pointer.drag.active)
                chip.Drag.active = true;
        }
    }

    Timer {
        id: springLoad
        interval: 1200
        onTriggered: {
            if (!root.isExpanded)
                root.panelState.toggleFolderExpand(root.folderId);
        }
    }

    DropArea {
        id: drop
        anchors.fill: parent
        keys: ["knowledge_drag"]
        onEntered: {
            if (!root.isExpanded)
                springLoad.restart();
        }
        onExited: springLoad.stop()
        onDropped: event => {
            springLoad.stop();
            root.dropped(event.source.payload, root.folderId);
            event.accept(Qt.MoveAction);
        }
    }
}
