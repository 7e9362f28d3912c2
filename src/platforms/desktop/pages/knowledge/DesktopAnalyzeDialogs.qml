// The dialogs are components the Loaders create; they are not bound (Qt 6.4
// refuses bound components made elsewhere), so they reach the ids here
// through the context, which qmllint cannot follow. A closed dialog is
// dropped once its own close has finished.
// qmllint disable unqualified type
import QtQuick
import Kestrum

// The duplicate-analysis dialogs of the drive screen: the scope dialog and
// the report. Each opening makes a fresh dialog; closing drops it.
Item {
    id: root

    required property DesktopKnowledgeScreenState screenState

    Connections {
        target: root.screenState
        function onAnalyzeScopeRequested(currentFolderId: string) {
            scopeLoader.currentFolderId = currentFolderId;
            scopeLoader.active = true;
        }
        function onAnalyzeReportRequested(scopeType: string, folderId: string) {
            reportLoader.scopeType = scopeType;
            reportLoader.folderId = folderId;
            reportLoader.batchId = "";
            reportLoader.active = true;
        }
    }
    // Review on the upload check panel: the batch's report.
    Connections {
        target: UploadCheckPanelState
        function onReviewRequested(batchId: string) {
            reportLoader.scopeType = "batch";
            reportLoader.folderId = "";
            reportLoader.batchId = batchId;
            reportLoader.active = true;
        }
    }

    Loader {
        id: scopeLoader
        objectName: "analyzeScopeLoader"
        property string currentFolderId: ""
        active: false
        sourceComponent: DesktopAnalyzeScopeDialog {
            currentFolderId: scopeLoader.currentFolderId
            Component.onCompleted: open()
            onClosed: Qt.callLater(() => scopeLoader.active = false)
            onConfirmed: (scopeType, folderId) => root.screenState.openAnalyzeReport(scopeType, folderId)
        }
    }

    Loader {
        id: reportLoader
        objectName: "analyzeReportLoader"
        property string scopeType: "drive"
        property string folderId: ""
        property string batchId: ""
        active: false
        sourceComponent: DesktopAnalyzeReportDialog {
            scopeType: reportLoader.scopeType
            folderId: reportLoader.folderId
            batchId: reportLoader.batchId
            Component.onCompleted: open()
            onClosed: {
                UploadCheckPanelState.reportClosed(reportLoader.batchId);
                Qt.callLater(() => reportLoader.active = false);
            }
            onContinueBuilding: UploadCheckPanelState.continueBuilding()
            onGoToReview: root.screenState.onGoToReview()
        }
    }
}
