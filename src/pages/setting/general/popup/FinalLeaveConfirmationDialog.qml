import QtQuick
import Kestrum

// The owner's last word before leaving: true for Leave, false for Cancel,
// null when dismissed.
SettingDialogFrame {
    id: root

    required property string workspaceName

    objectName: "finalLeaveConfirmationDialog"
    title: Tr.format(qsTrId("setting_leave_confirmation_title"), [root.workspaceName])
    message: qsTrId("setting_leave_confirmation_message")
    primaryLabel: qsTrId("setting_leave_btn_leave")
    primaryLineColor: Theme.colors.red700
    secondaryLabel: qsTrId("setting_leave_btn_cancel")
    buttonHeight: 48 * Theme.hUnit
}
