pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld dialog that gives a canvas a new name: the name is checked as
// it is typed; OK hands the trimmed name to `saveRequested` and shows a
// spinner until the caller closes the dialog (or clears `saving` after a
// failure). The backdrop does not close it; Escape and Cancel do, except
// while saving.
Popup {
    id: root
    property string accessibleName: qsTrId("canvas_dialog_rename_title")

    property string currentTitle: ""
    property bool saving: false
    property bool touched: false
    // Closed for a while (an error shows over the screen), to come back as left.
    property bool aside: false
    readonly property int problem: root.touched ? rules.renameProblem(field.text) : CanvasRenameRules.NoProblem
    readonly property string errorText: root.problem === CanvasRenameRules.Required
        ? qsTrId("canvas_dialog_rename_validation_required")
        : root.problem === CanvasRenameRules.TooLong ? qsTrId("canvas_dialog_rename_validation_max") : ""
    readonly property bool canSave: !root.saving && rules.renameValid(field.text, root.currentTitle)
    signal saveRequested(string name)

    function openWith(title: string) {
        root.currentTitle = title;
        field.text = title;
        root.saving = false;
        root.touched = false;
        root.aside = false;
        root.open();
    }
    function setAside() {
        root.saving = false;
        root.aside = true;
        root.close();
    }
    function comeBack() {
        if (!root.aside)
            return;
        root.aside = false;
        root.open();
    }
    function save() {
        if (!root.canSave)
            return;
        root.saving = true;
        root.saveRequested(field.text.trim());
    }

    objectName: "renameCanvasDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: (parent ? parent.width : 0) - 32 * Theme.wUnit
    modal: true
    dim: true
    focus: true
    closePolicy: root.saving ? Popup.NoAutoClose : Popup.CloseOnEscape
    padding: 20 * Theme.wUnit
    onOpened: field.forceActiveFocus()

    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }

    background: Rectangle {
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
    }

    CanvasRenameRules {
        id: rules
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit

        Text {
            width: parent.width
            text: qsTrId("canvas_dialog_rename_title")
            font.family: "Pretendard"
            font.pixelSize: 18 * Theme.spUnit
            font.weight: Font.DemiBold
            color: Theme.colors.gray800
        }
        TextField {
            id: field
            objectName: "renameCanvasField"
            width: parent.width
            enabled: !root.saving
            placeholderText: qsTrId("canvas_dialog_rename_placeholder")
            Accessible.name: qsTrId("canvas_dialog_rename_title")
            font.family: "Pretendard"
            font.pixelSize: 14 * Theme.spUnit
            onActiveFocusChanged: {
                if (activeFocus)
                    root.touched = true;
            }
            onAccepted: root.save()
            background: Rectangle {
                radius: 8 * Theme.wUnit
                border.color: root.errorText.length > 0 ? Theme.colors.red500 : Theme.colors.gray300
            }
        }
        Text {
            objectName: "renameCanvasError"
            visible: root.errorText.length > 0
            text: root.errorText
            font.family: "Pretendard"
            font.pixelSize: 12 * Theme.spUnit
            color: Theme.colors.red500
        }
        Row {
            spacing: 8 * Theme.wUnit
            width: parent.width

            Button {
                objectName: "renameCanvasCancel"
                width: (parent.width - 8 * Theme.wUnit) / 2
                enabled: !root.saving
                text: qsTrId("canvas_dialog_rename_cancel")
                Accessible.name: qsTrId("canvas_dialog_rename_cancel")
                onClicked: root.close()
            }
            Button {
                objectName: "renameCanvasOk"
                width: (parent.width - 8 * Theme.wUnit) / 2
                enabled: root.canSave
                text: root.saving ? "" : qsTrId("canvas_dialog_rename_ok")
                Accessible.name: qsTrId("canvas_dialog_rename_ok")
                onClicked: root.save()
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 18 * Theme.wUnit
                    height: 18 * Theme.wUnit
                    running: root.saving
                    visible: root.saving
                }
            }
        }
    }
}
