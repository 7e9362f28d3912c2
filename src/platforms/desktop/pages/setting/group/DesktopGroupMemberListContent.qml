pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// One group's members in place of the groups table: the way back, the
// group's name with "Edit" and "Add member", a search by name, and the
// members with selection and removal.
Item {
    id: root
    objectName: "groupMemberListContent"

    required property string groupId
    required property string groupName

    signal back
    signal renamed(string name)

    // It opens in place of the groups table, which held the keyboard: the
    // way back takes it.
    Component.onCompleted: backButton.forceActiveFocus()

    DesktopGroupMemberListState {
        id: listState
        objectName: "groupMemberListState"
        groupId: root.groupId
        groupName: root.groupName
    }

    Item {
        id: header
        x: 32
        width: parent.width - 64
        height: 76
        AssetBuilder {
            id: chevron
            objectName: "groupMembersBack"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            path: AppAssets.chevronLeftIcon.path
            color: Theme.colors.gray700
            Clickable {
                id: backButton
                anchors.centerIn: parent
                width: 28
                height: 28
                text: qsTrId("label_back")
                focusRingRadius: 6
                onClicked: root.back()
            }
        }
        AppText {
            objectName: "groupMembersTitle"
            anchors.left: chevron.right
            anchors.leftMargin: 10
            anchors.right: buttons.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: listState.title
            textStyle: Theme.text24SemiBold
            color: Theme.colors.gray900
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                objectName: "groupMembersEdit"
                width: 75
                height: 32
                radius: 8
                border.color: Theme.colors.gray300
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: AppAssets.editTagIcon.path
                        color: Theme.colors.gray700
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Edit"
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray700
                    }
                }
                Clickable {
                    anchors.fill: parent
                    text: "Edit"
                    focusRingRadius: parent.radius
                    onClicked: editDialog.open()
                }
            }
            Rectangle {
                objectName: "groupMembersAdd"
                width: addRow.width + 24
                height: 32
                radius: 8
                color: Theme.colors.gray900
                Row {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        path: AppAssets.plusIcon.path
                        color: Theme.colors.white
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Add member"
                        textStyle: Theme.text14Medium
                        color: Theme.colors.white
                    }
                }
                Clickable {
                    anchors.fill: parent
                    text: "Add member"
                    focusRingRadius: parent.radius
                    onClicked: manageDialog.open()
                }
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
            visible: !listState.showsToolbar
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
                objectName: "groupMembersSearchField"
                anchors.left: searchIcon.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: listState.searchText
                placeholderText: "Search members..."
                font.pixelSize: Theme.fontSizes.px14
                background: null
                onTextEdited: listState.setSearchText(text)
            }
        }
        Rectangle {
            objectName: "groupMembersToolbar"
            anchors.fill: parent
            radius: 8
            color: Theme.colors.gray50
            border.color: Theme.colors.gray200
            visible: listState.showsToolbar
            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                AssetBuilder {
                    objectName: "groupMembersSelectionClear"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray600
                    Clickable {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        accessibleName: qsTrId("btn_clear")
                        onClicked: listState.clearSelection()
                    }
                }
                AppText {
                    objectName: "groupMembersSelectionCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: listState.selectionText
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray900
                }
            }
            AssetBuilder {
                objectName: "groupMembersSelectionDelete"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                path: AppAssets.trashIcon.path
                color: Theme.colors.red600
                Clickable {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    accessibleName: qsTrId("btn_delete")
                    onClicked: listState.removeSelection()
                }
            }
        }
    }

    Row {
        id: columns
        readonly property real share: (width - 10 - 40) / 7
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
            text: "Name"
            textStyle: Theme.text12Medium
            color: Theme.colors.gray500
        }
        AppText {
            width: columns.share * 2
            anchors.verticalCenter: parent.verticalCenter
            text: "Join Date"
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

    Column {
        anchors.top: rule.bottom
        anchors.topMargin: 80
        anchors.horizontalCenter: parent.horizontalCenter
        visible: listState.showsEmpty
        spacing: 8
        AppText {
            objectName: "groupMembersEmpty"
            anchors.horizontalCenter: parent.horizontalCenter
            text: listState.emptyText
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AppText {
            objectName: "groupMembersRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: listState.showsRetry
            text: qsTrId("btn_retry")
            textStyle: Theme.text14SemiBold
            color: Theme.colors.blue600
            Clickable {
                anchors.fill: parent
                text: parent.text
                onClicked: listState.load()
            }
        }
    }

    ListView {
        id: list
        objectName: "groupMembersList"
        visible: !listState.showsEmpty
        anchors.top: rule.bottom
        anchors.bottom: parent.bottom
        x: 32
        width: parent.width - 64
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: listState.rows
        ScrollBar.vertical: ScrollBar {}
        delegate: Rectangle {
            id: row
            required property string memberId
            required property string name
            required property string initial
            required property string avatar
            required property string joinLabel
            required property bool selected
            objectName: "groupMemberRow_" + row.memberId
            width: list.width
            height: 52
            color: row.selected ? Theme.colors.blue100 : (rowHover.hovered ? Theme.colors.gray50 : Theme.colors.white)
            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }
            Rectangle {
                visible: row.selected
                width: 3
                height: parent.height
                color: Theme.colors.blue500
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            // The keyboard's and the reader's row: a press chooses it (or
            // leaves it), the menu key asks for its menu.
            Clickable {
                id: rowHover
                anchors.fill: parent
                text: row.name
                accessibleDescription: row.joinLabel
                accessibleRole: Accessible.Row
                checkable: true
                checked: row.selected
                selected: row.selected
                hasMenu: true
                cursorShape: Qt.ArrowCursor
                onClicked: {
                    rowHover.forceActiveFocus();
                    listState.toggleSelection(row.memberId);
                }
                onMenuRequested: moreButton.clicked()
            }
            Row {
                id: rowCells
                readonly property real share: (width - 10 - 40) / 7
                width: parent.width
                height: parent.height
                Item {
                    width: 10
                    height: 1
                }
                Item {
                    width: rowCells.share * 5
                    height: parent.height
                    GroupMemberAvatar {
                        id: face
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        initial: row.initial
                        avatar: row.avatar
                    }
                    AppText {
                        objectName: "groupMemberName_" + row.memberId
                        anchors.left: face.right
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.name
                        textStyle: Theme.text14Medium
                        color: Theme.colors.gray900
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                AppText {
                    width: rowCells.share * 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.joinLabel
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray600
                }
                Item {
                    id: more
                    objectName: "groupMemberMore_" + row.memberId
                    width: 40
                    height: 52
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: AppAssets.threeDotIcon.path
                        color: Theme.colors.gray500
                    }
                    Clickable {
                        id: moreButton
                        anchors.fill: parent
                        text: Tr.format(qsTrId("a11y_more_actions_for"), [row.name])
                        accessibleRole: Accessible.ButtonMenu
                        onClicked: {
                            const at = more.mapToItem(null, 0, more.height + 4);
                            rowMenu.memberId = row.memberId;
                            rowMenu.x = at.x;
                            rowMenu.y = at.y;
                            rowMenu.open();
                        }
                    }
                }
            }
        }
    }

    Popup {
        id: rowMenu
        objectName: "groupMemberMenu"
        property string accessibleName: qsTrId("a11y_more_actions")
        property string memberId
        parent: Overlay.overlay
        width: 140
        padding: 0
        modal: true
        dim: false
        // It takes the keyboard while open, on its entry.
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle {
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray200
        }
        contentItem: Clickable {
            objectName: "groupMemberMenuRemove"
            text: "Remove"
            accessibleRole: Accessible.MenuItem
            implicitHeight: 40
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    path: AppAssets.trashIcon.path
                    color: Theme.colors.red500
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Remove"
                    textStyle: Theme.text14Medium
                    color: Theme.colors.red500
                }
            }
            onClicked: {
                rowMenu.close();
                listState.removeMember(rowMenu.memberId);
            }
        }
    }

    DesktopEditGroupDialog {
        id: editDialog
        groupId: root.groupId
        onRenamed: name => {
            listState.renamed(name);
            root.renamed(name);
        }
    }
    DesktopManageMembersDialog {
        id: manageDialog
        groupId: root.groupId
        onClosed: listState.membersEdited()
    }
}
