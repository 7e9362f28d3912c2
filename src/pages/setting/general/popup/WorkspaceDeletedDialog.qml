import QtQuick
import Kestrum

// The notice after deleting the workspace; only its button closes it.
SettingDialogFrame {
    objectName: "workspaceDeletedDialog"
    title: qsTrId("setting_workspace_deleted_title")
    message: qsTrId("setting_workspace_deleted_message")
    primaryLabel: qsTrId("setting_workspace_deleted_btn_confirm")
    primaryColor: Theme.colors.gray900
    dismissible: false
}
