pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrum

// One item of the file list: a click selects (Ctrl or Cmd adds, Shift a
// range), a long press starts the selection, a double click opens a folder,
// and the row can be dragged onto a folder; a folder row takes drops itself.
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
    required property knowledgeStatusChip statusChip
    // The icon, owner, dates, size and status card as the screen draws them.
    required property desktopFileRowLook look
    // The look as the row's bindings read it: each read of `look` itself makes
    // a new script object, this one is made once per item shown.
    readonly property var drawn: root.look
    // Whether the owner has a picture, read from the look once for the
    // three parts that ask.
    readonly property bool hasOwnerAvatar: root.drawn.ownerAvatar !== ""

    readonly property bool isSelected: root.selectedIds.indexOf(root.itemId) >= 0
    readonly property bool isDragOver: drop.containsDrag
    // Neither hovered, chosen, a drop's target nor the keyboard's: the row is
    // white on the list's white, where square corners look the same as
    // round ones and are drawn as one plain fill.
    readonly property bool atRest: !root.isDragOver && !root.isSelected && !hover.hovered && !root.isFocused
    // The keyboard's row: read once per item, for the border and the corners.
    readonly property bool isFocused: root.focusedIndex === root.index
    // A row of the search results: the folder the item lies in, after its name.
    property bool showsLocation: false
    property string locationLabel
    property bool locationClickable: false

    signal locationTapped()
    // The keyboard opened this folder: the list gives it to the folder's
    // first row once it shows.
    signal keysOpenedFolder()

    height: 44
    radius: root.atRest ? 0 : 6
    color: root.isDragOver ? Theme.colors.blue50 : (root.isSelected ? Theme.colors.coolBlue50 : (hover.hovered ? Theme.colors.gray50 : Theme.colors.white))
    border.width: root.isDragOver || root.isFocused ? 2 : 0
    border.color: root.isDragOver ? Theme.colors.blue500 : Theme.colors.coolBlue200

    // The row for the keyboard and a screen reader: Return or Space opens
    // it (a folder shows its content), Shift+F10 or the Menu key opens its
    // menu. The pointer area above it selects, opens and drags.
    Clickable {
        objectName: "desktopKnowledgeFileRowKeys"
        anchors.fill: parent
        handlesPointer: false
        text: root.name
        accessibleRole: Accessible.ListItem
        selected: root.isSelected
        hasMenu: true
        onClicked: {
            const keys = root.isFolder && activeFocus;
            root.screenState.onFileDoubleClick(root.itemId);
            if (keys)
                root.keysOpenedFolder();
        }
        onMenuRequested: menuButton.openMenu()
        // The arrows take the keyboard, and its ring, from row to row.
        Keys.onUpPressed: root.keysToRow(root.index - 1)
        Keys.onDownPressed: root.keysToRow(root.index + 1)
    }
    function keysToRow(index: int) {
        const view = root.ListView.view;
        if (!view || index < 0 || index >= view.count)
            return;
        view.positionViewAtIndex(index, ListView.Contain);
        FocusTools.focusInto(view.itemAtIndex(index));
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: root.showsLocation ? 3 : 4
            Layout.fillHeight: true

            Row {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 8

                // The kind icon, a packaged picture: drawn as AssetBuilder draws
                // it, without its box and loader.
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: AppAssets.urlOf(root.drawn.iconPath)
                    fillMode: AppAssets.fillModeOf(AppAssets.Contain)
                    sourceSize.width: 20
                    sourceSize.height: 20
                }
                AppText {
                    id: nameText
                    objectName: "desktopKnowledgeFileRowName"
                    // What the name may take beside the icon and the badges.
                    readonly property real room: parent.width - 28 - (review.visible ? review.width + 8 : 0)
                                                 - (tagDots.width + 8) - (statusBadge.visible ? statusBadge.width + 8 : 0)
                                                 - (retryButton.visible ? 28 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    // A name that fits keeps its own width (undefined resets it), so
                    // a reused row lays its new name out once; a longer one is cut
                    // to the room.
                    width: nameText.implicitWidth > nameText.room ? nameText.room : undefined
                    text: root.name
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                DesktopRowPart {
                    id: review
                    anchors.verticalCenter: parent.verticalCenter
                    shown: root.drawn.needsReview
                    part: Qt.resolvedUrl("DesktopNeedsReviewBadge.qml")
                    properties: ({"screenState": root.screenState})
                }
                // The tag icon and its box, made only for an item with tags.
                Loader {
                    id: tagDots
                    anchors.verticalCenter: parent.verticalCenter
                    // The item's tags are looked up only for an item that has some.
                    readonly property var tags: root.drawn.hasTags ? root.item.tags : undefined
                    readonly property bool shown: tagDots.tags !== undefined && tagDots.tags.length > 0
                    // Empty, it has no width and takes no place in the row either way.
                    visible: tagDots.shown
                    onShownChanged: tagDots.follow()
                    onTagsChanged: {
                        if (tagDots.item)
                            tagDots.item.tags = tagDots.tags;
                    }
                    Component.onCompleted: tagDots.follow()
                    function follow() {
                        if (!tagDots.shown)
                            tagDots.source = "";
                        else if (!tagDots.item)
                            tagDots.setSource("qrc:/Kestrum/app/theme/TagColorWidget.qml", {"tags": tagDots.tags});
                    }
                }
                // The status badge, made only for an item with a status chip.
                DesktopRowPart {
                    id: statusBadge
                    anchors.verticalCenter: parent.verticalCenter
                    shown: root.statusChip.visible
                    part: Qt.resolvedUrl("DesktopStatusBadge.qml")
                    properties: ({"row": root})
                }
                DesktopRowPart {
                    id: retryButton
                    anchors.verticalCenter: parent.verticalCenter
                    shown: root.drawn.canRetry
                    part: Qt.resolvedUrl("DesktopStatusRetryButton.qml")
                    properties: ({"row": root})
                }
            }
        }
        // The folder of a search result, made only for rows that show it.
        DesktopRowPart {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            shown: root.showsLocation
            part: Qt.resolvedUrl("DesktopSearchResultLocation.qml")
            properties: ({"row": root})
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Layout.fillHeight: true

            // The owner's picture or initial, and the name after it: placed
            // by hand, without a positioner of their own.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                radius: 12
                // Only a picture needs the clip; the initial lies inside.
                clip: root.hasOwnerAvatar
                color: Theme.colors.gray200
                AppText {
                    objectName: "desktopKnowledgeFileRowInitial"
                    anchors.centerIn: parent
                    visible: !root.hasOwnerAvatar
                    text: root.drawn.ownerInitial
                    textStyle: Theme.text12Medium
                    color: Theme.colors.gray700
                }
                DesktopRowPart {
                    anchors.fill: parent
                    shown: root.hasOwnerAvatar
                    part: Qt.resolvedUrl("DesktopRowAvatar.qml")
                    properties: ({"row": root})
                }
            }
            AppText {
                objectName: "desktopKnowledgeFileRowOwner"
                anchors.verticalCenter: parent.verticalCenter
                x: 32
                width: parent.width - 32
                text: root.drawn.ownerName
                textStyle: Theme.text14Regular
                color: Theme.colors.gray700
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        // The date and the size lie in boxes of their own: a reused row's
        // new texts do not lay the whole row out again.
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            AppText {
                objectName: "desktopKnowledgeFileRowUpdated"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.drawn.updatedText
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Item {
            Layout.preferredWidth: 120
            Layout.fillHeight: true
            AppText {
                objectName: "desktopKnowledgeFileRowSize"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.drawn.sizeText
                textStyle: Theme.text14Regular
                color: Theme.colors.gray600
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        // The more button in the middle of its 48-wide cell.
        Rectangle {
            id: menuButton
            objectName: "desktopKnowledgeFileRowMenuButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            radius: 6
            color: menuArea.hovered ? Theme.colors.gray100 : Theme.colors.transparent
            // Drawn as AssetBuilder draws a tinted icon, without its box and loader.
            TintedPicture {
                anchors.centerIn: parent
                width: 16
                height: 16
                source: AppAssets.urlOf(AppAssets.moreHorizontalIcon.path)
                color: Theme.colors.gray600
                fillMode: AppAssets.fillModeOf(AppAssets.Contain)
            }
            function openMenu() {
                const corner = menuButton.mapToItem(null, 0, 0);
                root.screenState.requestItemMenu(root.itemId, Qt.rect(corner.x, corner.y, menuButton.width, menuButton.height),
                                                 true, Qt.size(root.Window.width, root.Window.height));
            }
            Clickable {
                id: menuArea
                objectName: "desktopKnowledgeFileRowMenuArea"
                anchors.fill: parent
                accessibleName: Tr.format(qsTrId("a11y_more_actions_for"), [root.name])
                accessibleRole: Accessible.ButtonMenu
                focusRingRadius: menuButton.radius
                onClicked: menuButton.openMenu()
                // A double click stays with the button.
                onDoubleClicked: {}
                // The arrows go from row to row as from the row itself; past
                // the first or the last row the keyboard stays.
                Keys.onUpPressed: root.keysToRow(root.index - 1)
                Keys.onDownPressed: root.keysToRow(root.index + 1)
            }
        }
    }

    // A secondary click: the item's menu, or the selection's when the row
    // belongs to a selection of several items.
    TapHandler {
        objectName: "desktopKnowledgeFileRowSecondary"
        acceptedButtons: Qt.RightButton
        onTapped: point => {
            const at = root.mapToItem(null, point.position.x, point.position.y);
            root.screenState.requestItemMenu(root.itemId, Qt.rect(at.x, at.y, 0, 0), false,
                                             Qt.size(root.Window.width, root.Window.height));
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
        // Under the cells: the badges take their own clicks.
        z: -1
        drag.target: chip
        drag.threshold: 8
        // A drag of a row moves the item; the list scrolls by the wheel.
        preventStealing: true
        onPressed: event => chip.pressPoint = Qt.point(event.x, event.y)
        onClicked: event => root.screenState.onFileTap(root.itemId, (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0,
                                                       (event.modifiers & Qt.ShiftModifier) !== 0)
        onDoubleClicked: root.screenState.onFileDoubleClick(root.itemId)
        // Held without moving: the selection starts with this row (a drag
        // moves the item instead). The release then is no click.
        onPressAndHold: root.screenState.onFileLongPress(root.itemId)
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
        // Read while a drag runs only: a reused row does not pass its
        // name on to a chip nobody sees.
        name: chip.dragging ? root.name : ""
        isFolder: root.isFolder
        count: chip.dragging && root.isSelected ? root.selectedIds.length : 1
        // Filled in when a drag starts (below): a row that is only scrolled
        // past never looks its item up.
        payload: ({})
        dragging: pointer.drag.active
    }

    Connections {
        target: pointer.drag
        function onActiveChanged() {
            if (!pointer.drag.active)
                return;
            chip.payload = root.screenState.dragPayload(root.itemId);
            chip.Drag.active = true;
        }
    }

    DropArea {
        id: drop
        anchors.fill: parent
        // Only a folder takes drops; a file's row leaves it out of the scene.
        enabled: root.isFolder
        visible: root.isFolder
        keys: ["knowledge_drag"]
        onDropped: event => {
            root.screenState.handleDragMove(event.source.payload, root.item.folderId);
            event.accept(Qt.MoveAction);
        }
    }
}
