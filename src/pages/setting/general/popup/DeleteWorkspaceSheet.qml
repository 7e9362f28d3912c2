pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The owner's last step before deleting the workspace: the workspace and a
// field in which the account's e-mail address is typed; the delete button
// works only once it matches. `confirmed` tells, after closing, whether it
// was pressed.
BottomSheet {
    id: root

    required property DangerZoneSectionState zone
    property bool confirmed: false

    objectName: "deleteWorkspaceSheet"
    accessibleName: qsTrId("setting_delete_workspace_title")
    maximumHeightFraction: 0.9
    onAboutToShow: {
        root.zone.setTypedEmail("");
        emailField.text = "";
    }
    onOpened: emailField.forceActiveFocus(Qt.PopupFocusReason)

    Item {
        width: parent ? parent.width : 0
        implicitHeight: content.height + 24 * Theme.hUnit

        // A tap beside the controls only takes the keyboard off the field:
        // no control of its own.
        TapHandler {
            readonly property bool ignoredByReader: true
            onTapped: if (emailField.activeFocus) emailField.focus = false
        }

        Column {
            id: content
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            SheetWarningHeader {
                width: content.width
                title: qsTrId("setting_delete_workspace_title")
                message: qsTrId("setting_delete_workspace_desc_mobile")
            }
            AppText {
                text: qsTrId("setting_delete_workspace_label_workspaces")
                textStyle: Theme.text14Medium
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray700
            }
            SheetWorkspaceCard {
                width: content.width
                workspace: root.zone.targetWorkspace
                name: root.zone.targetName
            }

            Item {
                width: content.width
                height: 44 * Theme.hUnit

                TextField {
                    id: emailField
                    objectName: "deleteEmailField"
                    anchors.fill: parent
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    color: root.zone.emailMatches ? Theme.colors.gray900 : Theme.colors.red600
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                    leftPadding: 12 * Theme.wUnit
                    rightPadding: 36 * Theme.wUnit
                    Accessible.name: qsTrId("setting_delete_workspace_desc_mobile")
                    onTextChanged: root.zone.setTypedEmail(emailField.text)
                    background: Rectangle {
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.white
                        border.width: emailField.activeFocus && !root.zone.emailMatches ? 2 * Theme.wUnit : 1
                        border.color: emailField.activeFocus ? (root.zone.emailMatches ? Theme.colors.gray300 : Theme.colors.red600)
                                                             : (root.zone.showsClear ? Theme.colors.red600 : Theme.colors.gray300)
                    }
                }
                // The rest of the address, behind what was typed.
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: emailField.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.zone.emailMatches
                    enabled: false
                    Text {
                        text: root.zone.typedEmail
                        color: Theme.colors.transparent
                        font: emailField.font
                    }
                    Text {
                        objectName: "deleteEmailGhost"
                        text: root.zone.ghostText
                        color: Theme.colors.gray300
                        font: emailField.font
                    }
                }
                Clickable {
                    objectName: "deleteEmailClear"
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * Theme.wUnit
                    height: 24 * Theme.wUnit
                    visible: root.zone.showsClear
                    text: qsTrId("btn_cancel")
                    onClicked: {
                        emailField.text = "";
                        emailField.forceActiveFocus();
                    }
                    AssetBuilder {
                        anchors.fill: parent
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.red600
                    }
                }
            }

            DialogActionButton {
                objectName: "deleteWorkspaceConfirm"
                width: content.width
                height: 44 * Theme.hUnit
                enabled: root.zone.emailMatches
                opacity: root.zone.emailMatches ? 1 : 0.3
                text: qsTrId("setting_delete_workspace_btn_delete")
                Accessible.name: text
                fillColor: Theme.colors.red600
                borderColor: Theme.colors.red600
                labelColor: Theme.colors.white
                labelStyle: Theme.text14SemiBold
                onClicked: {
                    root.confirmed = true;
                    root.close();
                }
            }
            DialogActionButton {
                objectName: "deleteWorkspaceCancel"
                width: content.width
                height: 44 * Theme.hUnit
                text: qsTrId("btn_cancel")
                Accessible.name: text
                fillColor: Theme.colors.white
                borderColor: Theme.colors.gray300
                labelColor: Theme.colors.gray800
                labelStyle: Theme.text14SemiBold
                onClicked: root.close()
            }
        }
    }
}
