pragma ComponentBehavior: Bound
// The pop-ups' content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The invitation dialog of the members page: addresses are typed, checked,
// listed with a role and AI access, and sent after a confirmation. Each
// opening starts with an empty list.
Popup {
    id: root
    objectName: "addMembersDialog"

    // Invitations went to these addresses.
    signal invited(var emails)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    width: 480
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: 250
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            property: "scale"
            from: 0.9
            to: 1
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("addMembersTitle")
    }

    onAboutToShow: dialogState.open()
    onOpened: field.forceActiveFocus()

    contentItem: Item {
        id: content
        implicitHeight: Math.min(column.implicitHeight + 44, root.parent ? root.parent.height * 0.85 : 600)
        // Escape is Cancel, wherever the keyboard is in the dialog.
        Keys.onEscapePressed: dialogState.cancel()

        AddMembersDialogState {
            id: dialogState
            objectName: "addMembersDialogState"
            onSent: emails => root.invited(emails)
            onFinished: root.close()
            onReleaseFocus: field.focus = false
        }

        Flickable {
            // Under the confirmation, out of the keyboard's way.
            enabled: !dialogState.confirming
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 24
            anchors.bottomMargin: 20
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width

                AppText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("addMembersTitle")
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                AppText {
                    width: parent.width
                    topPadding: 4
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("inviteUserToWorkspace")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }
                Item {
                    width: 1
                    height: 20
                }
                Row {
                    width: parent.width
                    spacing: 8
                    Column {
                        width: parent.width - addButton.width - 8
                        spacing: 4
                        Rectangle {
                            width: parent.width
                            height: 36
                            radius: 8
                            border.width: 2
                            border.color: dialogState.hasError ? Theme.colors.red600 : (field.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300)
                            TextField {
                                id: field
                                objectName: "addMembersEmailField"
                                anchors.left: parent.left
                                anchors.right: clearIcon.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: dialogState.text
                                placeholderText: qsTrId("hintEnterEmailAddress")
                                Accessible.name: placeholderText
                                font.pixelSize: Theme.fontSizes.px14
                                inputMethodHints: Qt.ImhEmailCharactersOnly
                                background: null
                                onTextEdited: dialogState.setText(text)
                                onAccepted: dialogState.add()
                            }
                            Clickable {
                                id: clearIcon
                                objectName: "addMembersClear"
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18
                                height: 18
                                visible: dialogState.text !== ""
                                accessibleName: qsTrId("a11y_clear_text")
                                focusRingRadius: 9
                                onClicked: {
                                    dialogState.clearText();
                                    field.forceActiveFocus();
                                }
                                AssetBuilder {
                                    anchors.fill: parent
                                    path: AppAssets.closeIcon.path
                                    color: Theme.colors.gray500
                                }
                            }
                        }
                        AppText {
                            objectName: "addMembersError"
                            width: parent.width
                            visible: dialogState.hasError
                            opacity: dialogState.hasError ? 1 : 0
                            text: dialogState.errorText
                            textStyle: Theme.text12Regular
                            color: Theme.colors.red600
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            Behavior on opacity {
                                NumberAnimation {
                                    duration: 400
                                }
                            }
                        }
                    }
                    Clickable {
                        id: addButton
                        objectName: "addMembersAdd"
                        width: addRow.implicitWidth + 24
                        height: 36
                        text: qsTrId("btnAdd")
                        enabled: dialogState.canAdd
                        focusRingRadius: 8
                        opacity: dialogState.canAdd ? 1 : 0.4
                        onClicked: dialogState.add()
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: Theme.colors.gray900
                        }
                        Row {
                            id: addRow
                            anchors.centerIn: parent
                            spacing: 4
                            AssetBuilder {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                path: AppAssets.plusIcon.path
                                color: Theme.colors.white
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("btnAdd")
                                textStyle: Theme.text14Medium
                                color: Theme.colors.white
                            }
                        }
                    }
                }
                Item {
                    width: 1
                    height: dialogState.hasEntries ? 16 : 0
                }
                Column {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: dialogState.rows
                        delegate: DesktopMemberRow {
                            id: entry
                            width: column.width
                            onToggledAi: value => dialogState.toggleAi(entry.row.key, value)
                            onRoleChosen: label => dialogState.chooseRole(entry.row.key, label)
                            onRemoveTapped: dialogState.removeEntry(entry.row.key)
                        }
                    }
                }
                Item {
                    width: 1
                    height: 24
                }
                Row {
                    width: parent.width
                    spacing: 16
                    Clickable {
                        objectName: "addMembersCancel"
                        width: (parent.width - 16) / 2
                        height: 36
                        text: qsTrId("btn_cancel")
                        focusRingRadius: 8
                        onClicked: dialogState.cancel()
                        AppText {
                            anchors.centerIn: parent
                            text: qsTrId("btn_cancel")
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray700
                        }
                    }
                    Clickable {
                        objectName: "addMembersSend"
                        width: (parent.width - 16) / 2
                        height: 36
                        text: dialogState.sendLabel
                        enabled: dialogState.canSend
                        focusRingRadius: 8
                        opacity: dialogState.hasEntries ? 1 : 0.4
                        onClicked: dialogState.send()
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: Theme.colors.gray900
                        }
                        AppText {
                            anchors.centerIn: parent
                            text: dialogState.sendLabel
                            textStyle: Theme.text14Medium
                            color: Theme.colors.white
                        }
                    }
                }
            }
        }

        // The confirmation before sending, over the dialog.
        Rectangle {
            objectName: "sendInvitationsDialog"
            anchors.fill: parent
            visible: dialogState.confirming
            onVisibleChanged: if (visible) confirmButton.forceActiveFocus(Qt.PopupFocusReason)
            radius: 12
            color: Theme.colors.barrierDark
            MouseArea {
                anchors.fill: parent
            }
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(400, parent.width - 48)
                height: confirmColumn.implicitHeight + 40
                radius: 16
                color: Theme.colors.white
                Column {
                    id: confirmColumn
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 12
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: dialogState.confirmText
                        textStyle: Theme.text16SemiBold
                        color: Theme.colors.gray900
                        bottomPadding: 8
                    }
                    Clickable {
                        id: confirmButton
                        objectName: "sendInvitationsConfirm"
                        width: parent.width
                        height: 36
                        text: "Send invitations"
                        focusRingRadius: 8
                        onClicked: dialogState.confirmSend(true)
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: Theme.colors.gray900
                        }
                        AppText {
                            anchors.centerIn: parent
                            text: "Send invitations"
                            textStyle: Theme.text14Medium
                            color: Theme.colors.white
                        }
                    }
                    Clickable {
                        objectName: "sendInvitationsCancel"
                        width: parent.width
                        height: 36
                        text: "Cancel"
                        focusRingRadius: 8
                        onClicked: dialogState.confirmSend(false)
                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            color: Theme.colors.white
                            border.color: Theme.colors.gray300
                        }
                        AppText {
                            anchors.centerIn: parent
                            text: "Cancel"
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray900
                        }
                    }
                }
            }
        }
    }
}
