pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The review before an account is deleted: every workspace the person owns
// with what becomes of it (deleted with the account, or left to a new
// owner). A click outside does not close it.
Popup {
    id: root
    property string accessibleName: "Before you leave,\nplease review the workspaces you own below"

    required property DeleteAccountProvider flow

    objectName: "deleteAccountReview"
    parent: Overlay.overlay
    visible: root.flow.reviewOpen
    modal: true
    dim: true
    padding: 20
    width: 408
    x: ((parent ? parent.width : width) - width) / 2
    y: ((parent ? parent.height : height) - height) / 2
    closePolicy: Popup.NoAutoClose

    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha35 }

    background: Rectangle {
        radius: 16
        color: Theme.colors.white
        border.width: 1
        border.color: Theme.colors.gray200
    }

    Column {
        // Escape cancels, as Cancel does (a click outside changes nothing).
        Keys.onEscapePressed: root.flow.cancelReview()
        width: root.availableWidth
        spacing: 12

        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            path: AppAssets.alertCircleIcon.path
            color: Theme.colors.red600
        }
        AppText {
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Before you leave,\nplease review the workspaces you own below"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "You can delete any workspace you own immediately or transfer its ownership to another member."
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AppText {
            width: root.availableWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "If you reassign the owner role to another member, ownership of your files will be transferred to the new workspace owner."
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
        AppText {
            text: "Workspaces you own"
            textStyle: Theme.text12Medium
            color: Theme.colors.gray500
        }
        ListView {
            id: rows
            objectName: "deleteAccountReviewRows"
            width: root.availableWidth
            height: Math.min(contentHeight + 2, 300)
            clip: true
            spacing: 10
            boundsBehavior: Flickable.StopAtBounds
            model: root.flow.reviewRows
            delegate: DesktopWorkspaceActionItem {
                width: rows.width
                flow: root.flow
            }
        }
        Item {
            width: 1
            height: 4
        }
        DesktopSettingDialogButton {
            objectName: "deleteAccountReviewNext"
            width: root.availableWidth
            label: "Next"
            fillColor: Theme.colors.gray800
            active: root.flow.canGoNext
            onClicked: root.flow.next()
        }
        DesktopSettingDialogButton {
            objectName: "deleteAccountReviewCancel"
            width: root.availableWidth
            label: "Cancel"
            lineColor: Theme.colors.white
            textColor: Theme.colors.gray500
            onClicked: root.flow.cancelReview()
        }
    }
}
