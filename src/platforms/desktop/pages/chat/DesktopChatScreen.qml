pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The desktop chat destination: the conversation panel with a 1 px divider
// at the left, then the chat area: the chat content and, while a canvas is
// open, the canvas panel's slot beside it. The screen stays invisible until
// the first conversation page has loaded, then fades and grows in (400 ms).
Rectangle {
    id: root
    objectName: "desktopChatScreen"

    // The conversation to open; empty for none. The one the navigation
    // selected.
    property string selectedConversationId: DesktopNavigationProvider.state.selectedConversationId
    readonly property ChatScreenState screenState: screenState
    readonly property DesktopChatContent chatContent: content
    // The canvas panel's animation, 0 closed to 1 open.
    property real canvasProgress: screenState.isCanvasOpen ? 1 : 0

    color: Theme.colors.white
    opacity: screenState.entered ? 1 : 0
    scale: screenState.entered ? 1 : 0.98
    Behavior on opacity { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    Behavior on canvasProgress { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

    ChatScreenState {
        id: screenState
        objectName: "chatScreenState"
        Component.onCompleted: screenState.begin(root.selectedConversationId,
                                                 DesktopNavigationProvider.state.newConversationTrigger)
        onNewConversationRequested: content.contentState.startNewConversation()
        onScrollListToTop: panel.scrollToTop()
        onPromptKeyboardWanted: content.takeKeyboard()
        onNotice: (text, withCheck) => ToastHelper.showSuccess(text, withCheck ? "assets/app/svg/check_icon.svg" : "")
        // It hears the chat content itself: the conversation the content
        // creates goes to the top of the list, selected.
        chatContent: content.contentState
    }
    onSelectedConversationIdChanged: screenState.conversationRequested(root.selectedConversationId)
    StackView.onActivated: screenState.shown()

    // The sidebar's new-chat requests.
    readonly property int newConversationTrigger: DesktopNavigationProvider.state.newConversationTrigger
    onNewConversationTriggerChanged: screenState.newConversationTriggered(root.newConversationTrigger)

    Item {
        id: left
        width: 241 * (1 - root.canvasProgress)
        height: parent.height
        clip: true
        visible: width > 0

        ConversationPanel {
            id: panel
            width: 240
            height: parent.height
            screenState: screenState
            onConversationChosen: content.takeKeyboard()
        }
        Rectangle {
            x: 240
            width: 1
            height: parent.height
            color: Theme.colors.gray200
        }
    }

    Item {
        id: area
        objectName: "chatArea"
        anchors.left: left.right
        anchors.right: parent.right
        height: parent.height
        // The chat keeps 540 px once the canvas is fully open.
        readonly property real canvasWidth: root.canvasProgress * Math.max(0, area.width - 540)

        // The canvas panel beside the conversation.
        Rectangle {
            objectName: "chatCanvasSlot"
            visible: root.canvasProgress > 0
            x: 12 - 0.8 * area.width * (1 - root.canvasProgress)
            y: 24
            width: Math.max(0, area.canvasWidth - 24)
            height: parent.height - 48
            radius: 12
            border.color: Theme.colors.gray200
            clip: true
            ChatCanvasContent {
                anchors.fill: parent
                anchors.margins: 1
                canvasId: screenState.canvasId
                canvasTitle: screenState.canvasTitle
                conversationId: screenState.canvasConversationId
                hasCard: screenState.canvasHasCard
                cardContent: screenState.canvasContent
                onClose: screenState.closeCanvas()
            }
        }

        DesktopChatContent {
            id: content
            x: area.canvasWidth
            width: area.width - area.canvasWidth
            height: parent.height
            rightPadding: root.canvasProgress * 40
            conversationId: screenState.selectedConversationId
            conversationTitle: screenState.headerTitle
            isCanvasOpen: screenState.isCanvasOpen || root.canvasProgress > 0
            onCreateNewConversation: screenState.createNewConversation()
            onOpenCanvas: (canvasId, title, conversationId) => screenState.openCanvas(canvasId, title, conversationId)
            onOpenCanvasCard: (canvasId, title, content, conversationId) => screenState.openCanvasCard(canvasId, title, content, conversationId)
        }
    }
}
