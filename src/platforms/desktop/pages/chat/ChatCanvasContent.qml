pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The canvas beside a conversation: the canvas header (title edited in
// place, download, share or add to knowledge, the more menu with Rename
// and Delete, close) above the canvas editor; the editor's skeleton while
// the canvas loads, the error with Retry, or "Select a canvas to view".
Rectangle {
    id: root

    property string canvasId: ""
    property string canvasTitle: ""
    property string conversationId: ""
    // Opened from a message's card, with the card's copy of the canvas.
    property bool hasCard: false
    property string cardContent: ""
    readonly property ChatCanvasState canvasState: chatCanvas

    signal close()
    signal canvasDeleted(string canvasId)

    objectName: "chatCanvasContent"
    color: Theme.colors.white

    ChatCanvasState {
        id: chatCanvas
        editor: editor.controller
        onNotice: (text, withCheck, failed) => failed ? ToastHelper.showError(text)
                                                     : ToastHelper.showSuccess(text, withCheck ? "assets/app/svg/check_icon.svg" : "")
        onRenamed: renameDialog.close()
        onCanvasDeleted: id => root.canvasDeleted(id)
        onCloseRequested: root.close()
        onShareRequested: (id, title) => ShareDialogController.show(id, title)
        onAddToKnowledgeAsked: (id, content, conversation, title) => addToKnowledgeLoader.setSource(
            "qrc:/Kestrum/platforms/desktop/widgets/canvas/DesktopAddToKnowledgeDialog.qml",
            { canvasId: id, content: content, conversationId: conversation, title: title })
    }

    onCanvasIdChanged: root.showCanvas()
    onHasCardChanged: root.showCanvas()
    onCardContentChanged: root.showCanvas()
    Component.onCompleted: root.showCanvas()

    function showCanvas() {
        chatCanvas.show(root.canvasId, root.hasCard, root.canvasTitle, root.cardContent, root.conversationId);
    }

    DesktopCanvasHeader {
        id: header
        objectName: "chatCanvasHeader"
        width: parent.width
        visible: chatCanvas.view !== "empty"
        chatCanvas: chatCanvas
        hasFullscreen: false
        hasChat: false
        hasClose: true
        onTitleCommitted: title => chatCanvas.commitTitle(title)
        onDownloadRequested: format => chatCanvas.download(format)
        onShareRequested: chatCanvas.share()
        onAddToKnowledgeRequested: chatCanvas.addToKnowledge()
        onMoreRequested: canvasMenu.popup(root, root.width - 180, 40)
        onCloseRequested: root.close()
    }

    DesktopCanvasEditor {
        id: editor
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: chatCanvas.view === "canvas" || chatCanvas.view === "local"
        content: chatCanvas.content
        onDocumentChanged: chatCanvas.contentEdited()
    }

    Column {
        objectName: "chatCanvasSkeleton"
        anchors.top: header.bottom
        x: 24
        y: header.height + 24
        width: parent.width - 48
        spacing: 10
        visible: chatCanvas.view === "loading"
        Rectangle { width: 280; height: 28; radius: 4; color: Theme.colors.skeleton }
        Item { width: 1; height: 14 }
        Repeater {
            model: [1.0, 0.95, 0.88, 0.7, 0, 0.92, 0.85, 0.78, 0.55]
            delegate: Rectangle {
                required property real modelData
                width: parent.width * modelData
                height: 16
                radius: 4
                color: Theme.colors.skeleton
            }
        }
    }

    Column {
        objectName: "chatCanvasError"
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 10
        visible: chatCanvas.view === "error"
        AssetBuilder { anchors.horizontalCenter: parent.horizontalCenter; width: 32; height: 32; path: "assets/app/svg/alert_circle_icon.svg" }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: chatCanvas.errorMessage; font.pixelSize: Theme.fontSizes.px14; color: Theme.colors.gray700 }
        Text {
            objectName: "chatCanvasRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Retry"
            font.pixelSize: Theme.fontSizes.px14
            font.weight: Font.DemiBold
            color: Theme.colors.blue600
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: chatCanvas.retry() }
        }
    }

    Column {
        objectName: "chatCanvasEmpty"
        anchors.centerIn: parent
        spacing: 10
        visible: chatCanvas.view === "empty"
        AssetBuilder { anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 64; path: "assets/app/svg/new_canvas_file_icon.svg"; color: Theme.colors.gray300 }
        Text { text: "Select a canvas to view"; font.pixelSize: Theme.fontSizes.px14; color: Theme.colors.gray500 }
    }

    DesktopCanvasRefine {
        anchors.fill: parent
        editor: editor
        canvasId: chatCanvas.canvasId
        conversationId: root.conversationId
    }

    // What had the keyboard when the menu opened has it again once the
    // menu, or the dialog it opened, closes.
    property Item focusBeforeMenu: null
    function giveFocusBack() {
        if (renameDialog.visible || deleteDialog.visible || canvasMenu.visible)
            return;
        FocusTools.handBack(root.focusBeforeMenu);
        root.focusBeforeMenu = null;
    }

    Menu {
        id: canvasMenu
        onAboutToShow: root.focusBeforeMenu = root.Window.activeFocusItem
        onClosed: root.giveFocusBack()
        objectName: "chatCanvasMenu"
        property string accessibleName: qsTrId("a11y_more_actions")
        background: Rectangle {
            implicitWidth: 160
            radius: 8
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
        }
        DesktopCanvasMenuItem {
            objectName: "chatCanvasMenuRename"
            visible: chatCanvas.hasMenuEntries
            height: chatCanvas.hasMenuEntries ? 40 : 0
            text: "Rename"
            iconPath: "assets/app/svg/rename_icon.svg"
            textColor: Theme.colors.gray700
            onTriggered: renameDialog.openFor(chatCanvas.title)
        }
        DesktopCanvasMenuItem {
            objectName: "chatCanvasMenuDelete"
            visible: chatCanvas.hasMenuEntries
            height: chatCanvas.hasMenuEntries ? 40 : 0
            text: "Delete"
            iconPath: "assets/app/svg/trash_icon.svg"
            textColor: Theme.colors.red600
            onTriggered: deleteDialog.open()
        }
    }

    DesktopRenameCanvasDialog {
        id: renameDialog
        onClosed: root.giveFocusBack()
        onSaveRequested: title => chatCanvas.rename(title)
    }

    DesktopCanvasDeleteDialog {
        id: deleteDialog
        onClosed: root.giveFocusBack()
        question: "Delete this canvas?"
        onConfirmed: chatCanvas.deleteCanvas()
    }

    Loader {
        id: addToKnowledgeLoader
    }
    Connections {
        target: addToKnowledgeLoader.item
        ignoreUnknownSignals: true
        function onAdded() {
            chatCanvas.addedToKnowledge();
        }
        function onClosed() {
            addToKnowledgeLoader.source = "";
        }
    }

    // The drive's share dialog for the canvas; a change of access brings
    // the canvas's record again.
    DesktopShareDialogHost {}
    Connections {
        target: ShareDialogController
        function onShared(ids: list<string>) {
            chatCanvas.reloadDetail();
        }
    }
}
