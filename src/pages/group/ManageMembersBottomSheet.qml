pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld sheet that adds members to a group and takes members off,
// all sent in one request by "Save Changes". Closed without saving it sends
// nothing. The signed-in person shows as the owner and stays.
BottomSheet {
    id: root

    property string groupId

    objectName: "manageMembersSheet"
    accessibleName: qsTrId("group_manage_members_title")
    maximumHeightFraction: 0.92

    ManageMembersDialogState {
        id: form
        objectName: "manageMembersState"
        sheet: true
        groupId: root.groupId

        onDone: root.close()
    }

    onAboutToShow: form.restart()
    onOpened: searchField.forceActiveFocus(Qt.OtherFocusReason)

    Item {
        id: body
        objectName: "manageMembersSheetContent"
        implicitHeight: content.implicitHeight + 16 * Theme.hUnit
        width: root.availableWidth

        // No control of its own for a screen reader.
        TapHandler {
            readonly property bool ignoredByReader: true
            onTapped: {
                form.outsideTapped(searchField.activeFocus);
                body.forceActiveFocus();
            }
        }

        Column {
            id: content
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 16 * Theme.hUnit

            SheetHeader {
                width: parent.width
                iconPath: AppAssets.userGroupIcon.path
                title: qsTrId("group_manage_members_title")
                subtitle: qsTrId("group_manage_members_subtitle")
                closeName: qsTrId("button_close")
                onCloseRequested: root.close()
            }

            Column {
                width: parent.width
                spacing: 6 * Theme.hUnit
                HandheldText {
                    text: qsTrId("group_manage_members_label_search")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                Rectangle {
                    width: parent.width
                    height: 40 * Theme.hUnit
                    radius: 8 * Theme.wUnit
                    border.width: 1
                    border.color: Theme.colors.gray300
                    AssetBuilder {
                        id: searchIcon
                        x: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: AppAssets.searchIcon.path
                        color: Theme.colors.gray500
                    }
                    TextField {
                        id: searchField
                        objectName: "groupMemberSearch"
                        anchors.left: searchIcon.right
                        anchors.right: clearSearch.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: form.searchText
                        placeholderText: qsTrId("group_manage_members_placeholder_search")
                        placeholderTextColor: Theme.colors.gray400
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        background: null
                        Accessible.name: qsTrId("group_manage_members_label_search")
                        onTextEdited: form.setSearchText(searchField.text)
                        // Leaving the field closes the results.
                        onActiveFocusChanged: {
                            if (!searchField.activeFocus)
                                form.hideDropdown();
                            else if (searchField.text.trim() !== "")
                                form.setSearchText(searchField.text);
                        }
                    }
                    Clickable {
                        id: clearSearch
                        objectName: "groupMemberSearchClear"
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: form.searchText !== "" ? 24 * Theme.wUnit : 0
                        height: 24 * Theme.wUnit
                        visible: form.searchText !== ""
                        text: qsTrId("button_close")
                        onClicked: form.setSearchText("")
                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 14 * Theme.wUnit
                            height: 14 * Theme.wUnit
                            path: AppAssets.closeIcon.path
                            color: Theme.colors.gray500
                        }
                    }
                }
            }

            GroupMemberResults {
                width: parent.width
                visible: form.showsDropdown
                results: form.results
                resultCount: form.resultCount
                searching: form.searching
                emptyText: qsTrId("group_manage_members_empty_no_results")
                onPicked: memberId => form.addMember(memberId)
            }

            Column {
                width: parent.width
                spacing: 8 * Theme.hUnit
                visible: !form.showsDropdown
                HandheldText {
                    text: qsTrId("group_manage_members_label_group_members")
                    textStyle: Theme.text14Medium
                    color: Theme.colors.gray700
                }
                HandheldText {
                    objectName: "groupMembersCount"
                    text: form.countText
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
                Flickable {
                    objectName: "groupMemberChips"
                    width: parent.width
                    height: Math.min(chips.implicitHeight, 160 * Theme.hUnit)
                    contentHeight: chips.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Flow {
                        id: chips
                        width: parent.width
                        spacing: 8 * Theme.wUnit
                        Repeater {
                            model: form.members
                            delegate: GroupMemberChip {
                                id: chip
                                required property string userId
                                required property bool isSelf
                                required name
                                required email
                                required avatar
                                objectName: "groupMember_" + chip.userId
                                owner: chip.isSelf
                                ownerText: qsTrId("group_manage_members_badge_owner")
                                removeName: qsTrId("button_remove")
                                onRemoveRequested: form.removeMember(chip.userId)
                            }
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            SheetButtons {
                width: parent.width
                actionName: "saveMembersButton"
                cancelText: qsTrId("group_manage_members_button_cancel")
                actionText: qsTrId("group_manage_members_button_save")
                actionEnabled: form.canSave
                working: form.saving
                onCancelled: root.close()
                onAction: form.save()
            }
        }
    }
}
