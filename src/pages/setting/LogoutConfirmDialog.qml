import QtQuick
import Kestrum

// Asks before signing out. It does nothing itself: `finished` gives true
// for "Log out", false for "Cancel" and null when dismissed, and the caller
// acts on it.
SettingDialogFrame {
    objectName: "logoutConfirmDialog"
    title: qsTrId("setting_members_popup_logout_title")
    primaryLabel: qsTrId("setting_members_popup_logout_btn")
    primaryColor: Theme.colors.gray800
    secondaryLabel: qsTrId("setting_leave_btn_cancel")
}
