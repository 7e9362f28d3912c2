pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld sheet that creates a member group: its name (required, up to
// 100 characters), a description (up to 200) and the first members, picked
// from a search of the workspace's members. It closes itself once the group
// is created; whoever opened it reloads the list whenever it closes.
BottomSheet {
    id: root

    objectName: "createGroupSheet"
    accessibleName: qsTrId("group_create_title")
    maximumHeightFraction: 0.92

    CreateGroupDialogState {
        id: form
        objectName: "createGroupState"
        sheet: true
        onDone: root.close()
    }

    onOpened: nameField.focusField()

    Item {
        id: body
        objectName: "createGroupSheetContent"
        implicitHeight: content.implicitHeight + 16 * Theme.hUnit
        width: root.availableWidth

        // A tap no control takes: the results close unless the search has
        // the focus, and the keyboard goes away.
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
                title: qsTrId("group_create_title")
                subtitle: qsTrId("group_create_subtitle")
                closeName: qsTrId("button_close")
                onCloseRequested: root.close()
            }

            HandheldField {
                id: nameField
                width: parent.width
                fieldName: "groupNameField"
                label: qsTrId("group_create_label_name")
                required: true
                placeholder: qsTrId("group_create_placeholder_name")
                text: form.name
                error: form.nameError
                counter: form.nameCounter
                maximumLength: 100
                onEdited: text => form.setName(text)
            }

            HandheldField {
                width: parent.width
                fieldName: "groupDescriptionField"
                label: qsTrId("group_create_label_description")
                placeholder: qsTrId("group_create_placeholder_description")
                multiLine: true
                text: form.description
                counter: form.descriptionCounter
                maximumLength: 200
                onEdited: text => form.setDescription(text)
            }

            Column {
                width: parent.width
                spacing: 6 * Theme.hUnit

                HandheldText {
                    text: qsTrId("group_create_label_member")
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
                        placeholderText: qsTrId("group_create_placeholder_search")
                        placeholderTextColor: Theme.colors.gray400
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        background: null
                        Accessible.name: qsTrId("group_create_label_member")
                        onTextEdited: form.setSearchText(searchField.text)
                        onActiveFocusChanged: if (searchField.activeFocus && searchField.text.trim() !== "") form.setSearchText(searchField.text)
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

                GroupMemberResults {
                    width: parent.width
                    visible: form.showsDropdown
                    results: form.results
                    resultCount: form.resultCount
                    searching: form.searching
                    emptyText: qsTrId("group_create_empty_no_results")
                    onPicked: memberId => form.addMember(memberId)
                }

                Flickable {
                    objectName: "groupChosenMembers"
                    width: parent.width
                    height: Math.min(chips.implicitHeight, 120 * Theme.hUnit)
                    visible: form.showsChosen
                    contentHeight: chips.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Flow {
                        id: chips
                        width: parent.width
                        spacing: 8 * Theme.wUnit
                        Repeater {
                            model: form.chosen
                            delegate: GroupMemberChip {
                                id: chip
                                required property string memberId
                                required name
                                required email
                                required avatar
                                objectName: "chosenMember_" + chip.memberId
                                removeName: qsTrId("button_remove")
                                onRemoveRequested: form.removeMember(chip.memberId)
                            }
                        }
                    }
                }

                HandheldText {
                    objectName: "groupInviteText"
                    width: parent.width
                    visible: form.showsInvite
                    horizontalAlignment: Text.AlignHCenter
                    topPadding: 12 * Theme.hUnit
                    bottomPadding: 12 * Theme.hUnit
                    text: qsTrId("group_create_empty_invite")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }

            SheetButtons {
                width: parent.width
                actionName: "createGroupButton"
                cancelText: qsTrId("group_create_button_cancel")
                actionText: qsTrId("group_create_button_create")
                actionEnabled: form.canCreate
                working: form.creating
                onCancelled: root.close()
                onAction: form.create()
            }
        }
    }
}
