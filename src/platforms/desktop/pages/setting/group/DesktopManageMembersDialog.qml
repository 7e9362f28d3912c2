pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Adds members to a group and takes members off, all saved at once. Set
// `groupId` before opening.
GroupDialogFrame {
    id: root
    accessibleName: qsTrId("addMembersTitle")
    objectName: "manageMembersDialog"

    property string groupId

    // Each opening starts afresh, with the search field taking typing.
    onAboutToShow: dialogState.restart()
    onOpened: searchBar.field.forceActiveFocus()

    Item {
        id: content
        width: parent ? parent.width : 0
        height: Math.min(implicitHeight, (root.parent ? root.parent.height : 768) * 0.85)
        implicitHeight: column.implicitHeight + footer.height + 64

        ManageMembersDialogState {
            id: dialogState
            objectName: "manageMembersDialogState"
            groupId: root.groupId
            onDone: root.close()
        }

        TapHandler {
            onTapped: {
                dialogState.outsideTapped(searchBar.field.activeFocus);
                content.forceActiveFocus();
            }
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: 24
            anchors.bottomMargin: footer.height + 40
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                spacing: 16

                AppText {
                    text: qsTrId("addMembersTitle")
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                GroupMemberSearchField {
                    id: searchBar
                    width: parent.width
                    text: dialogState.searchText
                    onEdited: text => dialogState.setSearchText(text)
                }
                GroupMemberDropdown {
                    objectName: "manageMembersDropdown"
                    visible: dialogState.showsDropdown
                    width: parent.width
                    results: dialogState.results
                    searching: dialogState.searching
                    showsNoResults: dialogState.showsNoResults
                    noResultsText: qsTrId("group_manage_members_empty_no_results")
                    boxHeight: DesktopSettingLooks.memberDropdownHeight(dialogState.searching, dialogState.resultCount)
                    onPicked: id => dialogState.addMember(id)
                }
                GroupPickedMemberList {
                    objectName: "manageMembersList"
                    visible: dialogState.showsMembers
                    width: parent.width
                    members: dialogState.members
                    onRemoved: key => dialogState.removeMember(key)
                }
                Item {
                    visible: dialogState.showsEmpty
                    width: parent.width
                    height: 80
                    AppText {
                        objectName: "manageMembersEmpty"
                        anchors.centerIn: parent
                        text: qsTrId("group_detail_empty_no_members")
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray500
                    }
                }
            }
        }

        GroupDialogFooter {
            id: footer
            x: 24
            width: parent.width - 48
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            label: qsTrId("group_manage_members_button_save")
            linkLabel: qsTrId("btn_cancel")
            enabled: dialogState.canSave
            busy: dialogState.saving
            buttonName: "manageMembersSave"
            linkName: "manageMembersCancel"
            onPressed: dialogState.save()
            onLinkPressed: root.close()
        }
    }
}
