pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The last step of deleting an account: the workspaces the person owns
// with the new owner chosen for each, and the account e-mail to type
// before the deletion may go. A click outside does not close it.
Popup {
    id: root

    required property DeleteAccountProvider flow

    objectName: "finalDeleteAccountDialog"
    property string accessibleName: "Delete your entire account permanently?"
    parent: Overlay.overlay
    visible: root.flow.finalOpen
    modal: true
    dim: true
    padding: 20
    width: 410
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    closePolicy: Popup.NoAutoClose
    onOpened: emailField.forceActiveFocus()

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }

    Column {
        width: root.availableWidth
        spacing: 12

        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 28
            height: 28
            path: AppAssets.alertCircleIcon.path
            color: Theme.colors.red600
        }
        AppText {
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Delete your entire account permanently?"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "This action is permanent and cannot be undone. Your account and any workspaces you own will be deleted, file ownership will be transferred to the workspace owners, and you will lose access to all linked workspaces. To confirm deletion, please enter your account email."
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AppText {
            text: "Workspaces you own"
            textStyle: Theme.text12Medium
            color: Theme.colors.gray500
        }
        Column {
            objectName: "finalDeletePlaceholders"
            width: root.availableWidth
            height: 84
            spacing: 8
            clip: true
            visible: root.flow.countsLoading
            Repeater {
                model: 5
                delegate: Rectangle {
                    width: root.availableWidth
                    height: 38
                    radius: 8
                    border.width: 1
                    border.color: Theme.colors.gray200
                    Rectangle {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        radius: 12
                        color: Theme.colors.gray200
                    }
                    Column {
                        x: 42
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Rectangle {
                            width: 140
                            height: 12
                            radius: 3
                            color: Theme.colors.gray200
                        }
                        Rectangle {
                            width: 100
                            height: 10
                            radius: 3
                            color: Theme.colors.gray200
                        }
                    }
                }
            }
        }
        AppText {
            objectName: "finalDeleteCountsFailed"
            width: root.availableWidth
            visible: root.flow.countsFailed
            horizontalAlignment: Text.AlignHCenter
            text: "Failed to load member counts."
            textStyle: Theme.text14Regular
            color: Theme.colors.red600
        }
        ListView {
            id: rows
            objectName: "finalDeleteRows"
            width: root.availableWidth
            height: Math.min(contentHeight + 2, 220)
            visible: !root.flow.countsLoading && !root.flow.countsFailed
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: root.flow.finalRows
            delegate: Rectangle {
                id: row
                required property int index
                required property var workspace
                required property string name
                required property string memberText
                required property string ownerLine
                objectName: "finalWorkspaceItem_" + row.index
                width: ListView.view.width
                height: texts.implicitHeight + 20
                radius: 8
                border.width: 1
                border.color: Theme.colors.gray200
                WorkspaceAvatar {
                    id: avatar
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    workspace: row.workspace
                    textStyle: Theme.text14SemiBold
                }
                Column {
                    id: texts
                    anchors.left: avatar.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    AppText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.name
                        textStyle: Theme.text14SemiBold
                        color: Theme.colors.gray900
                    }
                    AppText {
                        text: row.memberText
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                    AppText {
                        objectName: "finalWorkspaceOwner_" + row.index
                        width: parent.width
                        visible: row.ownerLine !== ""
                        elide: Text.ElideRight
                        text: row.ownerLine
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray700
                    }
                }
            }
        }
        TextField {
            id: emailField
            objectName: "finalDeleteEmail"
            Accessible.name: "Account email"
            width: root.availableWidth
            text: root.flow.typedEmail
            placeholderText: root.flow.email
            inputMethodHints: Qt.ImhEmailCharactersOnly
            font.pixelSize: Theme.fontSizes.px14
            background: Rectangle {
                radius: 8
                border.width: emailField.activeFocus ? 2 : 1
                border.color: emailField.activeFocus ? Theme.colors.blue500 : Theme.colors.gray300
            }
            onTextEdited: root.flow.setTypedEmail(emailField.text)
        }
        DesktopSettingDialogButton {
            objectName: "finalDeleteConfirm"
            width: root.availableWidth
            label: "Permanently delete account"
            fillColor: Theme.colors.red600
            active: root.flow.emailMatches
            dimmedOpacity: 0.5
            onClicked: root.flow.confirmDelete()
        }
        DesktopSettingDialogButton {
            objectName: "finalDeleteCancel"
            width: root.availableWidth
            label: "Cancel"
            lineColor: Theme.colors.white
            textColor: Theme.colors.gray500
            onClicked: root.flow.cancelFinal()
        }
    }
}
