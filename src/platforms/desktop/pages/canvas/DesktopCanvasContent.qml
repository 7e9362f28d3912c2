pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The chosen canvas: nothing chosen, loading, the load's failure with
// "Retry", or the canvas card (header above the editor) with room at its
// right for the canvas chat (420 wide while the chat is open), and the AI
// refine over the whole content.
// Edits are saved two seconds after the last change, and before another
// canvas is shown, the screen is left or the window closes.
Rectangle {
    id: root
    objectName: "desktopCanvasContent"

    property string canvasId: ""
    property bool fullscreen: false
    // An extra control in the header, before the more button.
    property Component headerExtra: null
    readonly property DesktopCanvasContentProvider contentState: contentState
    signal toggleFullscreen()
    signal canvasDeleted(string id)

    color: Theme.colors.white

    DesktopCanvasContentProvider {
        id: contentState
        objectName: "desktopCanvasContentProvider"
        canvasId: root.canvasId
        editor: canvasEditor.controller
        onDeleted: id => root.canvasDeleted(id)
        onRenameFinished: renameDialog.close()
        onReadyToClose: root.Window.window.close()
    }

    Connections {
        target: root.Window.window
        function onClosing(close) {
            close.accepted = !contentState.holdClose();
        }
    }

    Component.onDestruction: contentState.saveNow()

    // Nothing chosen.
    Column {
        objectName: "canvasEmptyView"
        anchors.centerIn: parent
        spacing: 8
        visible: contentState.view === DesktopCanvasContentProvider.Empty
        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            path: "assets/app/svg/new_canvas_file_icon.svg"
            color: Theme.colors.gray300
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Select a canvas to view"
            textStyle: Theme.text16SemiBold
            color: Theme.colors.gray800
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Choose a canvas from the list or create a new one"
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
    }

    DesktopCanvasLoadingView {
        objectName: "canvasLoadingView"
        anchors.fill: parent
        anchors.margins: 16
        visible: contentState.view === DesktopCanvasContentProvider.Loading
    }

    Column {
        objectName: "canvasErrorView"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 420)
        spacing: 12
        visible: contentState.view === DesktopCanvasContentProvider.Error
        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            path: "assets/app/svg/refresh_fail_icon.svg"
            color: Theme.colors.red500
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: contentState.errorText
            textStyle: Theme.text14Medium
            color: Theme.colors.gray700
        }
        Button {
            objectName: "canvasRetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            flat: true
            text: "Retry"
            onClicked: contentState.retry()
        }
    }

    // The canvas: kept while operations on it run, so the header and the
    // editor keep their state.
    Item {
        id: canvasView
        objectName: "canvasView"
        anchors.fill: parent
        anchors.margins: 16
        visible: contentState.view === DesktopCanvasContentProvider.Canvas

        Rectangle {
            id: card
            objectName: "canvasCard"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: chatArea.left
            anchors.rightMargin: chatArea.width >= 1 ? 16 : 0
            radius: 24
            color: Theme.colors.white
            border.width: 1.4
            border.color: Theme.colors.gray200
            clip: true

            DesktopCanvasHeader {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 1
                contentState: contentState
                fullscreen: root.fullscreen
                extra: root.headerExtra
                onToggleFullscreen: root.toggleFullscreen()
                onTitleCommitted: title => contentState.commitTitle(title)
                onDownloadRequested: format => contentState.download(format)
                onStatusRefreshRequested: contentState.refreshStatus()
                onSyncRequested: contentState.syncAIKnowledge()
                onChatToggleRequested: contentState.toggleChat()
                onMoreRequested: moreMenu.popup(header.moreButton, header.moreButton.width, header.moreButton.height + 4)
                onShareRequested: contentState.share()
                onAddToKnowledgeRequested: addToKnowledge.setSource("qrc:/Kestrum/platforms/desktop/widgets/canvas/DesktopAddToKnowledgeDialog.qml", {
                    canvasId: contentState.externalCanvasId,
                    content: contentState.markdown(),
                    conversationId: contentState.detailConversationId,
                    title: contentState.title
                })
            }

            DesktopCanvasEditor {
                id: canvasEditor
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                anchors.margins: 1
                content: contentState.content
                isEditable: !contentState.isViewOnly
            }
        }

        Item {
            id: chatArea
            objectName: "canvasSidePanelArea"
            readonly property bool open: contentState.chatOpen
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: contentState.chatOpen ? 420 : 0
            clip: true
            Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            // Opened, the panel's prompt takes the keyboard, where it fell
            // to the sidebar as the header's button went.
            onOpenChanged: {
                chatLoader.load();
                if (chatArea.open)
                    (chatLoader.item as DesktopCanvasChatPanel)?.focusPrompt();
            }
            // The chat of the canvas shown, made from its file while the
            // chat is open; another canvas gets a new panel.
            Loader {
                id: chatLoader
                objectName: "canvasChatLoader"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 420

                function load() {
                    if (!chatArea.open) {
                        chatLoader.source = "";
                        return;
                    }
                    chatLoader.setSource("ai/DesktopCanvasChatPanel.qml", {
                        editor: canvasEditor.controller,
                        canvasId: root.canvasId,
                        canvasConversationId: contentState.conversationId
                    });
                }
            }
            Connections {
                target: root
                function onCanvasIdChanged() {
                    chatLoader.load();
                }
            }
            Connections {
                target: chatLoader.item
                ignoreUnknownSignals: true
                function onClose() {
                    contentState.toggleChat();
                }
                function onConversationCreated(id: string) {
                    contentState.setCanvasConversationId(id);
                }
            }
        }
    }

    // What had the keyboard when the menu opened has it again once the
    // menu, or the dialog it opened, closes.
    property Item focusBeforeMenu: null
    function giveFocusBack() {
        if (renameDialog.visible || deleteDialog.visible || moreMenu.visible)
            return;
        FocusTools.handBack(root.focusBeforeMenu);
        root.focusBeforeMenu = null;
    }

    Menu {
        id: moreMenu
        property string accessibleName: qsTrId("a11y_more_actions")
        onAboutToShow: root.focusBeforeMenu = root.Window.activeFocusItem
        onClosed: root.giveFocusBack()
        objectName: "canvasMoreMenu"
        margins: 8
        background: Rectangle {
            implicitWidth: 160
            radius: 8
            color: Theme.colors.white
            border.width: 1
            border.color: Theme.colors.gray200
        }
        DesktopCanvasMenuItem {
            objectName: "canvasMenuRename"
            text: "Rename"
            iconPath: "assets/app/svg/rename_icon.svg"
            textColor: Theme.colors.gray700
            onTriggered: renameDialog.openFor(contentState.title)
        }
        DesktopCanvasMenuItem {
            objectName: "canvasMenuDelete"
            text: "Delete"
            iconPath: "assets/app/svg/trash_icon.svg"
            textColor: Theme.colors.red600
            onTriggered: deleteDialog.open()
        }
    }

    DesktopRenameCanvasDialog {
        id: renameDialog
        onClosed: root.giveFocusBack()
        onSaveRequested: title => contentState.rename(title)
    }

    DesktopCanvasDeleteDialog {
        id: deleteDialog
        onClosed: root.giveFocusBack()
        question: "Delete this canvas?"
        onConfirmed: contentState.deleteCanvas()
    }

    Loader {
        id: addToKnowledge
    }

    DesktopCanvasRefine {
        anchors.fill: parent
        editor: canvasEditor
        canvasId: root.canvasId
        conversationId: contentState.conversationId
    }

    // The share dialog of the drive, for the canvas's knowledge item.
    DesktopShareDialogHost {}

    Connections {
        target: addToKnowledge.item
        ignoreUnknownSignals: true
        function onAdded() {
            contentState.addedToKnowledgeBase();
        }
        function onClosed() {
            addToKnowledge.source = "";
        }
    }
}
