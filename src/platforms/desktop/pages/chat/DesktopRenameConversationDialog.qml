import QtQuick
import QtQuick.Controls
import Kestrum

// Renames a conversation: the name field, prefilled, with its message under
// it once edited ("This is required field", "Up to 100 characters"). OK
// saves a valid name that differs from the current one; the dialog stays
// open while saving and is closed by its owner afterwards.
Popup {
    id: root
    property string accessibleName: "Change name"
    objectName: "renameConversationDialog"

    // The screen state whose rules the name follows.
    required property ChatScreenState rules
    property string currentTitle
    property bool hasFocused: false
    property bool isSaving: false
    property string errorText
    readonly property bool isValid: root.rules.canRename(nameField.text, root.currentTitle)

    signal save(string text)

    // Opens on `title`, with no message and no save running.
    function start(title: string) {
        root.currentTitle = title;
        nameField.text = title;
        root.errorText = "";
        root.hasFocused = false;
        root.isSaving = false;
        root.open();
    }

    function trySave() {
        if (!root.isValid || root.isSaving)
            return;
        root.isSaving = true;
        root.save(nameField.text);
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 360
    modal: true
    padding: 24
    closePolicy: Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha30 }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    background: Rectangle { radius: 12; color: Theme.colors.white }
    onOpened: nameField.forceActiveFocus()

    Column {
        width: root.availableWidth
        spacing: 8
        Text {
            text: "Change name"
            font.pixelSize: Theme.fontSizes.px18
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        TextField {
            id: nameField
            objectName: "renameField"
            Accessible.name: "Change name"
            width: root.availableWidth
            text: root.currentTitle
            enabled: !root.isSaving
            placeholderText: "Enter conversation name"
            font.pixelSize: Theme.fontSizes.px14
            background: Rectangle {
                radius: 8
                border.width: root.errorText !== "" ? 2 : 1
                border.color: root.errorText !== "" ? Theme.colors.red600 : Theme.colors.gray300
            }
            onActiveFocusChanged: {
                if (nameField.activeFocus)
                    root.hasFocused = true;
            }
            onTextEdited: {
                if (root.hasFocused)
                    root.errorText = root.rules.renameError(nameField.text);
            }
            onAccepted: root.trySave()
        }
        Text {
            objectName: "renameError"
            visible: root.errorText !== ""
            text: root.errorText
            font.pixelSize: Theme.fontSizes.px12
            color: Theme.colors.red600
        }
        Item { width: 1; height: 12 }
        Row {
            width: root.availableWidth
            spacing: 12
            DesktopDialogButton {
                objectName: "renameDialogCancel"
                width: (parent.width - 12) / 2
                label: "Cancel"
                enabled: !root.isSaving
                onTapped: root.close()
            }
            DesktopDialogButton {
                objectName: "renameDialogOk"
                width: (parent.width - 12) / 2
                label: "OK"
                isPrimary: true
                enabled: root.isValid
                isLoading: root.isSaving
                onTapped: root.trySave()
            }
        }
    }
}
