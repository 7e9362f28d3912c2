pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld knowledge tab: the drive's browser, with the pages it pushes
// over it (the move page, the trash) on its own page stack.
FocusScope {
    id: root
    objectName: "knowledgeScreen"

    readonly property KnowledgeScreenState screenState: screenState
    readonly property KnowledgeUploadState uploadState: uploadState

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
        onRenameRequested: (itemId, name, selected) => folderDialog.rename(itemId, name, selected)
        onShareRequested: (ids, title) => shareSheet.share(ids, title)
        onTrashRequested: stack.push(trashPage, {}, () => screenState.trashClosed())
        onUploadRequested: uploadSheet.open()
        onProcessingFailureShown: (itemId, title, detail) => errorDialog.show(itemId, title, detail)
    }

    KnowledgeUploadState {
        id: uploadState
        onListChanged: screenState.refresh()
        onFolderModalRequested: folderDialog.show()
        onReportRequested: batchId => {
            stack.push(reportPage, {
                scopeType: "batch",
                batchId: batchId
            }, () => uploadState.reportClosed());
        }
        onProgressShownChanged: {
            if (uploadState.progressShown)
                progressSheet.open();
            else
                progressSheet.close();
        }
        onShowsCheckSheetChanged: {
            if (uploadState.showsCheckSheet) {
                checkSheet.open();
            } else if (checkSheet.visible) {
                checkSheet.closingByState = true;
                checkSheet.close();
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    // The preview sheet of the files the drive opens.

    HandheldPageStack {
        id: stack
        anchors.fill: parent
        focus: true
        initialItem: KnowledgeBrowserPage {
            screenState: screenState
        }
    }

    KnowledgeErrorDialog {
        id: errorDialog
        onRetried: itemId => screenState.retryProcessing(itemId)
    }

    KnowledgeTagSheet {
        id: tagSheet
        onFinished: changed => screenState.tagsFinished(changed)
    }

    ShareFileSheet {
        id: shareSheet
        onChanged: screenState.shareChanged()
    }

    KnowledgeUploadSheet {
        id: uploadSheet
        uploadState: uploadState
    }
    Connections {
        target: uploadState
        function onMenuRequested() {
            uploadSheet.open();
        }
    }

    AddFolderDialog {
        id: folderDialog
        uploadState: uploadState
        screenState: screenState
        onSaved: uploadSheet.close()
    }

    DriveUploadChoiceDialog {
        uploadState: uploadState
        onOwnFilesChosen: {
            uploadSheet.open();
            uploadState.pickFiles();
        }
    }

    UploadProgressSheet {
        id: progressSheet
        uploadState: uploadState
    }

    UploadCheckSheet {
        id: checkSheet
        uploadState: uploadState
    }

    AnalysisFlow {
        stack: stack
        screenState: screenState
    }

    Component {
        id: reportPage
        AnalyzeReportPage {
            onContinueBuildingRequested: uploadState.continueBuilding()
        }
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
