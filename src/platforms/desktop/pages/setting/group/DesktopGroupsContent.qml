pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The groups page of the desktop settings: the workspace's member groups
// as a table with search, selection and bulk deletion, each row's menu,
// the create dialog, and one group's member list in place of the table.
Item {
    id: root
    objectName: "desktopGroupsContent"

    DesktopGroupsContentState {
        id: pageState
        objectName: "desktopGroupsContentState"
    }

    // A tap beside the search field takes the keyboard from it (a row
    // tapped keeps it, for the keys that follow).
    TapHandler {
        readonly property bool ignoredByReader: true
        onTapped: {
            if (searchField.activeFocus)
                root.forceActiveFocus();
        }
    }

    Item {
        id: table
        anchors.fill: parent
        visible: !pageState.showsMembers

        Item {
            id: header
            x: 32
            width: parent.width - 64
            height: 76
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Groups"
                    textStyle: Theme.text24SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Organize members and manage access permissions."
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
            }
            Rectangle {
                objectName: "groupsCreateButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: createRow.width + 24
                height: 36
                radius: 8
                color: Theme.colors.gray900
                Row {
                    id: createRow
                    anchors.centerIn: parent
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.plusIcon.path
                        color: Theme.colors.white
                    }
                    AppText {
                        id: createLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Create group"
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.white
                    }
                }
                Clickable {
                    anchors.fill: parent
                    text: createLabel.text
                    focusRingRadius: parent.radius
                    onClicked: createDialog.open()
                }
            }
        }

        Item {
            id: bar
            anchors.top: header.bottom
            x: 32
            width: parent.width - 64
            height: 38

            Rectangle {
                anchors.fill: parent
                radius: 8
                border.color: Theme.colors.gray300
                opacity: pageState.showsToolbar ? 0 : 1
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }
                AssetBuilder {
                    id: searchIcon
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: AppAssets.searchIcon.path
                    color: Theme.colors.gray500
                }
                TextField {
                    id: searchField
                    objectName: "groupsSearchField"
                    anchors.left: searchIcon.right
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: "Search groups..."
                    Accessible.name: placeholderText
                    font.pixelSize: Theme.fontSizes.px14
                    background: null
                    onTextEdited: pageState.setSearchText(text)
                }
            }
            Rectangle {
                objectName: "groupsSelectionToolbar"
                anchors.fill: parent
                radius: 8
                color: Theme.colors.gray50
                border.color: Theme.colors.gray200
                opacity: pageState.showsToolbar ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 200
                    }
                }
                Row {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    AssetBuilder {
                        objectName: "groupsSelectionClear"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray600
                        Clickable {
                            anchors.fill: parent
                            accessibleName: qsTrId("btn_clear")
                            onClicked: pageState.clearSelection()
                        }
                    }
                    AppText {
                        objectName: "groupsSelectionCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: pageState.selectionText
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray900
                    }
                }
                AssetBuilder {
                    objectName: "groupsSelectionDelete"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: AppAssets.trashIcon.path
                    color: Theme.colors.red600
                    Clickable {
                        anchors.fill: parent
                        accessibleName: qsTrId("btn_delete")
                        onClicked: pageState.deleteSelection()
                    }
                }
            }
        }

        Row {
            id: columns
            readonly property real share: (width - 10 - 40) / 9
            anchors.top: bar.bottom
            anchors.topMargin: 16
            x: 32
            width: parent.width - 64
            height: 36
            Item {
                width: 10
                height: 1
            }
            AppText {
                width: columns.share * 5
                anchors.verticalCenter: parent.verticalCenter
                text: "Group"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
            AppText {
                width: columns.share * 2
                anchors.verticalCenter: parent.verticalCenter
                text: "Members"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
            AppText {
                width: columns.share * 2
                anchors.verticalCenter: parent.verticalCenter
                text: "Updated by"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
        }
        Rectangle {
            id: rule
            anchors.top: columns.bottom
            x: 32
            width: parent.width - 64
            height: 1
            color: Theme.colors.gray200
        }

        AppText {
            objectName: "groupsEmpty"
            anchors.top: rule.bottom
            anchors.topMargin: 80
            anchors.horizontalCenter: parent.horizontalCenter
            visible: pageState.showsEmpty
            text: pageState.emptyText
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }

        ListView {
            id: list
            objectName: "groupsList"
            anchors.top: rule.bottom
            anchors.bottom: parent.bottom
            x: 32
            width: parent.width - 64
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: pageState.rows
            onContentYChanged: pageState.listScrolled(list.contentY, list.contentHeight, list.height)
            ScrollBar.vertical: ScrollBar {}

            delegate: DesktopGroupRow {
                id: row
                width: list.width
                onTapped: pageState.toggleSelection(row.groupId)
                onDoubleTapped: pageState.openGroup(row.groupId)
                onOptionsTapped: {
                    const at = row.optionsAnchor.mapToItem(null, 0, 0);
                    optionsMenu.openFor(row.groupId, pageState.menuPlacement(at.x, at.y, row.optionsAnchor.width, row.optionsAnchor.height, root.Window.width, root.Window.height));
                }
            }
        }
    }

    LoadMoreIndicator {
        objectName: "groupsLoadingMore"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: pageState.loadingMore && !pageState.showsMembers
    }

    // The open group's member list, made anew for each opening.
    Repeater {
        model: pageState.memberLists
        DesktopGroupMemberListContent {
            width: root.width
            height: root.height
            groupId: pageState.openGroupId
            groupName: pageState.openGroupName
            onBack: pageState.backToGroups()
            onRenamed: name => pageState.openGroupRenamed(name)
        }
    }

    DesktopGroupOptionsMenu {
        id: optionsMenu
        onEditChosen: id => {
            editDialog.groupId = id;
            editDialog.open();
        }
        onMembersChosen: id => {
            manageDialog.groupId = id;
            manageDialog.open();
        }
        onRemoveChosen: id => pageState.deleteGroup(id)
    }
    DesktopCreateGroupDialog {
        id: createDialog
        onClosed: pageState.createDialogClosed()
    }
    DesktopEditGroupDialog {
        id: editDialog
        onRenamed: pageState.groupEdited()
    }
    DesktopManageMembersDialog {
        id: manageDialog
    }
}
