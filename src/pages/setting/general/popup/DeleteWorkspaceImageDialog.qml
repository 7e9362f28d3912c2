import QtQuick
import Kestrum

// Asks before the workspace image is removed: true for the confirm button,
// false for Cancel. Only a button closes it.
SettingDialogFrame {
    id: root

    property string confirmLabel

    objectName: "deleteWorkspaceImageDialog"
    primaryLabel: root.confirmLabel
    secondaryLabel: qsTrId("setting_general_btn_cancel")
    dismissible: false
    sideDistance: 25 * Theme.wUnit
}
