pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Gives a group a new name and description. Set `groupId` before opening.
GroupDialogFrame {
    id: root
    accessibleName: "Enter group info"
    objectName: "editGroupDialog"

    property string groupId

    // Saved under this name.
    signal renamed(string name)

    // Each opening starts afresh.
    onAboutToShow: dialogState.restart()

    Item {
        id: content
        width: parent ? parent.width : 0
        height: Math.min(implicitHeight, (root.parent ? root.parent.height : 768) * 0.85)
        implicitHeight: column.implicitHeight + footer.height + 64

        EditGroupDialogState {
            id: dialogState
            objectName: "editGroupDialogState"
            groupId: root.groupId
            onDone: name => {
                root.renamed(name);
                root.close();
            }
        }

        TapHandler {
            onTapped: content.forceActiveFocus()
        }

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16

            AppText {
                text: "Enter group info"
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            Rectangle {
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
                width: parent.width
                fieldName: "editGroupName"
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
                width: parent.width
                fieldName: "editGroupDescription"
                label: "Description"
                counter: dialogState.descriptionCounter
                text: dialogState.description
                placeholder: "Describe the purpose of this group"
                multiLine: true
                onEdited: text => dialogState.setDescription(text)
            }
        }

        GroupDialogFooter {
            id: footer
            x: 24
            width: parent.width - 48
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            label: "Save Changes"
            linkLabel: "Cancel"
            enabled: dialogState.canSave
            busy: dialogState.saving
            buttonName: "editGroupSave"
            linkName: "editGroupCancel"
            onPressed: dialogState.save()
            onLinkPressed: root.close()
        }
    }
}
