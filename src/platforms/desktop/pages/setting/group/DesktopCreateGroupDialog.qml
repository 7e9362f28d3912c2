pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Creates a member group in two steps: the name and description, then the
// members picked from a search of the workspace. Closes once the group is
// made; the groups page reloads whenever it closes.
GroupDialogFrame {
    id: root
    accessibleName: dialogState.titleText
    objectName: "createGroupDialog"

    // Each opening starts afresh.
    onAboutToShow: dialogState.restart()

    Item {
        id: content
        width: parent ? parent.width : 0
        height: Math.min(implicitHeight, (root.parent ? root.parent.height : 768) * 0.85)
        implicitHeight: column.implicitHeight + footer.height + 64

        CreateGroupDialogState {
            id: dialogState
            objectName: "createGroupDialogState"
            onDone: root.close()
            onCancelled: root.close()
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

                Column {
                    width: parent.width
                    spacing: 4
                    AppText {
                        objectName: "createGroupStep"
                        text: dialogState.stepText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                    AppText {
                        objectName: "createGroupTitle"
                        text: dialogState.titleText
                        textStyle: Theme.text18SemiBold
                        color: Theme.colors.gray900
                    }
                }

                // Step 1
                Rectangle {
                    visible: dialogState.onFirstStep
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.colors.gray100
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        path: AppAssets.userSingleIcon.path
                        color: Theme.colors.gray600
                    }
                }
                GroupFormField {
                    id: nameField
                    visible: dialogState.onFirstStep
                    width: parent.width
                    fieldName: "createGroupName"
                    label: "Group name"
                    required: true
                    counter: dialogState.nameCounter
                    text: dialogState.name
                    placeholder: "Enter group name"
                    error: dialogState.nameError
                    hasError: dialogState.hasNameError
                    maximumLength: 100
                    onEdited: text => dialogState.setName(text)
                                    }
                GroupFormField {
                    visible: dialogState.onFirstStep
                    width: parent.width
                    fieldName: "createGroupDescription"
                    label: "Description"
                    counter: dialogState.descriptionCounter
                    text: dialogState.description
                    placeholder: "Describe the purpose of this group"
                    multiLine: true
                    onEdited: text => dialogState.setDescription(text)
                }

                // Step 2, which opens with the search taking typing.
                GroupMemberSearchField {
                    id: searchBar
                    visible: !dialogState.onFirstStep
                    // Once the tap that showed it has been handled: the
                    // dialog's own tap handler takes the focus for itself.
                    onVisibleChanged: {
                        if (searchBar.visible)
                            Qt.callLater(searchBar.field.forceActiveFocus);
                    }
                    width: parent.width
                    text: dialogState.searchText
                    onEdited: text => dialogState.setSearchText(text)
                }
                GroupMemberDropdown {
                    objectName: "createGroupDropdown"
                    visible: !dialogState.onFirstStep && dialogState.showsDropdown
                    width: parent.width
                    results: dialogState.results
                    searching: dialogState.searching
                    showsNoResults: dialogState.showsNoResults
                    noResultsText: qsTrId("group_create_empty_no_results")
                    boxHeight: DesktopSettingLooks.memberDropdownHeight(dialogState.searching, dialogState.resultCount)
                    onPicked: id => dialogState.addMember(id)
                }
                GroupPickedMemberList {
                    objectName: "createGroupChosen"
                    visible: !dialogState.onFirstStep && dialogState.showsChosen
                    width: parent.width
                    members: dialogState.chosen
                    onRemoved: key => dialogState.removeMember(key)
                }
                Item {
                    visible: !dialogState.onFirstStep && dialogState.showsInvite
                    width: parent.width
                    height: 100
                    AppText {
                        objectName: "createGroupInvite"
                        anchors.centerIn: parent
                        text: qsTrId("group_create_empty_invite")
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
            label: dialogState.mainText
            linkLabel: dialogState.linkText
            enabled: dialogState.mainEnabled
            busy: dialogState.creating
            buttonName: "createGroupMainButton"
            linkName: "createGroupLink"
            onPressed: dialogState.pressMain()
            onLinkPressed: dialogState.pressLink()
        }
    }
}
