pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The drive's trash section: the deleted files and folders, searched and
// filtered, selected one by one, by range or all at once, restored or
// deleted for good, and the whole trash emptied.
FocusScope {
    id: root
    objectName: "desktopTrashContent"

    // Run after every successful restore (the folder panel reloads its folders).
    signal itemsRestored()

    readonly property DesktopTrashScreenState screenState: screenState

    focus: true

    DesktopTrashScreenState {
        id: screenState
        objectName: "trashScreenState"
        onItemsRestored: root.itemsRestored()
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
        objectName: "trashEmptyAreaTap"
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
                spacing: 12
                Text {
                    objectName: "trashTitle"
                    text: "Trash"
                    font.pixelSize: Theme.fontSizes.px24
                    font.weight: Font.DemiBold
                    color: Theme.colors.gray900
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Restore deleted files. Files will be permanently deleted after 30 days."
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray500
                }
            }
            Rectangle {
                anchors.right: parent.right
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
                    objectName: "trashSearchField"
                    Accessible.name: "Search"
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

        Item {
            width: parent.width
            height: 56
            TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds }

            Row {
                objectName: "trashFilters"
                visible: !screenState.isSelectionMode
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DesktopTrashFilterButton {
                    objectName: "trashTypeFilter"
                    label: screenState.typeLabel
                    active: screenState.typeActive
                    options: screenState.typeOptions
                    onChosen: value => screenState.chooseType(value)
                    onCleared: screenState.chooseType("")
                }
                DesktopTrashFilterButton {
                    objectName: "trashTagsFilter"
                    label: screenState.tagsLabel
                    active: screenState.tagsActive
                    options: screenState.tagOptions
                    multiple: true
                    loading: screenState.tagsLoading
                    empty: screenState.tagsEmpty
                    onChosen: value => screenState.toggleTag(value)
                    onCleared: screenState.clearTags()
                }
                DesktopTrashFilterButton {
                    objectName: "trashPeriodFilter"
                    label: screenState.periodLabel
                    active: screenState.periodActive
                    options: screenState.periodOptions
                    onChosen: value => screenState.choosePeriod(value)
                    onCleared: screenState.choosePeriod("")
                }
                Item { width: 8; height: 1 }
                Rectangle {
                    objectName: "trashSelectAll"
                    visible: screenState.hasItems
                    width: selectAllRow.width + 16
                    height: 32
                    radius: 8
                    color: selectAllHover.hovered ? Theme.colors.gray50 : Theme.colors.white
                    Row {
                        id: selectAllRow
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Rectangle {
                            width: 16
                            height: 16
                            radius: 4
                            border.color: Theme.colors.gray300
                        }
                        Text {
                            text: "Select all"
                            font.pixelSize: Theme.fontSizes.px14
                            color: Theme.colors.gray700
                        }
                    }
                    Clickable {
                        id: selectAllHover
                        anchors.fill: parent
                        text: "Select all"
                        focusRingRadius: 8
                        cursorShape: Qt.PointingHandCursor
                        onClicked: screenState.selectAll()
                    }
                }
            }

            Rectangle {
                objectName: "emptyTrashButton"
                visible: !screenState.isSelectionMode
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: emptyRow.width + 24
                height: 32
                radius: 8
                border.color: Theme.colors.gray300
                opacity: screenState.hasItems ? 1 : 0.5
                color: !screenState.hasItems ? Theme.colors.gray100
                     : (emptyHover.hovered ? Theme.colors.gray50 : Theme.colors.white)
                Row {
                    id: emptyRow
                    anchors.centerIn: parent
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.trashIcon.path
                    }
                    Text {
                        text: "Empty Trash"
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.Medium
                        color: Theme.colors.gray700
                    }
                }
                Clickable {
                    id: emptyHover
                    anchors.fill: parent
                    text: "Empty Trash"
                    enabled: screenState.hasItems
                    focusRingRadius: 8
                    cursorShape: screenState.hasItems ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                    onClicked: screenState.emptyTrash()
                }
            }

            Rectangle {
                objectName: "trashSelectionBar"
                visible: screenState.isSelectionMode
                anchors.verticalCenter: parent.verticalCenter
                width: selectionRow.width + 16
                height: 40
                radius: 8
                border.color: Theme.colors.gray200
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds }
                Row {
                    id: selectionRow
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    DesktopTrashIconButton {
                        objectName: "trashSelectionClose"
                        label: qsTrId("button_close")
                        iconPath: AppAssets.closeIcon.path
                        onTapped: screenState.endSelection()
                    }
                    Text {
                        objectName: "trashSelectionCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: screenState.selectionLabel
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.Medium
                        color: Theme.colors.gray800
                    }
                    DesktopTrashIconButton {
                        objectName: "trashSelectionRestore"
                        label: "Restore"
                        iconPath: AppAssets.restoreIcon.path
                        active: screenState.canActOnSelected
                        onTapped: screenState.restoreSelected()
                    }
                    DesktopTrashIconButton {
                        objectName: "trashSelectionDelete"
                        label: "Permanently delete"
                        iconPath: AppAssets.trashIcon.path
                        active: screenState.canActOnSelected
                        onTapped: screenState.deleteSelected()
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
                    width: (parent.width - 48) * 4 / 7
                    height: parent.height
                    Row {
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
                            width: 12
                            height: 12
                            path: AppAssets.arrowDownIcon.path
                        }
                    }
                }
                Text {
                    width: (parent.width - 48) * 2 / 7
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Deleted By"
                    font.pixelSize: Theme.fontSizes.px12
                    font.weight: Font.Medium
                    color: Theme.colors.gray500
                }
                Text {
                    width: (parent.width - 48) / 7
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Deleted date"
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

    // Where the rows, the spinner or the empty state stand. The list is only
    // as tall as its rows: a click below them reaches the screen.
    Item {
        id: listArea
        x: 40
        y: top.y + top.height
        width: root.width - 80
        height: root.height - y
    }

    ListView {
        id: list
        objectName: "trashList"
        x: listArea.x
        y: listArea.y
        width: listArea.width
        height: Math.min(list.contentHeight, listArea.height)
        clip: true
        visible: screenState.hasItems
        model: screenState.rows
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: screenState.listScrolled(list.contentY + list.height, list.contentHeight)
        delegate: DesktopTrashItemRow {
            id: row
            width: list.width
            onTapped: modifiers => screenState.tapRow(row.itemId, modifiers)
            onLongPressed: screenState.longPressRow(row.itemId)
            onMenuRequested: button => {
                screenState.menuButtonPressed(row.itemId);
                const corner = button.mapToItem(null, 0, 0);
                menu.openAt(screenState.menuPosition(corner.x, corner.y, button.width, button.height, root.Window.width,
                                                     root.Window.height),
                            row.itemId, row.name, row.canPerformActions);
            }
        }
    }

    LoadingIndicator {
        objectName: "trashSpinner"
        anchors.centerIn: listArea
        visible: screenState.showsSpinner || screenState.showsOverlaySpinner
    }

    Column {
        objectName: "trashEmptyState"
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
                path: AppAssets.trashIcon.path
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Trash is empty"
            font.pixelSize: Theme.fontSizes.px16
            font.weight: Font.DemiBold
            color: Theme.colors.gray900
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Deleted items will appear here"
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray500
        }
    }

    DesktopTrashActionsMenu {
        id: menu
        onRestoreChosen: itemId => screenState.restoreItem(itemId)
        onDeleteChosen: itemId => screenState.deleteItem(itemId)
    }
}
