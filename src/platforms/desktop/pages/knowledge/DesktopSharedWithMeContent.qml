pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The drive's shared-with-me section: the files and folders others shared
// with the person, searched, sorted, paged as the list scrolls, selected
// one by one or by range, and acted on within the person's role.
FocusScope {
    id: root
    objectName: "desktopSharedWithMeContent"

    // A shared folder double-clicked: the drive opens it.
    signal openFolderRequested(string folderId, string name)

    readonly property DesktopSharedWithMeState screenState: screenState
    // The drive's item actions: their dialogs rename, move, tag and make
    // subfolders of shared items too.
    property DriveItemActions itemActions: null

    focus: true

    // Comes in over 300 ms: fades in and slides in from the right.
    property real entryFade: 0
    property real entrySlide: 0
    opacity: root.entryFade
    transform: Translate { x: root.width * 0.02 * (1 - root.entrySlide) }
    ParallelAnimation {
        running: true
        NumberAnimation { target: root; property: "entryFade"; to: 1; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root; property: "entrySlide"; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }

    DesktopSharedWithMeState {
        id: screenState
        objectName: "sharedWithMeState"
        itemActions: root.itemActions
        onOpenFolderRequested: (folderId, name) => root.openFolderRequested(folderId, name)
    }

    // Once its controls show: the keyboard goes to the first of them (its
    // shortcuts still reach the section from there).
    Timer {
        interval: 0
        running: true
        onTriggered: FocusTools.enter(root)
    }
    Keys.onPressed: event => {
        screenState.setShiftPressed(event.modifiers & Qt.ShiftModifier);
        event.accepted = false;
    }
    Keys.onReleased: event => {
        screenState.setShiftPressed(event.modifiers & Qt.ShiftModifier);
        event.accepted = false;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    // A click on the empty list area ends the selection.
    TapHandler {
        objectName: "sharedWithMeEmptyAreaTap"
        onTapped: screenState.endSelection()
    }

    Column {
        id: top
        x: 40
        width: root.width - 80
        topPadding: 24

        Item {
            width: parent.width
            height: 52
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Text {
                    objectName: "sharedWithMeTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Shared with me"
                    font.pixelSize: Theme.fontSizes.px24
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 320
                    height: 36
                    radius: 8
                    border.color: Theme.colors.gray300
                    AssetBuilder {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.searchIcon.path
                    }
                    TextField {
                        objectName: "sharedWithMeSearchField"
                        x: 36
                        width: parent.width - 44
                        anchors.verticalCenter: parent.verticalCenter
                        placeholderText: "Search"
                        font.pixelSize: Theme.fontSizes.px14
                        background: null
                        onTextEdited: screenState.setSearchText(text)
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: 56
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds }
            Row {
                objectName: "sharedWithMeFilterBar"
                visible: !screenState.isSelectionMode
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -8
                spacing: 12
                DesktopFilterDropdown {
                    objectName: "sharedWithMeTypeFilter"
                    label: screenState.typeLabel
                    active: screenState.typeActive
                    options: screenState.typeOptions
                    listWidth: 180
                    onChosen: value => screenState.chooseType(value)
                    onCleared: screenState.chooseType("")
                }
                DesktopFilterDropdown {
                    objectName: "sharedWithMeTagsFilter"
                    label: screenState.tagsLabel
                    active: screenState.tagsActive
                    options: screenState.tagOptions
                    multiple: true
                    loading: screenState.tagsLoading
                    empty: screenState.tagsEmpty
                    listWidth: 280
                    onChosen: value => screenState.toggleTag(value)
                    onCleared: screenState.clearTags()
                }
                DesktopFilterDropdown {
                    objectName: "sharedWithMeUpdatedFilter"
                    label: screenState.updatedLabel
                    active: screenState.updatedActive
                    options: screenState.updatedOptions
                    listWidth: 140
                    onChosen: value => screenState.chooseUpdated(value)
                    onCleared: screenState.chooseUpdated("")
                }
            }
            Rectangle {
                objectName: "sharedWithMeSelectionBar"
                visible: screenState.isSelectionMode
                anchors.verticalCenter: parent.verticalCenter
                width: selectionRow.width + 16
                height: 40
                radius: 8
                border.color: Theme.colors.gray200
                Row {
                    id: selectionRow
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionClose"
                        label: qsTrId("button_close")
                        iconPath: AppAssets.closeIcon.path
                        onTapped: screenState.endSelection()
                    }
                    Text {
                        objectName: "sharedWithMeSelectionCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: screenState.selectionLabel
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.Medium
                        color: Theme.colors.gray800
                    }
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionMove"
                        tip: screenState.moveTip
                        iconPath: AppAssets.moveFileIcon.path
                        active: false
                    }
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionShare"
                        tip: screenState.shareTip
                        iconPath: AppAssets.shareIcon.path
                        active: screenState.canShareSelection
                        onTapped: screenState.shareSelected()
                    }
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionTags"
                        tip: screenState.tagsTip
                        iconPath: AppAssets.tagTitleIcon.path
                        active: screenState.canTagSelection
                        onTapped: screenState.tagSelected()
                    }
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionDownload"
                        tip: screenState.downloadTip
                        iconPath: AppAssets.downloadIcon.path
                        onTapped: screenState.downloadSelected()
                    }
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionSubfolder"
                        tip: screenState.subfolderTip
                        iconPath: AppAssets.addFolderIcon.path
                        active: screenState.canCreateSubfolder
                        onTapped: screenState.createSubfolder()
                    }
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionRename"
                        tip: screenState.renameTip
                        iconPath: AppAssets.renameIcon.path
                        active: screenState.canRenameSelection
                        onTapped: screenState.renameSelected()
                    }
                    DesktopTrashIconButton {
                        objectName: "sharedWithMeSelectionDelete"
                        tip: screenState.deleteTip
                        iconPath: AppAssets.trashIcon.path
                        active: screenState.canRemoveSelection
                        onTapped: screenState.removeSelected()
                    }
                }
            }
        }

        // The table header.
        Item {
            width: parent.width
            height: 40
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds }
            Row {
                anchors.fill: parent
                Item {
                    width: (parent.width - 168) * 4 / 7
                    height: parent.height
                    Row {
                        objectName: "sharedWithMeSortName"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            text: "Name"
                            font.pixelSize: Theme.fontSizes.px12
                            font.weight: Font.Medium
                            color: Theme.colors.gray500
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            path: screenState.nameArrowUp ? AppAssets.arrowUpSortIcon.path : AppAssets.arrowDownSortIcon.path
                        }
                        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: screenState.sortBy("name") }
                    }
                }
                Text {
                    width: (parent.width - 168) * 2 / 7
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Owner"
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray500
                }
                Item {
                    width: (parent.width - 168) / 7
                    height: parent.height
                    Row {
                        objectName: "sharedWithMeSortUpdated"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            text: "Updated"
                            font.pixelSize: Theme.fontSizes.px12
                            font.weight: Font.Medium
                            color: Theme.colors.gray500
                        }
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            path: screenState.updatedArrowUp ? AppAssets.arrowUpSortIcon.path : AppAssets.arrowDownSortIcon.path
                        }
                        TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: screenState.sortBy("updated") }
                    }
                }
                Text {
                    width: 120
                    anchors.verticalCenter: parent.verticalCenter
                    text: "File Size"
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray500
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
        }
    }

    Item {
        id: listArea
        x: 40
        y: top.y + top.height
        width: root.width - 80
        height: root.height - y
    }

    ListView {
        id: list
        objectName: "sharedWithMeList"
        x: listArea.x
        y: listArea.y
        width: listArea.width
        height: Math.min(list.contentHeight, listArea.height)
        clip: true
        model: screenState.rows
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: screenState.listScrolled(list.contentY + list.height, list.contentHeight)
        delegate: DesktopSharedWithMeRow {
            id: row
            width: list.width
            onTapped: modifiers => screenState.tapRow(row.itemId, modifiers)
            onDoubleTapped: screenState.doubleTapRow(row.itemId)
            onLongPressed: screenState.longPressRow(row.itemId)
            onMenuRequested: button => {
                screenState.menuButtonPressed(row.itemId);
                const corner = button.mapToItem(null, 0, 0);
                menu.openAt(screenState.menuPosition(corner.x, corner.y, button.width, button.height, root.Window.width,
                                                     root.Window.height),
                            row.itemId, screenState.menuFor(row.itemId));
            }
        }
    }

    // A further page on its way, under the rows.
    LoadingIndicator {
        objectName: "sharedWithMeLoadingMore"
        anchors.horizontalCenter: list.horizontalCenter
        y: Math.min(list.y + list.height + 12, root.height - 36)
        visible: screenState.isLoadingMore
    }

    LoadingIndicator {
        objectName: "sharedWithMeSpinner"
        anchors.centerIn: listArea
        visible: screenState.showsSpinner
    }

    Rectangle {
        objectName: "sharedWithMeOverlay"
        anchors.fill: parent
        visible: screenState.showsOverlay
        color: Theme.colors.whiteAlpha60
        LoadingIndicator { anchors.centerIn: parent }
    }

    Column {
        objectName: "sharedWithMeEmptyState"
        anchors.centerIn: listArea
        visible: screenState.showsEmpty
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60
            height: 60
            radius: 30
            color: Theme.colors.gray100
            AssetBuilder {
                anchors.centerIn: parent
                width: 28
                height: 28
                path: AppAssets.shareIcon.path
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No shared items"
            font.pixelSize: Theme.fontSizes.px16
            font.weight: Font.DemiBold
            color: Theme.colors.gray900
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Items shared with you will appear here"
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }
    }

    DesktopSharedWithMeMenu {
        id: menu
        removeLabel: screenState.removeLabel
        onRenameChosen: itemId => screenState.rename(itemId)
        onMoveChosen: itemId => screenState.move(itemId)
        onTagChosen: itemId => screenState.editTags(itemId)
        onShareChosen: itemId => screenState.share(itemId)
        onDownloadChosen: itemId => screenState.download(itemId)
        onRemoveChosen: itemId => screenState.removeFromList(itemId)
    }
}
