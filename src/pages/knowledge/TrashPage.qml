pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The trash of the knowledge tab: the deleted files and folders, a search,
// a filter by kind and deletion days, and restore or delete for good, one
// by its menu, several in selection mode (a long press), or all by "Empty".
PushedPage {
    id: root

    objectName: "trashPage"
    focus: true

    TrashScreenState {
        id: trashState
    }

    // As the bar's leading button: out of the selection, then out.
    BackStep {
        onTaken: {
            if (trashState.isSelectionMode)
                trashState.exitSelection();
            else
                root.finish(null);
        }
    }

    // The search field takes the focus once its bar is out.
    Timer {
        id: focusSearch
        interval: 100
        onTriggered: {
            if (trashState.searching)
                searchField.forceActiveFocus();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    // --- The top bar, or the search bar over it
    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        y: 12 * Theme.hUnit
        height: 56 * Theme.hUnit

        Item {
            anchors.fill: parent
            visible: !trashState.searching
            Clickable {
                id: leading
                objectName: "trashBack"
                x: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 36 * Theme.wUnit
                height: 36 * Theme.hUnit
                text: trashState.isSelectionMode ? qsTrId("button_close") : qsTrId("label_back")
                onClicked: {
                    if (trashState.isSelectionMode)
                        trashState.exitSelection();
                    else
                        root.finish(null);
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 18 * Theme.hUnit
                    height: 18 * Theme.hUnit
                    path: trashState.isSelectionMode ? AppAssets.moveCloseIcon.path : AppAssets.backIcon.path
                    color: Theme.colors.gray800
                }
            }
            AppText {
                objectName: "trashTitle"
                anchors.centerIn: parent
                text: trashState.title
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray800
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8 * Theme.wUnit
                visible: !trashState.isSelectionMode
                Clickable {
                    objectName: "trashSearch"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32 * Theme.wUnit
                    height: 32 * Theme.hUnit
                    text: qsTrId("hint_search_trash")
                    onClicked: {
                        trashState.toggleSearch();
                        focusSearch.restart();
                    }
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: AppAssets.searchIcon.path
                        color: Theme.colors.gray800
                    }
                }
                Clickable {
                    id: emptyButton
                    objectName: "trashEmpty"
                    anchors.verticalCenter: parent.verticalCenter
                    width: emptyRow.implicitWidth + 20 * Theme.wUnit
                    height: 32 * Theme.hUnit
                    text: qsTrId("btn_empty_trash")
                    enabled: trashState.canEmpty
                    opacity: enabled ? 1 : 0.4
                    onClicked: trashState.emptyTrash()
                    Rectangle {
                        anchors.fill: parent
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.blue500
                    }
                    Row {
                        id: emptyRow
                        anchors.centerIn: parent
                        spacing: 4 * Theme.wUnit
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: AppAssets.trashIcon.path
                            color: Theme.colors.white
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("btn_empty_trash")
                            textStyle: Theme.text14Medium
                            font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                            color: Theme.colors.white
                        }
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12 * Theme.wUnit
                visible: trashState.isSelectionMode
                Repeater {
                    model: [{key: "restore", label: qsTrId("btn_restore"), icon: AppAssets.restoreIcon.path},
                            {key: "delete", label: qsTrId("btn_delete_forever"), icon: AppAssets.trashIcon.path}]
                    delegate: Clickable {
                        id: bulk
                        required property var modelData
                        objectName: "trashSelection_" + bulk.modelData.key
                        width: bulkRow.implicitWidth + 8 * Theme.wUnit
                        height: 32 * Theme.hUnit
                        text: bulk.modelData.label
                        enabled: trashState.canActOnSelected
                        opacity: enabled ? 1 : 0.4
                        onClicked: {
                            if (bulk.modelData.key === "restore")
                                trashState.restoreSelected();
                            else
                                trashState.deleteSelected();
                        }
                        Row {
                            id: bulkRow
                            anchors.centerIn: parent
                            spacing: 4 * Theme.wUnit
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16 * Theme.wUnit
                                height: 16 * Theme.wUnit
                                path: bulk.modelData.icon
                                color: bulk.modelData.key === "restore" ? Theme.colors.blue600 : Theme.colors.red600
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: bulk.modelData.label
                                textStyle: Theme.text14Medium
                                font.pixelSize: Theme.fontSizes.px13 * Theme.spUnit
                                color: bulk.modelData.key === "restore" ? Theme.colors.blue600 : Theme.colors.red600
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 16 * Theme.wUnit
            anchors.rightMargin: 56 * Theme.wUnit
            anchors.topMargin: 8 * Theme.hUnit
            anchors.bottomMargin: 8 * Theme.hUnit
            visible: trashState.searching
            radius: 8 * Theme.wUnit
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray300
            AssetBuilder {
                id: glass
                x: 12 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: AppAssets.searchIcon.path
            }
            TextField {
                id: searchField
                objectName: "trashSearchField"
                anchors.left: glass.right
                anchors.leftMargin: 8 * Theme.wUnit
                anchors.right: parent.right
                anchors.rightMargin: 8 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                background: null
                padding: 0
                placeholderText: qsTrId("hint_search_trash")
                Accessible.name: qsTrId("hint_search_trash")
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                onTextEdited: trashState.setSearchText(searchField.text)
                Keys.onEscapePressed: closeSearch.clicked()
            }
        }
        Clickable {
            id: closeSearch
            objectName: "trashSearchClose"
            anchors.right: parent.right
            anchors.rightMargin: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * Theme.wUnit
            height: 32 * Theme.hUnit
            visible: trashState.searching
            text: qsTrId("button_close")
            onClicked: {
                searchField.clear();
                trashState.toggleSearch();
            }
            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.closeIcon.path
                color: Theme.colors.gray800
            }
        }
    }

    AppText {
        id: notice
        objectName: "trashNotice"
        anchors.top: bar.bottom
        x: 16 * Theme.wUnit
        width: parent.width - 32 * Theme.wUnit
        wrapMode: Text.WordWrap
        text: qsTrId("info_trash_auto_delete")
        textStyle: Theme.text12Regular
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: Theme.colors.gray500
    }

    Item {
        id: header
        anchors.top: notice.bottom
        anchors.topMargin: 12 * Theme.hUnit
        width: parent.width
        height: 40 * Theme.hUnit
        AppText {
            x: 16 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("sort_label_file_name")
            textStyle: Theme.text12Medium
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray600
        }
        Clickable {
            objectName: "trashFilter"
            anchors.right: parent.right
            anchors.rightMargin: 12 * Theme.wUnit
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * Theme.wUnit
            height: 32 * Theme.hUnit
            text: qsTrId("label_filter_by_type")
            checkable: true
            checked: trashState.filtersActive
            onClicked: filterSheet.edit(trashState.selectedType, trashState.rangeStart, trashState.rangeEnd, trashState.today())
            AssetBuilder {
                anchors.centerIn: parent
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.filterIcon.path
                color: trashState.filtersActive ? Theme.colors.blue600 : Theme.colors.gray800
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray300
        }
    }

    ListView {
        id: list
        objectName: "trashList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !trashState.isEmpty
        clip: true
        model: trashState.rows
        reuseItems: true
        boundsBehavior: Flickable.DragOverBounds
        // One row on Tab, the one the keyboard was on last.
        readonly property ListTabStop stops: ListTabStop {
            view: list
        }
        onContentYChanged: {
            if (list.contentHeight > 0 && list.contentY + list.height >= list.contentHeight - 100 * Theme.hUnit)
                trashState.nearEnd();
        }
        delegate: TrashItemRow {
            id: trashRow
            width: ListView.view.width
            stops: list.stops
            selectionMode: trashState.isSelectionMode
            onRowTapped: trashState.tapRow(trashRow.itemId)
            onRowHeld: trashState.holdRow(trashRow.itemId)
            onMoreRequested: actionSheet.showFor(trashRow.itemId, trashRow.name, trashRow.canAct)
        }
    }
    LoadMoreIndicator {
        anchors.bottom: list.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: trashState.loadingMore
    }
    PullToRefresh {
        anchors.fill: list
        target: list
        onRefresh: trashState.refresh()
    }

    Flickable {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: trashState.isEmpty
        contentHeight: height
        Column {
            anchors.centerIn: parent
            spacing: 8 * Theme.hUnit
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64 * Theme.wUnit
                height: 64 * Theme.wUnit
                radius: width / 2
                color: Theme.colors.gray100
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 28 * Theme.wUnit
                    height: 28 * Theme.wUnit
                    path: AppAssets.trashIcon.path
                    color: Theme.colors.gray400
                }
            }
            AppText {
                objectName: "trashEmptyTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("empty_trash_title")
                textStyle: Theme.text16SemiBold
                font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                color: Theme.colors.gray800
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("empty_trash_message")
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray500
            }
        }
    }

    TrashActionSheet {
        id: actionSheet
        onRestoreChosen: itemId => trashState.restoreItem(itemId)
        onDeleteChosen: itemId => trashState.deleteItem(itemId)
    }

    TrashFilterSheet {
        id: filterSheet
        onApplied: (type, start, end) => trashState.applyFilter(type, start, end)
    }
}
