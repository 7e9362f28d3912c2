pragma ComponentBehavior: Bound
// The field is reached while the dialog is made.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// "Change name": the conversation's title in a field that takes the focus,
// the rule's message under it once the field has had the focus, Cancel and
// OK (only for a valid new title; a spinner while it saves). A tap outside
// does not close it; Escape and Cancel do unless a save runs. A save that
// the service refused leaves the dialog open with the text typed.
Popup {
    id: root

    required property HomeScreenState homeState
    property string conversationId
    property string currentTitle
    // The field has had the focus: from then on its text is checked.
    property bool touched: false
    property bool saving: false
    readonly property string errorText: root.touched ? root.homeState.renameError(field.text) : ""
    readonly property bool valid: root.homeState.canRename(field.text, root.currentTitle)

    function save() {
        if (!root.valid || root.saving)
            return;
        root.saving = true;
        root.homeState.renameConversation(root.conversationId, field.text);
    }

    objectName: "renameConversationDialog"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: root.saving ? Popup.NoAutoClose : Popup.CloseOnEscape
    x: 25 * Theme.wUnit
    y: (parent ? parent.height - root.height : 0) / 2
    width: (parent ? parent.width : 0) - 50 * Theme.wUnit
    leftPadding: 20 * Theme.wUnit
    rightPadding: 20 * Theme.wUnit
    topPadding: 30 * Theme.hUnit
    bottomPadding: 20 * Theme.hUnit
    onOpened: field.forceActiveFocus(Qt.TabFocusReason)

    Connections {
        target: root.homeState

        function onRenameFinished(renamed: bool) {
            root.saving = false;
            if (renamed)
                root.close();
        }

        function onRenameNotSent() {
            root.saving = false;
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.durations.dialogEnter
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            property: "scale"
            from: 0.95
            to: 1
            duration: Theme.durations.dialogEnter
            easing.type: Easing.OutCubic
        }
    }

    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }

    background: Rectangle {
        radius: 16 * Theme.wUnit
        color: Theme.colors.white
    }

    contentItem: Column {
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("dialog_change_name_title")

        AppText {
            text: qsTrId("dialog_change_name_title")
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }

        Item {
            width: 1
            height: 24 * Theme.hUnit
        }

        TextField {
            id: field
            objectName: "renameField"
            width: parent.width
            // A finger's height.
            height: 44 * Theme.hUnit
            text: root.currentTitle
            enabled: !root.saving
            placeholderText: qsTrId("hint_conversation_name")
            placeholderTextColor: Theme.colors.gray400
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
            Accessible.name: qsTrId("dialog_change_name_title")
            Accessible.description: root.errorText
            onActiveFocusChanged: if (field.activeFocus) root.touched = true
            onAccepted: root.save()

            background: Rectangle {
                radius: 8 * Theme.wUnit
                color: Theme.colors.white
                border.width: root.errorText.length > 0 ? 2 * Theme.wUnit : 1
                border.color: root.errorText.length > 0 ? Theme.colors.red500 : (field.enabled ? Theme.colors.gray200 : Theme.colors.gray100)
            }
        }

        AppText {
            objectName: "renameError"
            visible: root.errorText.length > 0
            topPadding: 4 * Theme.hUnit
            text: root.errorText
            textStyle: Theme.text12Regular
            color: Theme.colors.red500
        }

        Item {
            width: 1
            height: 24 * Theme.hUnit
        }

        Row {
            width: parent.width
            spacing: 12 * Theme.wUnit

            Button {
                id: cancelButton
                objectName: "renameCancel"
                width: (parent.width - parent.spacing) / 2
                height: 44 * Theme.hUnit
                enabled: !root.saving
                text: qsTrId("btn_cancel")
                Accessible.name: qsTrId("btn_cancel")
                onClicked: root.close()

                contentItem: AppText {
                    text: cancelButton.text
                    textStyle: Theme.text14SemiBold
                    color: cancelButton.enabled ? Theme.colors.gray700 : Theme.colors.gray400
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.white
                    border.width: (cancelButton.visualFocus && FocusTools.keyboardInUse) ? 2 * Theme.wUnit : 1
                    border.color: (cancelButton.visualFocus && FocusTools.keyboardInUse) ? Theme.colors.focusRing : Theme.colors.gray200
                }
            }

            Button {
                id: okButton
                objectName: "renameOk"
                width: (parent.width - parent.spacing) / 2
                height: 44 * Theme.hUnit
                enabled: root.valid && !root.saving
                text: qsTrId("btn_ok")
                Accessible.name: qsTrId("btn_ok")
                onClicked: root.save()

                contentItem: Item {
                    AppText {
                        anchors.centerIn: parent
                        visible: !root.saving
                        text: okButton.text
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.white
                    }
                    LoadingIndicator {
                        objectName: "renameSaving"
                        anchors.centerIn: parent
                        visible: root.saving
                        running: root.saving
                        size: 20 * Theme.wUnit
                        color: Theme.colors.white
                    }
                }
                background: Rectangle {
                    radius: 8 * Theme.wUnit
                    color: okButton.enabled ? Theme.colors.gray900 : Theme.colors.gray200
                    border.width: (okButton.visualFocus && FocusTools.keyboardInUse) ? 2 * Theme.wUnit : 0
                    border.color: Theme.colors.focusRing
                }
            }
        }
    }
}
