pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld canvas: the app bar over the editor (or the error view), the
// loading overlay while the canvas comes, and the dialogs and sheets of the
// menu. Back (the bar's arrow, Escape, the system back key) saves pending
// edits before the page closes.
PushedPage {
    id: root

    property string canvasId: ""
    property string canvasTitle: ""
    property string canvasContent: ""
    property bool isDraft: false
    property string conversationId: ""
    // Opened to be shared: the share sheet comes once the editor has started
    // (when the canvas can be shared).
    property bool openShareOnStart: false

    objectName: "canvasPage"
    focus: true

    BackStep {
        onTaken: screen.back()
    }

    CanvasScreenState {
        id: screen
        objectName: "canvasScreenState"
        canvasId: root.canvasId
        openerTitle: root.canvasTitle
        openerContent: root.canvasContent
        isDraft: root.isDraft
        conversationId: root.conversationId
        editor: editorView.controller
        onCloseRequested: root.finish(null)
        onNotAccessible: root.finish(null)
        onRenamed: renameDialog.close()
        onRenameFailed: renameDialog.saving = false
        onRenameRefused: renameDialog.setAside()
        onRenameErrorClosed: renameDialog.comeBack()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.white
    }

    CanvasAppBar {
        id: appBar
        width: parent.width
        screen: screen
        onBackTapped: screen.back()
        onMenuChosen: key => root.runMenu(key)
    }

    Rectangle {
        id: rule
        anchors.top: appBar.bottom
        anchors.topMargin: 6 * Theme.hUnit
        width: parent.width
        height: 1
        color: Theme.colors.gray200
    }

    CanvasEditorView {
        id: editorView
        anchors.top: rule.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: screen.showsEditor
        readOnly: screen.readOnly
        content: screen.content
        onRefineRequested: refineSheet.openFor(editorView.controller)
    }

    CanvasErrorView {
        anchors.top: rule.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: screen.showsError
        message: screen.errorText
        canRetry: screen.canRetry
        onRetry: screen.retry()
    }

    AppLoading {
        anchors.fill: parent
        loading: screen.busy
    }

    RenameCanvasDialog {
        id: renameDialog
        onSaveRequested: name => screen.rename(name)
    }

    DownloadBottomSheet {
        id: downloadSheet
        options: screen.downloadOptions
        onChosen: key => screen.download(key)
    }

    AddToKnowledgeBottomSheet {
        id: knowledgeSheet
        canvasId: root.canvasId
        canvasTitle: screen.title
        conversationId: root.conversationId
        onAdded: screen.addedToKnowledgeBase()
    }

    ShareFileSheet {
        id: shareSheet
        onChanged: screen.shareChanged()
    }

    CanvasRefineSheet {
        id: refineSheet
        canvasId: root.canvasId
    }

    readonly property bool editorStarted: screen.showsEditor
    onEditorStartedChanged: {
        if (!root.editorStarted || !root.openShareOnStart)
            return;
        root.openShareOnStart = false;
        if (screen.menuNeeds("share") === "share")
            root.runMenu("share");
    }

    function runMenu(key: string) {
        if (key === "syncAIKnowledge") {
            screen.syncAIKnowledge();
            return;
        }
        const needs = screen.menuNeeds(key);
        if (needs === "rename")
            renameDialog.openWith(screen.title);
        else if (needs === "delete")
            screen.deleteCanvas();
        else if (needs === "download")
            downloadSheet.open();
        else if (needs === "share")
            shareSheet.share([screen.shareKnowledgeId], screen.title);
        else if (needs === "addKnowledge") {
            knowledgeSheet.content = screen.saveContent();
            knowledgeSheet.open();
        }
    }
}
