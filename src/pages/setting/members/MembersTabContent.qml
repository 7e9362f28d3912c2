pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld members page: the search with the invite button (for owners
// and admins), the tabs All, Active and Awaiting access, and the table of
// members and invitations, loaded page by page while scrolling. A failed
// list says so and offers Retry.
FocusScope {
    id: root

    objectName: "membersTabContent"

    // A group of a row's was chosen: the settings show its page.
    signal groupRequested(string groupId, string name)

    MembersTabState {
        id: tab
    }

    function openInvite() {
        (inviteSheet.createObject(root) as AddMembersBottomSheet).open();
    }

    Component {
        id: inviteSheet
        AddMembersBottomSheet {
            id: inviting
            onFinished: emails => tab.invited(emails)
            onClosed: {
                inviting.destroy();
                invite.forceActiveFocus();
            }
        }
    }

    // A tap beside the fields takes the keyboard from them.
    TapHandler {
        readonly property bool ignoredByReader: true
        onTapped: if (search.activeFocus) root.forceActiveFocus()
    }

    Item {
        id: searchRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16 * Theme.wUnit
        height: 40 * Theme.hUnit

        TextField {
            id: search
            objectName: "membersSearchField"
            anchors.left: parent.left
            anchors.right: invite.visible ? invite.left : parent.right
            anchors.rightMargin: invite.visible ? 8 * Theme.wUnit : 0
            height: parent.height
            placeholderText: qsTrId("hint_search_users")
            placeholderTextColor: Theme.colors.gray400
            color: Theme.colors.gray900
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            leftPadding: 36 * Theme.wUnit
            rightPadding: 36 * Theme.wUnit
            Accessible.name: qsTrId("hint_search_users")
            onTextChanged: tab.setSearchText(search.text)
            background: Rectangle {
                radius: 8 * Theme.wUnit
                color: Theme.colors.gray100
                border.width: search.activeFocus ? 1 : 0
                border.color: Theme.colors.blue500
            }
            AssetBuilder {
                anchors.left: parent.left
                anchors.leftMargin: 10 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                path: AppAssets.searchIcon.path
                color: Theme.colors.gray500
            }
            Clickable {
                objectName: "membersSearchClear"
                anchors.right: parent.right
                anchors.rightMargin: 10 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 18 * Theme.wUnit
                height: 18 * Theme.wUnit
                visible: search.text !== ""
                text: qsTrId("btn_cancel")
                onClicked: search.clear()
                AssetBuilder {
                    anchors.fill: parent
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray500
                }
            }
        }

        Clickable {
            id: invite
            objectName: "membersInviteButton"
            anchors.right: parent.right
            width: 40 * Theme.wUnit
            height: parent.height
            visible: tab.canManage
            text: qsTrId("addMembersTitle")
            focusRingRadius: 8 * Theme.wUnit
            onClicked: root.openInvite()
            Rectangle {
                anchors.fill: parent
                radius: 8 * Theme.wUnit
                color: Theme.colors.gray800
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.plusIcon.path
                    color: Theme.colors.white
                }
            }
        }
    }

    Item {
        id: tabs
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: searchRow.bottom
        anchors.topMargin: 12 * Theme.hUnit
        anchors.leftMargin: 16 * Theme.wUnit
        anchors.rightMargin: 16 * Theme.wUnit
        height: 40 * Theme.hUnit
        Accessible.role: Accessible.PageTabList

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.colors.gray200
        }
        Row {
            anchors.fill: parent
            spacing: 16 * Theme.wUnit
            Repeater {
                model: tab.tabEntries
                delegate: MemberTabItem {
                    id: tabItem
                    required property int value
                    objectName: "membersTab" + tabItem.value
                    height: tabs.height
                    selected: tab.selectedTab === tabItem.value
                    onClicked: tab.selectTab(tabItem.value)
                }
            }
        }
    }

    Item {
        id: tableHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.leftMargin: 16 * Theme.wUnit
        anchors.rightMargin: 16 * Theme.wUnit
        height: tab.showsHeader ? 36 * Theme.hUnit : 0
        visible: tab.showsHeader

        Row {
            anchors.fill: parent
            Repeater {
                model: [{label: qsTrId("setting_members_table_header_name"), width: -1},
                    {label: qsTrId("setting_members_table_header_using_ai"), width: 60 * Theme.wUnit},
                    {label: qsTrId("setting_members_table_header_group"), width: 58 * Theme.wUnit},
                    {label: qsTrId("setting_members_table_header_role"), width: 100 * Theme.wUnit}]
                delegate: AppText {
                    required property var modelData
                    width: modelData.width < 0 ? tableHeader.width - 218 * Theme.wUnit : modelData.width
                    height: tableHeader.height
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: modelData.width === 60 * Theme.wUnit ? Text.AlignHCenter : Text.AlignLeft
                    text: modelData.label
                    textStyle: Theme.text12Medium
                    font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    color: Theme.colors.gray500
                }
            }
        }
    }

    Item {
        id: listArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tableHeader.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16 * Theme.wUnit
        anchors.rightMargin: 16 * Theme.wUnit

        Column {
            objectName: "membersSkeleton"
            width: parent.width
            visible: tab.showsSkeleton
            Repeater {
                model: 6
                delegate: MemberRowSkeleton {
                    width: listArea.width
                }
            }
        }

        AppText {
            objectName: "membersEmpty"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40 * Theme.hUnit
            width: parent.width
            visible: tab.showsEmpty
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("setting_members_empty_no_matches")
            textStyle: Theme.text14Regular
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray500
        }

        Column {
            objectName: "membersError"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40 * Theme.hUnit
            width: parent.width
            visible: tab.showsError
            spacing: 12 * Theme.hUnit
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTrId("setting_members_error_load")
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray700
            }
            SettingButton {
                objectName: "membersRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("btn_retry")
                onClicked: tab.retry()
            }
        }

        ListView {
            id: list
            objectName: "membersList"
            anchors.fill: parent
            visible: !tab.showsSkeleton && !tab.showsEmpty && !tab.showsError
            clip: true
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: tab.rows
            onContentYChanged: tab.scrolled(list.contentY, list.contentHeight, list.height)
            // The member whose role was chosen from the role menu: while the
            // change is made the row shows as loading and the list may make
            // it anew, so the keyboard would fall beside the controls; the
            // row's role button takes it back once the row shows again.
            property string roleKeyboard: ""

            delegate: Item {
                id: entry

                required property var row

                width: list.width
                height: 56 * Theme.hUnit

                MemberRowSkeleton {
                    width: entry.width
                    visible: entry.row.busy
                }
                function giveBackTheKeyboard() {
                    if (!memberRow.visible || list.roleKeyboard === "" || list.roleKeyboard !== entry.row.key)
                        return;
                    list.roleKeyboard = "";
                    memberRow.takeKeyboard();
                }
                Component.onCompleted: entry.giveBackTheKeyboard()

                MemberRow {
                    id: memberRow
                    width: entry.width
                    visible: !entry.row.busy
                    row: entry.row
                    onVisibleChanged: entry.giveBackTheKeyboard()
                    onToggledAi: value => tab.toggleAi(entry.row.key, value)
                    onRoleChosen: label => {
                        tab.chooseRole(entry.row.key, label);
                        // Only a change under way hides the row (a question
                        // asked first, or nothing sent, leaves it shown).
                        list.roleKeyboard = entry.row.busy ? entry.row.key : "";
                    }
                    onRemoveTapped: tab.remove(entry.row.key)
                    onGroupChosen: (groupId, name) => root.groupRequested(groupId, name)
                }
            }
        }
    }
}
