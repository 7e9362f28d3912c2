pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The desktop drive destination: the folder panel at the left, a divider
// that resizes it, and the content of the chosen section. The whole screen
// is one focus scope that takes the keyboard shortcuts of the list.
FocusScope {
    id: root
    objectName: "desktopKnowledgeContent"

    focus: true
    // While it holds the keyboard itself (the arrows then move the list's
    // marked row), a screen reader names it by what it shows.
    Accessible.role: Accessible.Pane
    Accessible.name: screenState.currentTitle
    // Shown in the shell (from the sidebar, too): the list takes the keyboard
    // as it comes in, before anything opened meanwhile could have it.
    StackView.onActivating: root.forceActiveFocus()

    DesktopKnowledgeScreenState {
        id: screenState
        objectName: "desktopKnowledgeScreenState"
        folderPanel: panelState
        onShownAgain: root.forceActiveFocus()
    }

    DesktopFolderPanelState {
        id: panelState
        objectName: "desktopFolderPanelState"
        selectedFolderId: screenState.currentFolderId
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Shift && !event.isAutoRepeat) {
            screenState.setShiftPressed(true);
        } else if (event.key === Qt.Key_A && (event.modifiers & (Qt.ControlModifier | Qt.MetaModifier))) {
            event.accepted = screenState.onSelectAllKey();
        } else if (event.key === Qt.Key_Down) {
            screenState.moveFocus(1);
        } else if (event.key === Qt.Key_Up) {
            screenState.moveFocus(-1);
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            screenState.openFocused();
        } else if (event.key === Qt.Key_Space) {
            screenState.toggleFocusedSelection();
        } else if (event.key === Qt.Key_Delete) {
            screenState.requestDelete();
        } else {
            event.accepted = false;
        }
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Shift && !event.isAutoRepeat)
            screenState.setShiftPressed(false);
        event.accepted = false;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    DesktopFolderPanel {
        id: panel
        objectName: "desktopFolderPanel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: screenState.folderPanelWidth
        panelState: panelState
        selectedSection: screenState.section
        allFilesSelected: screenState.allFilesSelected
        onFolderSelected: folderId => screenState.onFolderSelectedFromTree(folderId)
        onSectionSelected: section => screenState.onSectionSelected(section)
        onDropOnFolder: (payload, folderId) => screenState.handleDragMove(payload, folderId)
        onFolderMenuRequested: (folderId, anchor, window) => screenState.requestTreeFolderMenu(folderId, anchor, window)
        onDropOnRoot: payload => screenState.handleDragMoveToRoot(payload)
        onDropOnTrash: payload => screenState.handleDragToTrash(payload)
        onAddFolder: driveActions.actions.onAddFolder(true)
        onUploadFiles: screenState.onUploadFiles(true)
        onUploadFolder: screenState.onUploadFolder(true)
    }

    DesktopKnowledgeDivider {
        id: divider
        anchors.left: panel.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onDelta: distance => screenState.onDividerDelta(distance)
    }

    Item {
        id: content
        objectName: "desktopKnowledgeContentArea"
        anchors.left: divider.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        clip: true

        // Files dragged in from the desktop's file manager; drags of the
        // list's own items carry other keys and never show the overlay.
        DropArea {
            id: fileDrop
            objectName: "desktopKnowledgeFileDrop"
            anchors.fill: parent
            keys: ["text/uri-list"]
            enabled: screenState.acceptsFileDrops
            onEntered: drag => {
                drag.accepted = screenState.onFileDragMove(undefined, drag.hasUrls);
            }
            onExited: screenState.onFileDragExit()
            onDropped: drop => {
                screenState.uploadDroppedFiles(drop.urls);
                drop.accept(Qt.CopyAction);
            }
        }

        DesktopKnowledgeFileList {
            id: fileList
            objectName: "desktopKnowledgeFileList"
            anchors.fill: parent
            visible: screenState.showsFileList
            screenState: screenState
            itemActions: driveActions.actions
            floatingInset: Math.max(ragStatus.visible ? ragStatus.height + ragStatus.anchors.bottomMargin + 8 : 0,
                                    checkPanel.visible ? checkPanel.height + checkPanel.anchors.bottomMargin + 8 : 0,
                                    uploadPanel.visible ? uploadPanel.height + 8 : 0)
            onBackgroundClicked: root.forceActiveFocus()
            onAddFolder: driveActions.actions.onAddFolder(false)
            onUploadFiles: screenState.onUploadFiles(false)
            onUploadFolder: screenState.onUploadFolder(false)
        }

        Loader {
            id: trash
            objectName: "desktopTrashLoader"
            anchors.fill: parent
            active: screenState.showsTrash
            source: "DesktopTrashContent.qml"
        }

        Connections {
            target: trash.item
            ignoreUnknownSignals: true
            function onItemsRestored() {
                screenState.onItemsRestored();
            }
        }

        Loader {
            objectName: "desktopRagProgressLoader"
            anchors.fill: parent
            active: screenState.showsRagProgress
            source: "DesktopRagProgressView.qml"
        }

        Loader {
            id: tags
            objectName: "desktopTagManagementLoader"
            anchors.fill: parent
            active: screenState.showsTags
            source: "DesktopTagManagementContent.qml"
        }

        Connections {
            target: tags.item
            ignoreUnknownSignals: true
            function onViewItemsRequested(tagId) {
                screenState.handleViewItemsFromTag(tagId);
            }
        }

        Loader {
            id: sharedWithMe
            objectName: "desktopSharedWithMeLoader"
            anchors.fill: parent
            active: screenState.showsSharedWithMe
            source: "DesktopSharedWithMeContent.qml"
        }

        // The shared-with-me section acts on its items through the drive's dialogs.
        Binding {
            target: sharedWithMe.item
            property: "itemActions"
            value: driveActions.actions
            when: sharedWithMe.item !== null
        }

        Connections {
            target: sharedWithMe.item
            ignoreUnknownSignals: true
            function onOpenFolderRequested(folderId, name) {
                screenState.openSharedFolder(folderId, name);
            }
        }

        Loader {
            objectName: "desktopDuplicateReviewLoader"
            anchors.fill: parent
            active: screenState.showsReview
            source: "DesktopDuplicateReviewScreen.qml"
        }

        DesktopKnowledgeDropOverlay {
            anchors.fill: parent
            visible: screenState.isFileDragOver
        }

        DesktopDriveActionsLayer {
            id: driveActions
            anchors.fill: parent
            screenState: screenState
        }

        // At the bottom right, where its header stays as the list unfolds
        // upwards: at the top it would cover the sections' own buttons.
        DesktopRagProgressFloatingStatus {
            id: ragStatus
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            hidden: screenState.showsRagProgress
            onOpenRequested: screenState.onSectionSelected("rag_progress")
        }

        DesktopShareDialogHost {}

        DesktopAnalyzeDialogs {
            screenState: screenState
        }

        DesktopUploadCheckPanel {
            id: checkPanel
            anchors.right: parent.right
            anchors.rightMargin: 404
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
        }

        UploadProgressDesktop {
            id: uploadPanel
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.bottom: parent.bottom
        }

        DesktopUploadFolderDialog {
            dialog: screenState.uploadFolderDialog
        }
    }
}
