pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The drive-wide duplicate analysis of the knowledge tab: the scope sheet
// (with its folder picker), the report of the chosen scope (or of a folder
// its action sheet analyses), and the duplicate review, pushed on the tab's
// page stack. The drive refreshes once a report or the review closes, as
// files may have gone to the trash.
Item {
    id: root

    required property HandheldPageStack stack
    required property KnowledgeScreenState screenState

    function openReview() {
        root.stack.push(reviewPage, {}, () => root.screenState.refresh());
    }

    Connections {
        target: root.screenState
        function onAnalyzeRequested(folderId: string, folderName: string) {
            scopeSheet.ask(folderId, folderName);
        }
        function onReviewRequested() {
            root.openReview();
        }
        function onFolderReportRequested(folderId: string, folderName: string) {
            root.stack.push(reportPage, {
                scopeType: "folder",
                folderId: folderId,
                scopeLabel: folderName
            }, () => root.screenState.refresh());
        }
    }

    AnalyzeScopeSheet {
        id: scopeSheet
        onPickFolderRequested: root.stack.push(pickerPage, {}, folder => scopeSheet.folderPicked(folder))
        onConfirmed: (scopeType, folderId, folderName) => {
            root.stack.push(reportPage, {
                scopeType: scopeType,
                folderId: folderId,
                scopeLabel: folderName
            }, outcome => {
                root.screenState.refresh();
                if (outcome === "goToReview")
                    root.openReview();
            });
        }
    }

    Component {
        id: pickerPage
        AnalyzeFolderPickerPage {}
    }

    Component {
        id: reportPage
        AnalyzeReportPage {}
    }

    Component {
        id: reviewPage
        DuplicateReviewPage {}
    }
}
