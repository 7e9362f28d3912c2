pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The selection bar's "Analyze folder": analyses the one selected folder
// straight away. Draws nothing without a folder.
Rectangle {
    id: root

    property string folderId: ""

    signal analyzeFolder(string folderId)

    visible: root.folderId !== ""
    implicitWidth: root.visible ? 28 : 0
    implicitHeight: root.visible ? 28 : 0
    radius: 6
    color: hover.hovered ? Theme.colors.gray100 : Theme.colors.white
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("analyze_folder_action_label")

    AssetBuilder {
        anchors.centerIn: parent
        width: 16
        height: 16
        path: AppAssets.searchIcon.path
        color: Theme.colors.gray700
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    DesktopAnalyzeHoverTip {
        text: qsTrId("analyze_folder_action_tooltip")
        shown: hover.hovered
    }
    TapHandler {
        objectName: "analyzeFolderActionTap"
        onTapped: root.analyzeFolder(root.folderId)
    }
}
