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
    Clickable {
        anchors.fill: parent
        text: "New"
        accessibleRole: Accessible.ButtonMenu
        onClicked: menu.popup(root, 0, root.height + 4)
    }

    // Styled like the drive's other menus, and kept 8 clear of the window's
    // edges (the header's button sits at its right edge).
    Menu {
        id: menu
        property string accessibleName: "New"
        objectName: "desktopNewButtonMenu"
        margins: 8
        topPadding: 4
        bottomPadding: 4
        background: DesktopPopupBackground {
            implicitWidth: 200
        }

        DesktopCanvasMenuItem {
            objectName: "desktopNewAddFolder"
            implicitWidth: 200
            text: "Add folder"
            iconPath: AppAssets.addFolderIcon.path
            textColor: Theme.colors.gray800
            onTriggered: root.addFolder()
        }
        DesktopCanvasMenuItem {
            objectName: "desktopNewUploadFiles"
            implicitWidth: 200
            text: "Upload files"
            iconPath: AppAssets.uploadIcon.path
            textColor: Theme.colors.gray800
            onTriggered: root.uploadFiles()
        }
        DesktopCanvasMenuItem {
            objectName: "desktopNewUploadFolder"
            implicitWidth: 200
            text: qsTrId("action_upload_folder")
            iconPath: AppAssets.folderUploadIcon.path
            textColor: Theme.colors.gray800
            onTriggered: root.uploadFolder()
        }
    }
}
