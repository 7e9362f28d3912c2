pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Asks for a new canvas title. The whole current title is selected at
// first; once the field had the focus each change is checked. "OK" or
// Enter hands the trimmed title to the opener, which closes the dialog.
Popup {
    id: root
    property string accessibleName: "Rename canvas"
    objectName: "desktopRenameCanvasDialog"

    property string currentTitle: ""
    property bool touched: false
    property bool saving: false
    readonly property string error: root.touched ? rules.renameError(field.text) : ""
    readonly property bool valid: rules.renameValid(field.text, root.currentTitle)
    signal saveRequested(string title)

    CanvasRenameRules {
        id: rules
    }

    function openFor(title) {
        root.currentTitle = title;
        root.touched = false;
        root.saving = false;
        field.text = title;
        root.open();
    }
    function save() {
        if (!root.valid || root.saving)
            return;
        root.saving = true;
        root.saveRequested(field.text.trim());
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent.width - 80)
    modal: true
    padding: 24
    // Escape cancels, as "Cancel" does, except while the title is being saved.
    closePolicy: root.saving ? Popup.NoAutoClose : Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: Theme.colors.gray800Alpha30
    }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    onOpened: {
        field.forceActiveFocus();
        field.selectAll();
    }
    onClosed: root.saving = false

    Column {
        width: root.availableWidth
        spacing: 16
        AppText {
            id: title
            text: "Rename canvas"
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }
        Column {
            width: parent.width
            spacing: 6
            TextField {
                id: field
                objectName: "renameCanvasField"
                width: parent.width
                height: 40
                enabled: !root.saving
                placeholderText: "Enter canvas name"
                Accessible.name: title.text
                font.pixelSize: Theme.fontSizes.px14
                background: Rectangle {
                    radius: 8
                    border.width: root.error !== "" ? 2 : 1
                    border.color: root.saving ? Theme.colors.gray200 : (root.error !== "" ? Theme.colors.red600 : Theme.colors.gray300)
                }
                onActiveFocusChanged: {
                    if (field.activeFocus)
                        root.touched = true;
                }
                onAccepted: root.save()
            }
            AppText {
                objectName: "renameCanvasError"
                visible: root.error !== ""
                width: parent.width
                text: root.error
                textStyle: Theme.text12Regular
                color: Theme.colors.red600
            }
        }
        Row {
            width: parent.width
            spacing: 12
            DesktopCanvasDialogButton {
                objectName: "renameCanvasCancel"
                width: (parent.width - 12) / 2
                text: "Cancel"
                enabledAction: !root.saving
                textColor: root.saving ? Theme.colors.gray400 : Theme.colors.gray600
                onClicked: root.close()
            }
            DesktopCanvasDialogButton {
                objectName: "renameCanvasOk"
                width: (parent.width - 12) / 2
                primary: true
                text: "OK"
                loading: root.saving
                enabledAction: root.valid
                primaryColor: root.valid ? Theme.colors.gray800 : Theme.colors.gray200
                onClicked: root.save()
            }
        }
    }
}
