pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld knowledge tab: the drive's browser, with the pages it pushes
// over it (the move page, the trash) on its own page stack.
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
        onShareRequested: (ids, title) => shareSheet.share(ids, title)
        onTrashRequested: stack.push(trashPage, {}, () => screenState.trashClosed())
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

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

    ShareFileSheet {
        id: shareSheet
        onChanged: screenState.shareChanged()
    }

    Component {
        id: movePage
        MoveFilesPage {}
    }

    Component {
        id: trashPage
        TrashPage {}
    }
}
