pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The selection bar's "Analyze folder": analyses the one selected folder
// straight away. Draws nothing without a folder. Reachable with Tab;
// Return or Space presses it.
Rectangle {
    id: root

    property string folderId: ""

    signal analyzeFolder(string folderId)

    visible: root.folderId !== ""
    implicitWidth: root.visible ? 28 : 0
    implicitHeight: root.visible ? 28 : 0
    radius: 6
    color: hover.hovered ? Theme.colors.gray100 : Theme.colors.white
    border.width: root.activeFocus ? 2 : 0
    border.color: Theme.colors.focusRing
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("analyze_folder_action_label")
    Accessible.description: qsTrId("analyze_folder_action_tooltip")
    Accessible.onPressAction: root.analyzeFolder(root.folderId)
    Keys.onReturnPressed: root.analyzeFolder(root.folderId)
    Keys.onEnterPressed: root.analyzeFolder(root.folderId)
    Keys.onSpacePressed: root.analyzeFolder(root.folderId)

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
