pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld invite sheet: addresses typed one at a time, each checked
// with the service and listed with a role and AI access, then sent as one
// request after a confirmation. `finished` gives the invited addresses
// once they were sent; the list is dropped whenever the sheet closes.
BottomSheet {
    id: root

    signal finished(var emails)

    objectName: "addMembersSheet"
    accessibleName: qsTrId("addMembersTitle")
    maximumHeightFraction: 0.9
    onAboutToShow: invites.open()
    onOpened: field.forceActiveFocus(Qt.PopupFocusReason)
    onClosed: invites.cancel()

    AddMembersDialogState {
        id: invites
        tellsListed: true
        onSent: emails => root.finished(emails)
        onFinished: root.close()
        onReleaseFocus: field.focus = false
    }

    readonly property bool confirming: invites.confirming
    onConfirmingChanged: if (root.confirming) root.confirm()

    function confirm() {
        const dialog = confirmation.createObject(root.contentItem);
        dialog.finished.connect(result => {
            dialog.destroy();
            invites.confirmSend(result === true);
        });
        dialog.open();
    }

    Component {
        id: confirmation
        SettingDialogFrame {
            objectName: "sendInvitationsDialog"
            title: Tr.format(qsTrId("setting_members_popup_send_invitations_title"), [invites.rows.rowCount()])
            primaryLabel: qsTrId("setting_members_popup_send_invitations_btn")
            primaryColor: Theme.colors.gray800
            secondaryLabel: qsTrId("setting_leave_btn_cancel")
            dismissible: false
        }
    }

    Item {
        width: parent ? parent.width : 0
        implicitHeight: (root.parent ? root.parent.height : 844 * Theme.hUnit) * 0.9 - 24 * Theme.hUnit

        Column {
            id: head
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            spacing: 6 * Theme.hUnit

            AppText {
                width: head.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("addMembersTitle")
                textStyle: Theme.text18SemiBold
                font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
                color: Theme.colors.gray900
            }
            AppText {
                width: head.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("inviteUserToWorkspace")
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray500
            }
            Item {
                width: 1
                height: 8 * Theme.hUnit
            }
            Row {
                width: head.width
                spacing: 8 * Theme.wUnit
                TextField {
                    id: field
                    objectName: "addMembersField"
                    width: head.width - addButton.width - 8 * Theme.wUnit
                    height: 44 * Theme.hUnit
                    placeholderText: qsTrId("hintEnterEmailAddress")
                    placeholderTextColor: Theme.colors.gray400
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    color: Theme.colors.gray900
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    leftPadding: 12 * Theme.wUnit
                    rightPadding: 36 * Theme.wUnit
                    Accessible.name: qsTrId("hintEnterEmailAddress")
                    onTextEdited: invites.setText(field.text)
                    onAccepted: invites.add()
                    background: Rectangle {
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.white
                        border.width: field.activeFocus ? 2 * Theme.wUnit : 1
                        border.color: invites.hasError ? Theme.colors.red600
                                                      : (field.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300)
                    }
                    Connections {
                        target: invites
                        function onStateChanged() {
                            if (field.text !== invites.text)
                                field.text = invites.text;
                        }
                    }
                    Clickable {
                        objectName: "addMembersClear"
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: 18 * Theme.wUnit
                        visible: field.text !== ""
                        text: qsTrId("btn_cancel")
                        onClicked: {
                            invites.clearText();
                            field.text = "";
                            field.forceActiveFocus();
                        }
                        AssetBuilder {
                            anchors.fill: parent
                            path: AppAssets.closeIcon.path
                            color: Theme.colors.gray500
                        }
                    }
                }
                DialogActionButton {
                    id: addButton
                    objectName: "addMembersAdd"
                    width: 72 * Theme.wUnit
                    height: 44 * Theme.hUnit
                    enabled: invites.canAdd
                    opacity: invites.canAdd ? 1 : 0.4
                    text: qsTrId("btnAdd")
                    Accessible.name: text
                    fillColor: Theme.colors.gray800
                    borderColor: Theme.colors.gray800
                    labelColor: Theme.colors.white
                    labelStyle: Theme.text14SemiBold
                    onClicked: invites.add()
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 4 * Theme.wUnit
                            AssetBuilder {
                                objectName: "addMembersAddIcon"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16 * Theme.wUnit
                                height: 16 * Theme.wUnit
                                path: AppAssets.plusIcon.path
                                color: Theme.colors.white
                            }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: addButton.text
                                textStyle: Theme.text14SemiBold
                                color: Theme.colors.white
                            }
                        }
                    }
                }
            }
            AppText {
                objectName: "addMembersError"
                width: head.width
                height: 18 * Theme.hUnit
                opacity: invites.hasError ? 1 : 0
                text: invites.errorText
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.red600
                elide: Text.ElideRight
                Behavior on opacity {
                    NumberAnimation {
                        duration: 400
                    }
                }
            }
            Row {
                width: head.width
                height: 32 * Theme.hUnit
                visible: invites.hasEntries
                Repeater {
                    model: [{label: qsTrId("setting_members_table_header_name"), width: head.width - 160 * Theme.wUnit},
                        {label: qsTrId("setting_members_table_header_using_ai"), width: 60 * Theme.wUnit},
                        {label: qsTrId("setting_members_table_header_role"), width: 100 * Theme.wUnit}]
                    delegate: AppText {
                        required property var modelData
                        width: modelData.width
                        height: 32 * Theme.hUnit
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.label
                        textStyle: Theme.text12Medium
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                }
            }
        }

        ListView {
            id: entries
            objectName: "addMembersList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: head.bottom
            anchors.bottom: buttons.top
            anchors.leftMargin: 20 * Theme.wUnit
            anchors.rightMargin: 20 * Theme.wUnit
            anchors.bottomMargin: 12 * Theme.hUnit
            clip: true
            model: invites.rows
            delegate: MemberRow {
                id: entry
                width: entries.width
                compact: true
                onToggledAi: value => invites.toggleAi(entry.row.key, value)
                onRoleChosen: label => invites.chooseRole(entry.row.key, label)
                onRemoveTapped: invites.removeEntry(entry.row.key)
            }
        }

        Row {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 20 * Theme.wUnit
            anchors.rightMargin: 20 * Theme.wUnit
            height: 44 * Theme.hUnit
            spacing: 12 * Theme.wUnit
            DialogActionButton {
                objectName: "addMembersCancel"
                width: (buttons.width - buttons.spacing) / 2
                height: buttons.height
                text: qsTrId("btn_cancel")
                Accessible.name: text
                fillColor: Theme.colors.white
                borderColor: Theme.colors.gray300
                labelColor: Theme.colors.gray800
                labelStyle: Theme.text14SemiBold
                onClicked: invites.cancel()
            }
            DialogActionButton {
                objectName: "addMembersSend"
                width: (buttons.width - buttons.spacing) / 2
                height: buttons.height
                enabled: invites.canSend
                opacity: invites.hasEntries ? 1 : 0.4
                text: invites.sendLabel
                Accessible.name: text
                fillColor: Theme.colors.gray800
                borderColor: Theme.colors.gray800
                labelColor: Theme.colors.white
                labelStyle: Theme.text14SemiBold
                onClicked: invites.send()
            }
        }
    }
}
