pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The danger zone closing the general settings page: the one irreversible
// action that fits the person's role, and the dialogs of its flow. Shown
// to every role.
Column {
    id: root
    objectName: "desktopDangerZone"

    spacing: 16

    DesktopDangerZoneState {
        id: zone
        objectName: "desktopDangerZoneState"
    }

    AppText {
        text: "Danger zone"
        textStyle: Theme.text16SemiBold
        color: Theme.colors.gray900
    }
    Rectangle {
        width: root.width
        height: 1
        color: Theme.colors.red200
    }
    Item {
        width: root.width
        height: dangerButton.height
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Manage workspace"
            textStyle: Theme.text14Medium
            color: Theme.colors.gray700
        }
        Rectangle {
            id: dangerButton
            objectName: "dangerZoneButton"
            anchors.right: parent.right
            width: Math.max(64, dangerLabel.implicitWidth + 28)
            height: 36
            radius: 8
            color: dangerHover.hovered ? Theme.colors.red50 : Theme.colors.white
            border.width: 1
            border.color: Theme.colors.red600
            opacity: zone.busy ? 0.5 : 1
            AppText {
                id: dangerLabel
                objectName: "dangerZoneButtonLabel"
                anchors.centerIn: parent
                text: zone.actionLabel
                textStyle: Theme.text14SemiBold
                color: Theme.colors.red600
            }
            HoverHandler {
                id: dangerHover
                cursorShape: Qt.PointingHandCursor
            }
            Clickable {
                anchors.fill: parent
                text: zone.actionLabel
                onClicked: zone.act()
            }
        }
    }
    AppText {
        objectName: "dangerZoneError"
        width: root.width
        visible: zone.errorText !== ""
        wrapMode: Text.Wrap
        text: zone.errorText
        textStyle: Theme.text14Regular
        color: Theme.colors.red600
    }

    DesktopWorkspaceDialog {
        objectName: "leaveWorkspaceDialog"
        shown: zone.leaveQuestionOpen
        title: zone.leaveQuestionTitle
        message: "Ownership of your files will be transferred to the workspace owner"
        primaryLabel: "Leave"
        primaryColor: Theme.colors.red600
        primaryLineColor: Theme.colors.red700
        secondaryLabel: "Cancel"
        onPrimaryPressed: zone.answerLeaveQuestion(true)
        onSecondaryPressed: zone.answerLeaveQuestion(false)
        onDismissed: zone.answerLeaveQuestion(false)
    }
    DesktopDeleteOrLeaveDialog {
        objectName: "deleteOrLeaveDialog"
        zone: zone
    }
    DesktopDeleteWorkspaceDialog {
        objectName: "deleteWorkspaceDialog"
        zone: zone
    }
    DesktopWorkspaceDialog {
        objectName: "workspaceNoticeDialog"
        shown: zone.noticeOpen
        title: zone.noticeTitle
        message: zone.noticeMessage
        primaryLabel: "Confirm"
        primaryColor: zone.noticeNearBlack ? Theme.colors.gray900 : Theme.colors.gray800
        dismissible: false
        onPrimaryPressed: zone.closeNotice()
    }
}
