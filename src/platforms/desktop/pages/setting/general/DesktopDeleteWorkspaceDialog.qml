pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Deleting a workspace is confirmed by typing the account e-mail: the rest
// of the address shows as a grey ghost after what was typed, and the
// delete button wakes only while the two match. A click outside closes it;
// a click on it outside the field takes the focus away.
Popup {
    id: root
    property string accessibleName: "Permanently delete your entire workspace?"

    required property DesktopDangerZoneState zone

    parent: Overlay.overlay
    visible: root.zone.deleteConfirmOpen
    modal: true
    dim: true
    padding: 24
    width: Math.min(410, (parent ? parent.width : 410) - 48)
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: emailField.forceActiveFocus()
    onClosed: root.zone.closeDeleteConfirm()

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        TapHandler {
            onTapped: root.forceActiveFocus()
        }
    }

    Flickable {
        width: root.availableWidth
        implicitHeight: Math.min(content.implicitHeight, (root.parent ? root.parent.height : 768) - 96)
        height: implicitHeight
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            spacing: 12

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                radius: 24
                color: Theme.colors.red50
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    path: AppAssets.alertCircleIcon.path
                    color: Theme.colors.red600
                }
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Permanently delete your entire workspace?"
                textStyle: Theme.text16SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "This action is permanent and cannot be undone. \n To confirm deletion, please enter your account email."
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
            AppText {
                text: "Workspaces you own"
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
            Rectangle {
                width: parent.width
                height: 64
                radius: 8
                border.width: 1
                border.color: Theme.colors.gray200
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    WorkspaceAvatar {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        workspace: root.zone.targetWorkspace
                        textStyle: Theme.text16SemiBold
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AppText {
                            width: root.availableWidth - 90
                            elide: Text.ElideRight
                            text: root.zone.targetName
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        AppText {
                            objectName: "deleteWorkspaceMembers"
                            text: root.zone.deleteCardMembers
                            textStyle: Theme.text12Regular
                            color: Theme.colors.gray500
                        }
                    }
                }
            }
            TextField {
                id: emailField
                objectName: "deleteEmailField"
                Accessible.name: "Enter your email"
                width: parent.width
                height: 36
                leftPadding: 12
                rightPadding: 36
                verticalAlignment: TextInput.AlignVCenter
                text: root.zone.typedEmail
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                font.pixelSize: Theme.fontSizes.px14
                color: root.zone.showsClear ? Theme.colors.red600 : Theme.colors.gray900
                onTextEdited: root.zone.setTypedEmail(emailField.text)
                background: Rectangle {
                    radius: 8
                    color: Theme.colors.white
                    border.width: emailField.activeFocus && !root.zone.emailMatches ? 2 : 1
                    border.color: (emailField.activeFocus && !root.zone.emailMatches) || root.zone.showsClear
                                  ? Theme.colors.red600 : Theme.colors.gray300
                }
                TextMetrics {
                    id: typedWidth
                    font: emailField.font
                    text: emailField.text
                }
                Text {
                    objectName: "deleteEmailGhost"
                    x: emailField.leftPadding + typedWidth.advanceWidth
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.zone.emailMatches
                    text: root.zone.ghostText
                    font: emailField.font
                    color: Theme.colors.gray400
                }
                Item {
                    objectName: "deleteEmailClear"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    visible: root.zone.showsClear
                    AssetBuilder {
                        anchors.fill: parent
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.red600
                    }
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: root.zone.setTypedEmail("")
                    }
                }
            }
            DesktopSettingDialogButton {
                objectName: "deleteWorkspaceConfirm"
                width: parent.width
                label: "Permanently Delete Workspace"
                fillColor: Theme.colors.red600
                active: root.zone.emailMatches && !root.zone.busy
                onClicked: root.zone.confirmDelete()
            }
            DesktopSettingDialogButton {
                objectName: "deleteWorkspaceCancel"
                width: parent.width
                label: "Cancel"
                textColor: Theme.colors.gray700
                onClicked: root.close()
            }
        }
    }
}
