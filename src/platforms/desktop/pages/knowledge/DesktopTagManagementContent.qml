pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The drive's tags section: the workspace's tags in a table, searched and
// paged, created, renamed, recoloured and deleted; "View items" hands a tag
// to the knowledge screen.
Item {
    id: root
    objectName: "desktopTagManagementContent"

    // The knowledge screen lists the items carrying this tag.
    signal viewItemsRequested(string tagId)

    readonly property DesktopTagManagementState pageState: pageState

    DesktopTagManagementState {
        id: pageState
        objectName: "tagManagementState"
        onViewItemsRequested: tagId => root.viewItemsRequested(tagId)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    Column {
        id: top
        x: 40
        width: root.width - 80
        topPadding: 24
        spacing: 16

        Item {
            width: parent.width
            height: 40
            Text {
                objectName: "tagManagementTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: "Tag management"
                font.pixelSize: Theme.fontSizes.px24
                font.weight: Font.DemiBold
                color: Theme.colors.gray900
            }
            Rectangle {
                objectName: "addTagButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: addRow.width + 24
                height: 36
                radius: 8
                color: addHover.hovered ? Theme.colors.gray800 : Theme.colors.gray900
                Row {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.plusIcon.path
                        color: Theme.colors.white
                    }
                    Text {
                        text: "Add tag"
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.Medium
                        color: Theme.colors.white
                    }
                }
                HoverHandler { id: addHover; cursorShape: Qt.PointingHandCursor }
                TapHandler { gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: modal.openFor("", "", "") }
            }
        }

        Rectangle {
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
                objectName: "tagSearchField"
                x: 36
                width: parent.width - 44
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: "Search"
                font.pixelSize: Theme.fontSizes.px14
                background: null
                onTextEdited: pageState.setSearchText(text)
            }
        }

        Item {
            width: parent.width
            height: 40
            Row {
                anchors.fill: parent
                Item {
                    width: parent.width - 160 - 48
                    height: parent.height
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            text: "Tag"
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
                    width: 160
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tagged items"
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

    ListView {
        id: list
        objectName: "tagList"
        x: 40
        y: top.y + top.height
        width: root.width - 80
        height: root.height - y
        clip: true
        model: pageState.rows
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: pageState.listScrolled(list.contentY, list.contentHeight, list.height)
        delegate: DesktopTagTableRow {
            id: row
            width: list.width
            onViewItemsTapped: pageState.viewItems(row.tagId)
            onMenuRequested: button => {
                const corner = button.mapToItem(null, 0, 0);
                menu.openAt(pageState.menuPosition(corner.x, corner.y, button.width, button.height, root.Window.width,
                                                   root.Window.height),
                            row.tagId, row.name, row.colorCode);
            }
        }
    }

    LoadingIndicator {
        objectName: "tagMoreSpinner"
        anchors.horizontalCenter: list.horizontalCenter
        anchors.bottom: list.bottom
        anchors.bottomMargin: 12
        visible: pageState.loadingMore
        size: 20
    }

    Text {
        objectName: "tagEmptyText"
        anchors.centerIn: list
        visible: pageState.showsEmpty
        text: pageState.emptyText
        font.pixelSize: Theme.fontSizes.px14
        color: Theme.colors.gray500
    }

    LoadingIndicator {
        objectName: "tagSpinner"
        anchors.centerIn: pageState.showsOverlaySpinner ? root : list
        visible: pageState.showsSpinner || pageState.showsOverlaySpinner
    }

    DesktopTagActionsMenu {
        id: menu
        onChangeNameChosen: (tagId, name, colorCode) => modal.openFor(tagId, name, colorCode)
        onDeleteChosen: tagId => pageState.deleteTag(tagId)
    }

    DesktopTagModal {
        id: modal
        page: pageState
    }
}
