pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// An empty folder (or top level) without filters: an invitation to upload.
// Both buttons are disabled in a folder the person may only view.
Rectangle {
    id: root

    property bool isViewer: false

    signal uploadFiles()
    signal uploadFolder()

    implicitHeight: column.implicitHeight + 64
    radius: 12
    color: Theme.colors.gray50
    border.width: 1
    border.color: Theme.colors.gray300

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12

        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            path: AppAssets.uploadIcon.path
            color: Theme.colors.gray600
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Select or drag upload files to knowledge for AI use"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "By uploading files to Knowledge, you can enable AI to process and extract insights"
            textStyle: Theme.text14Regular
            color: Theme.colors.gray600
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            DesktopUploadButton {
                objectName: "desktopUploadFilesButton"
                label: "Upload files"
                enabled: !root.isViewer
                onPressed: root.uploadFiles()
            }
            DesktopUploadButton {
                objectName: "desktopUploadFolderButton"
                label: "Upload folder"
                enabled: !root.isViewer
                onPressed: root.uploadFolder()
            }
        }
    }
}
