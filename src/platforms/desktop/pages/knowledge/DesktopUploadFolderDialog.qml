pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Asked before a folder is uploaded: the new folder's name and, inside an
// open folder, whether it shares its parent's access or is private.
Popup {
    id: root
    objectName: "uploadFolderDialog"

    required property UploadFolderDialogState dialog

    component PermissionCard: Rectangle {
        id: card
        required property string title
        required property string subtitle
        required property bool chosen
        signal picked()
        width: parent.width
        height: 64
        radius: 10
        color: card.chosen ? Theme.colors.blue50 : Theme.colors.white
        border.width: card.chosen ? 1.5 : 1
        border.color: card.chosen ? Theme.colors.blue500 : Theme.colors.gray200
        Rectangle {
            id: mark
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: Theme.colors.white
            border.width: card.chosen ? 5 : 1.5
            border.color: card.chosen ? Theme.colors.blue500 : Theme.colors.gray300
        }
        Column {
            anchors.left: mark.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            AppText {
                width: parent.width
                text: card.title
                textStyle: Theme.text14SemiBold
                color: Theme.colors.gray900
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            AppText {
                width: parent.width
                text: card.subtitle
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        TapHandler {
            onTapped: card.picked()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 24
    visible: root.dialog.shown
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.colors.blackAlpha30 }
    background: Rectangle { radius: 12; color: Theme.colors.white }
    onClosed: root.dialog.cancel()

    Column {
        width: root.availableWidth
        spacing: 16

        Column {
            width: parent.width
            spacing: 4
            AppText {
                objectName: "uploadFolderTitle"
                width: parent.width
                text: qsTrId("upload_folder_title")
                textStyle: Theme.text18SemiBold
                color: Theme.colors.gray900
            }
            AppText {
                width: parent.width
                text: qsTrId("upload_folder_subtitle")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
        }

        Rectangle {
            width: parent.width
            height: 44
            radius: 8
            color: Theme.colors.gray50
            border.color: Theme.colors.gray200
            AssetBuilder {
                id: folderIcon
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                path: AppAssets.folderIcon.path
            }
            AppText {
                objectName: "uploadFolderName"
                anchors.left: folderIcon.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: root.dialog.folderName
                textStyle: Theme.text14Medium
                color: Theme.colors.gray800
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Column {
            width: parent.width
            spacing: 8
            visible: root.dialog.showsPermissions
            PermissionCard {
                objectName: "uploadFolderInherit"
                title: qsTrId("permission_inherit_title")
                subtitle: qsTrId("permission_inherit_subtitle")
                chosen: root.dialog.inherit
                onPicked: root.dialog.chooseInherit(true)
            }
            PermissionCard {
                objectName: "uploadFolderPrivate"
                title: qsTrId("permission_private_title")
                subtitle: qsTrId("permission_private_subtitle")
                chosen: !root.dialog.inherit
                onPicked: root.dialog.chooseInherit(false)
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            Button {
                objectName: "uploadFolderCancel"
                text: qsTrId("action_cancel")
                flat: true
                onClicked: root.dialog.cancel()
            }
            Button {
                objectName: "uploadFolderUpload"
                text: qsTrId("action_upload")
                highlighted: true
                onClicked: root.dialog.upload()
            }
        }
    }
}
