pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The upload menu of the knowledge tab: a photo from the camera, pictures
// from the gallery, files, or a new folder in the folder shown. The sheet
// stays behind a picker and closes once the pick is over.
BottomSheet {
    id: root

    required property KnowledgeUploadState uploadState

    objectName: "knowledgeUploadSheet"
    accessibleName: qsTrId("btn_upload_file")

    Connections {
        target: root.uploadState
        function onMenuCloseRequested() {
            root.close();
        }
    }

    Column {
        width: root.availableWidth
        Repeater {
            model: [{key: "camera", label: qsTrId("btn_camera"), icon: AppAssets.cameraUploadIcon.path},
                {key: "picture", label: qsTrId("btn_take_picture"), icon: AppAssets.pictureUploadIcon.path},
                {key: "file", label: qsTrId("btn_upload_file"), icon: AppAssets.uploadIcon.path},
                {key: "folder", label: qsTrId("btn_add_folder"), icon: AppAssets.folderUploadIcon.path}]
            delegate: Clickable {
                id: entry
                required property var modelData
                required property int index
                objectName: "knowledgeUploadEntry_" + entry.modelData.key
                width: root.availableWidth
                height: 52 * Theme.hUnit
                focus: entry.index === 0
                text: entry.modelData.label
                onClicked: {
                    if (entry.modelData.key === "camera")
                        root.uploadState.takePhoto();
                    else if (entry.modelData.key === "picture")
                        root.uploadState.pickPictures();
                    else if (entry.modelData.key === "file")
                        root.uploadState.pickFiles();
                    else
                        root.uploadState.addFolder();
                }
                Row {
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: entry.modelData.icon
                        color: Theme.colors.gray800
                    }
                    HandheldText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.label
                        color: Theme.colors.gray800
                        textStyle: Theme.text14Medium
                    }
                }
            }
        }
        Item {
            width: root.availableWidth
            height: 24 * Theme.hUnit
        }
    }
}
