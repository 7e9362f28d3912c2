pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The left column of the drive: "Drive" with the New button, "All Files"
// and the folder tree (loaded a level at a time), and under a divider the
// sections. It reports every choice and drop; the screen acts on them.
Rectangle {
    id: root

    required property DesktopFolderPanelState panelState
    required property string selectedSection
    required property bool allFilesSelected

    // The processing badge knows its count from the first look on.
    Component.onCompleted: RagProgressPolling.refreshCount()

    signal folderSelected(string folderId)
    signal sectionSelected(string section)
    signal dropOnFolder(var payload, string folderId)
    signal folderMenuRequested(string folderId, rect anchor, size window)
    signal dropOnRoot(var payload)
    signal dropOnTrash(var payload)
    signal addFolder()
    signal uploadFiles()
    signal uploadFolder()

    color: Theme.colors.gray50

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56

        AppText {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Drive"
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }

        DesktopNewButton {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            onAddFolder: root.addFolder()
            onUploadFiles: root.uploadFiles()
            onUploadFolder: root.uploadFolder()
        }
    }

    // "All Files" above the tree. (A ListView header would be a component
    // made by the view, which Qt 6.4 refuses for a view that a StackView made.)
    DesktopFolderSectionItem {
        id: allFiles
        objectName: "desktopAllFilesItem"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        height: 30
        label: "All Files"
        iconPath: AppAssets.folderRootIcon.path
        isSelected: root.allFilesSelected
        acceptsDrops: true
        onTapped: root.folderSelected("")
        onDropped: payload => root.dropOnRoot(payload)
    }

    LoadingIndicator {
        objectName: "desktopFolderTreeSpinner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: allFiles.bottom
        anchors.topMargin: 8
        visible: root.panelState.showsRootSpinner
        size: 16
    }

    ListView {
        id: tree
        objectName: "desktopFolderTree"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: allFiles.bottom
        anchors.bottom: sections.top
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.panelState.rows
        ScrollBar.vertical: ScrollBar {}

        delegate: DesktopFolderTreeItem {
            width: tree.width
            panelState: root.panelState
            onTapped: folderId => {
                root.folderSelected(folderId);
                root.panelState.expandFolderOnSelect(folderId);
            }
            onDropped: (payload, folderId) => root.dropOnFolder(payload, folderId)
            onMenuRequested: (folderId, anchor, window) => root.folderMenuRequested(folderId, anchor, window)
        }
    }

    Column {
        id: sections
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 2

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        DesktopFolderSectionItem {
            objectName: "desktopSectionReview"
            width: parent.width
            label: qsTrId("analyze_sidebar_review_label")
            iconPath: AppAssets.copyIcon.path
            isSelected: root.selectedSection === "review"
            badgeText: OpenClustersCountNotifier.badgeText
            onTapped: root.sectionSelected("review")
        }
        DesktopFolderSectionItem {
            objectName: "desktopSectionRagProgress"
            width: parent.width
            label: qsTrId("rag_progress_title")
            iconPath: AppAssets.aiBuildKnowledgeIcon.path
            isSelected: root.selectedSection === "rag_progress"
            badgeText: RagProgressNotifier.badgeText
            onTapped: root.sectionSelected("rag_progress")
        }
        DesktopFolderSectionItem {
            objectName: "desktopSectionShared"
            width: parent.width
            label: "Shared with me"
            iconPath: AppAssets.shareFolderIcon.path
            isSelected: root.selectedSection === "shared"
            onTapped: root.sectionSelected("shared")
        }
        DesktopFolderSectionItem {
            objectName: "desktopSectionTags"
            width: parent.width
            label: "Tags"
            iconPath: AppAssets.tagPanelIcon.path
            isSelected: root.selectedSection === "tags"
            onTapped: root.sectionSelected("tags")
        }
        DesktopFolderSectionItem {
            objectName: "desktopSectionTrash"
            width: parent.width
            label: "Trash"
            iconPath: AppAssets.trashIcon.path
            isSelected: root.selectedSection === "trash"
            acceptsDrops: true
            isDestructive: true
            onTapped: root.sectionSelected("trash")
            onDropped: payload => root.dropOnTrash(payload)
        }

        // What the workspace's files take; no action.
        Row {
            objectName: "desktopStorageLine"
            leftPadding: 12
            topPadding: 6
            bottomPadding: 4
            spacing: 8

            AssetBuilder {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                path: AppAssets.databaseIcon.path
                color: Theme.colors.gray500
            }
            AppText {
                objectName: "desktopStorageText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.panelState.storageText
                textStyle: Theme.text12Medium
                color: Theme.colors.gray500
            }
        }
    }
}
