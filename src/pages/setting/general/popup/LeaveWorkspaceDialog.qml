import QtQuick
import Kestrum

// Asks a member or admin whether to leave the workspace: true for Leave,
// false for Cancel, null when dismissed.
SettingDialogFrame {
    id: root

    required property string workspaceName

    objectName: "leaveWorkspaceDialog"
    title: Tr.format(qsTrId("setting_leave_sheet_title"), [root.workspaceName])
    message: qsTrId("setting_leave_confirmation_message")
    primaryLabel: qsTrId("setting_leave_btn_leave")
    primaryLineColor: Theme.colors.red700
    secondaryLabel: qsTrId("setting_leave_btn_cancel")
}
