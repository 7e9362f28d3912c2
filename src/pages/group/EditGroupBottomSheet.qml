pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld sheet that gives a member group a new name (required, up to
// 100 characters) and description (up to 200). It closes itself once the
// group is saved; the group list then reloads under the loading overlay.
BottomSheet {
    id: root

    property string groupId

    signal saved()

    objectName: "editGroupSheet"
    accessibleName: qsTrId("group_edit_title")
    maximumHeightFraction: 0.92

    EditGroupDialogState {
        id: form
        objectName: "editGroupState"
        sheet: true
        groupId: root.groupId

        onDone: {
            root.saved();
            root.close();
        }
    }

    onAboutToShow: form.restart()
    onOpened: nameField.focusField()

    Item {
        id: body
        objectName: "editGroupSheetContent"
        implicitHeight: content.implicitHeight + 16 * Theme.hUnit
        width: root.availableWidth

        // A tap beside the controls only takes the keyboard off the field:
        // no control of its own.
        TapHandler {
            readonly property bool ignoredByReader: true
            onTapped: body.forceActiveFocus()
        }

        Column {
            id: content
            x: 16 * Theme.wUnit
            width: parent.width - 32 * Theme.wUnit
            spacing: 16 * Theme.hUnit

            SheetHeader {
                width: parent.width
                iconPath: AppAssets.userGroupIcon.path
                title: qsTrId("group_edit_title")
                subtitle: qsTrId("group_edit_subtitle")
                closeName: qsTrId("button_close")
                onCloseRequested: root.close()
            }
            HandheldField {
                id: nameField
                width: parent.width
                fieldName: "groupNameField"
                label: qsTrId("group_edit_label_name")
                placeholder: qsTrId("group_edit_placeholder_name")
                text: form.name
                error: form.nameError
                counter: form.nameCounter
                maximumLength: 100
                onEdited: text => form.setName(text)
                onAccepted: form.save()
            }
            HandheldField {
                width: parent.width
                fieldName: "groupDescriptionField"
                label: qsTrId("group_edit_label_description")
                placeholder: qsTrId("group_edit_placeholder_description")
                multiLine: true
                text: form.description
                counter: form.descriptionCounter
                maximumLength: 200
                onEdited: text => form.setDescription(text)
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.colors.gray200
            }
            SheetButtons {
                width: parent.width
                actionName: "updateGroupButton"
                cancelText: qsTrId("group_edit_button_cancel")
                actionText: qsTrId("group_edit_button_update")
                actionEnabled: form.canSave
                working: form.saving
                onCancelled: root.close()
                onAction: form.save()
            }
        }
    }
}
