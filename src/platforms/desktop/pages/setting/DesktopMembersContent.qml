pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The members page of the desktop settings: the counts, the member search,
// and one endlessly scrolling table of members and pending invitations.
// Owners and admins invite people, change roles and AI access, remove
// members and cancel invitations from it.
Item {
    id: root
    // The member whose role the keyboard changed: its row's role button
    // takes the keyboard once the row shows again.
    property string keyboardRowKey: ""
    objectName: "desktopMembersContent"

    // Opens the member groups page.
    signal openGroups

    DesktopMembersContentState {
        id: pageState
        objectName: "desktopMembersContentState"
    }

    // A tap beside the fields takes the keyboard from them.
    TapHandler {
        readonly property bool ignoredByReader: true
        onTapped: root.forceActiveFocus()
    }

    component CountCell: Item {
        id: cell
        required property string label
        required property int value
        property bool withInfo: false
        property string cellName
        height: parent ? parent.height : 0
        Column {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Row {
                spacing: 4
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.label
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray500
                }
                InfoTooltip {
                    objectName: "membersCountInfo"
                    visible: cell.withInfo
                    anchors.verticalCenter: parent.verticalCenter
                    message: "Total number of members,\nincluding the owner"
                    AssetBuilder {
                        width: 14
                        height: 14
                        path: AppAssets.allMemberTooltipIcon.path
                    }
                }
            }
            AppText {
                objectName: cell.cellName
                text: cell.value
                textStyle: Theme.text24SemiBold
                color: Theme.colors.gray900
            }
        }
    }

    component SkeletonRow: Item {
        height: 52
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Row {
            anchors.fill: parent
            Item {
                width: parent.width - 120 - 120 - 240
                height: parent.height
                Rectangle {
                    id: skeletonAvatar
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.colors.skeleton
                }
                Column {
                    anchors.left: skeletonAvatar.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Rectangle {
                        width: 140
                        height: 10
                        radius: 4
                        color: Theme.colors.skeleton
                    }
                    Rectangle {
                        width: 200
                        height: 8
                        radius: 4
                        color: Theme.colors.skeleton
                    }
                }
            }
            Repeater {
                model: 2
                Item {
                    width: 120
                    height: 52
                    Rectangle {
                        anchors.centerIn: parent
                        width: 64
                        height: 10
                        radius: 4
                        color: Theme.colors.skeleton
                    }
                }
            }
            Item {
                width: 240
                height: 52
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100
                    height: 10
                    radius: 4
                    color: Theme.colors.skeleton
                }
            }
        }
    }

    Column {
        id: top
        x: 32
        width: parent.width - 64

        Rectangle {
            objectName: "membersCounts"
            width: parent.width
            height: 88
            radius: 8
            border.color: Theme.colors.gray200
            color: Theme.colors.white
            Row {
                anchors.fill: parent
                CountCell {
                    width: parent.width / 3
                    label: "All members"
                    value: pageState.allCount
                    withInfo: true
                    cellName: "membersAllCount"
                }
                Rectangle {
                    width: 1
                    height: parent.height
                    color: Theme.colors.gray200
                }
                CountCell {
                    width: parent.width / 3 - 1
                    label: "Admins"
                    value: pageState.adminCount
                    cellName: "membersAdminCount"
                }
                Rectangle {
                    width: 1
                    height: parent.height
                    color: Theme.colors.gray200
                }
                CountCell {
                    width: parent.width / 3 - 1
                    label: "Members"
                    value: pageState.memberCount
                    cellName: "membersMemberCount"
                }
            }
        }
        Item {
            width: 1
            height: 20
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Item {
            width: 1
            height: 20
        }
        Row {
            width: parent.width
            spacing: 8
            Rectangle {
                width: parent.width - (inviteButton.visible ? inviteButton.width + 8 : 0)
                height: 36
                radius: 8
                border.color: Theme.colors.gray300
                AssetBuilder {
                    id: searchIcon
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    path: AppAssets.searchMemberIcon.path
                    color: Theme.colors.gray500
                }
                TextField {
                    id: searchField
                    objectName: "membersSearchField"
                    anchors.left: searchIcon.right
                    anchors.right: clearSearch.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: pageState.searchText
                    placeholderText: "Search member"
                    Accessible.name: searchField.placeholderText
                    font.pixelSize: Theme.fontSizes.px14
                    background: null
                    onTextEdited: pageState.setSearchText(text)
                }
                AssetBuilder {
                    id: clearSearch
                    objectName: "membersSearchClear"
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    visible: pageState.hasSearchText
                    path: AppAssets.clearSearchMemberIcon.path
                    Clickable {
                        anchors.fill: parent
                        accessibleName: qsTrId("btn_clear")
                        onClicked: pageState.clearSearch()
                    }
                }
            }
            Rectangle {
                id: inviteButton
                objectName: "membersInviteButton"
                visible: pageState.canManage
                width: 36
                height: 36
                radius: 8
                color: Theme.colors.gray900
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    path: AppAssets.plusIcon.path
                    color: Theme.colors.white
                }
                Clickable {
                    anchors.fill: parent
                    accessibleName: qsTrId("btn_invite_members")
                    focusRingRadius: inviteButton.radius
                    onClicked: addDialog.open()
                }
            }
        }
        Item {
            width: 1
            height: 16
        }
        Row {
            objectName: "membersTableHeader"
            visible: pageState.showsHeader
            width: parent.width
            height: 36
            AppText {
                width: parent.width - 120 - 120 - 240
                anchors.verticalCenter: parent.verticalCenter
                text: "Name"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
            AppText {
                width: 120
                anchors.verticalCenter: parent.verticalCenter
                text: "Group"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
            AppText {
                width: 120
                anchors.verticalCenter: parent.verticalCenter
                text: "Using AI"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
            AppText {
                width: 240
                anchors.verticalCenter: parent.verticalCenter
                text: "Role"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
        }
    }

    Item {
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        x: 32
        width: parent.width - 64

        Column {
            objectName: "membersSkeleton"
            visible: pageState.showsSkeleton
            width: parent.width
            Repeater {
                model: 6
                SkeletonRow {
                    width: parent.width
                }
            }
        }

        AppText {
            objectName: "membersEmpty"
            anchors.centerIn: parent
            visible: pageState.showsEmpty
            horizontalAlignment: Text.AlignHCenter
            text: "No user name or account matches the \nentered keyword"
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }

        ListView {
            id: list
            objectName: "membersList"
            anchors.fill: parent
            visible: !pageState.showsSkeleton
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: pageState.rows
            // No current row: a row's own buttons take the keyboard, not the
            // row around them (while a changed row is busy the list holds it).
            currentIndex: -1
            keyNavigationEnabled: false
            onContentYChanged: pageState.scrolled(list.contentY, list.contentHeight, list.height)
            ScrollBar.vertical: ScrollBar {}
            // An opaque row on the white page: the software renderer takes
            // a row's avatar, texts and tags as within it, a cheaper frame
            // when the list moves.
            delegate: Rectangle {
                id: delegate
                required property var row
                width: list.width
                height: 52
                color: Theme.colors.white
                SkeletonRow {
                    width: parent.width
                    visible: delegate.row.busy
                }
                DesktopMemberRow {
                    id: memberRow
                    width: parent.width
                    visible: !delegate.row.busy
                    row: delegate.row
                    function giveKeyboardBack() {
                        if (memberRow.visible && root.keyboardRowKey !== "" && root.keyboardRowKey === delegate.row.key) {
                            root.keyboardRowKey = "";
                            memberRow.takeKeyboard();
                        }
                    }
                    onVisibleChanged: memberRow.giveKeyboardBack()
                    Component.onCompleted: memberRow.giveKeyboardBack()
                    onToggledAi: value => pageState.toggleAi(delegate.row.key, value)
                    onRoleChosen: label => {
                        // The row is busy, then shown anew: its role button
                        // has the keyboard again if it had it.
                        if (memberRow.roleMenuFromKeyboard)
                            root.keyboardRowKey = delegate.row.key;
                        pageState.chooseRole(delegate.row.key, label);
                    }
                    onGroupsTapped: root.openGroups()
                }
            }
        }
    }

    DesktopAddMembersDialog {
        id: addDialog
        onInvited: emails => pageState.invited(emails)
    }
}
