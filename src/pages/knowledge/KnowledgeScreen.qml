pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld knowledge tab: the drive's browser, with the pages it pushes
// over it (the move page) on its own page stack.
FocusScope {
    id: root
    objectName: "knowledgeScreen"

    readonly property KnowledgeScreenState screenState: screenState

    KnowledgeScreenState {
        id: screenState
        onMoveRequested: (folderIds, documentIds, currentFolderId, knowledgeId) => {
            stack.push(movePage, {
                folderIds: folderIds,
                documentIds: documentIds,
                sourceFolderId: currentFolderId,
                knowledgeId: knowledgeId
            }, result => screenState.moveFinished(result));
        }
        onTagsRequested: (itemIds, tags, subtitle, bulk) => tagSheet.edit(itemIds, tags, subtitle, bulk)
        onRenameRequested: (itemId, name) => renameSheet.edit(itemId, name)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    // The preview sheet of the files the drive opens.
    FilePreviewSheetHost {}

    HandheldPageStack {
        id: stack
        anchors.fill: parent
        focus: true
        initialItem: KnowledgeBrowserPage {
            screenState: screenState
        }
    }

    KnowledgeRenameSheet {
        id: renameSheet
        screenState: screenState
    }

    KnowledgeTagSheet {
        id: tagSheet
        onFinished: changed => screenState.tagsFinished(changed)
    }

    Component {
        id: movePage
        MoveFilesPage {}
    }
}
