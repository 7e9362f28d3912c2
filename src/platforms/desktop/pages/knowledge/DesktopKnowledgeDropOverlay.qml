pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Over the content while files of the desktop are dragged over it.
Rectangle {
    id: root
    objectName: "desktopKnowledgeDropOverlay"

    color: Theme.colors.blue500Alpha10
    border.width: 2
    border.color: Theme.colors.blue500

    Column {
        anchors.centerIn: parent
        spacing: 12

        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            path: AppAssets.uploadIcon.path
            color: Theme.colors.blue600
        }
        AppText {
            text: "Drop files to upload"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.blue600
        }
    }
}
