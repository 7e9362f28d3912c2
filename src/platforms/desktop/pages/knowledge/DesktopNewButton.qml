pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// "New" with its menu: add a folder, upload files, upload a folder.
Rectangle {
    id: root
    objectName: "desktopNewButton"

    signal addFolder()
    signal uploadFiles()
    signal uploadFolder()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 32
    radius: 8
    color: hover.hovered ? Theme.colors.gray100 : Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            path: AppAssets.plusIcon.path
            color: Theme.colors.gray800
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "New"
            textStyle: Theme.text14Medium
            color: Theme.colors.gray800
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: menu.popup(root, 0, root.height + 4)
    }

    Menu {
        id: menu
        objectName: "desktopNewButtonMenu"

        MenuItem {
            objectName: "desktopNewAddFolder"
            text: "Add folder"
            onTriggered: root.addFolder()
        }
        MenuItem {
            objectName: "desktopNewUploadFiles"
            text: "Upload files"
            onTriggered: root.uploadFiles()
        }
        MenuItem {
            objectName: "desktopNewUploadFolder"
            text: qsTrId("action_upload_folder")
            onTriggered: root.uploadFolder()
        }
    }
}
