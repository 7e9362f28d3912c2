import QtQuick
import Kestrum

// The notice after leaving; only its button closes it.
SettingDialogFrame {
    objectName: "confirmLeaveDialog"
    title: qsTrId("setting_popup_confirm_leave_title")
    message: qsTrId("setting_popup_confirm_leave_message")
    primaryLabel: qsTrId("setting_popup_confirm_leave_btn")
    primaryColor: Theme.colors.gray800
    dismissible: false
}
