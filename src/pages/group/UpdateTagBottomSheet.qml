pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld sheet that creates a tag (no `tagId`) or gives one a new name:
// the name is required, up to 100 characters, and sent trimmed. A refusal is
// told in a toast and the sheet stays open; a save closes it.
BottomSheet {
    id: root

    property string tagId
    property string tagName

    objectName: "updateTagSheet"
    accessibleName: form.title
    maximumHeightFraction: 0.92

    UpdateTagDialogState {
        id: form
        objectName: "updateTagState"
        tagId: root.tagId
        initialName: root.tagName

        onDone: root.close()
    }

    onAboutToShow: form.restart()
    onOpened: nameField.focusField()

    Item {
        id: body
        objectName: "updateTagSheetContent"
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
                iconPath: AppAssets.tagBlueIcon.path
                title: form.title
                subtitle: qsTrId("tag_dialog_subtitle")
                closeName: qsTrId("button_close")
                onCloseRequested: root.close()
            }
            HandheldField {
                id: nameField
                width: parent.width
                fieldName: "tagNameField"
                label: qsTrId("tag_form_name_label")
                placeholder: qsTrId("tag_form_name_placeholder")
                text: form.name
                error: form.nameError
                counter: form.counter
                maximumLength: 100
                onEdited: text => form.setName(text)
                onAccepted: form.save()
            }
            SheetButtons {
                width: parent.width
                actionName: "saveTagButton"
                cancelText: qsTrId("tag_button_cancel")
                actionText: form.saveLabel
                actionEnabled: form.canSave
                working: form.saving
                onCancelled: root.close()
                onAction: form.save()
            }
        }
    }
}
