pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The handheld chat tab. While no conversation is open: the drawer and
// workspace buttons over the home content. With one open (chosen in the
// drawer, or started from the home content): the header with its title,
// canvases, more menu and close button; the credits banner once an answer
// was refused for want of credits; the messages through the shared chat
// content state, with a button back to the end once the person scrolled
// up; and the phone's prompt input under them, with its attachments, its
// agent or model and its sheets. A classic conversation's answer is
// replayed word by word; an agent conversation's streams in its own list.
Rectangle {
    id: root

    // The home screen's state: which conversation is open.
    property HomeScreenState homeState
    readonly property string conversationId: root.homeState ? root.homeState.selectedConversationId : ""
    // A message sent from the home content: its new conversation shows.
    property bool startedChat: false
    // A new conversation asked for in the drawer shows, empty, until a
    // conversation is chosen or the chat tab goes home.
    readonly property bool newConversationShown: root.homeState ? root.homeState.showsNewConversation : false
    readonly property bool inConversation: root.conversationId.length > 0 || root.startedChat || root.newConversationShown
    // The open conversation shows messages (the home then leaves out its
    // bar). The classic list's count is its model's (ListModelBase), which
    // the QML tools of this Qt version do not see.
    // qmllint disable
    readonly property bool holdsMessages: root.inConversation
        && ((contentState.conversation ? contentState.conversation.count : 0) > 0
            || (contentState.isClassic && contentState.classicMessages && contentState.classicMessages.count > 0))
    // qmllint enable
    readonly property string title: root.homeState ? root.homeState.headerTitle : ""

    // The page a canvas opens in, once one was opened.
    property Component canvasPage: null

    signal drawerRequested()
    signal workspacesRequested()

    // The dialogs and the canvas page are made by address when first
    // opened, so that their views stay out of memory while the home shows.
    function openDialog(address: string) {
        const dialog = Qt.createComponent(address).createObject(root, {
            homeState: root.homeState,
            conversationId: root.conversationId,
            currentTitle: root.title
        }) as Popup;
        dialog.closed.connect(dialog.destroy);
        dialog.open();
    }
    function openCanvas(canvasId: string, title: string, isDraft: bool) {
        if (!root.canvasPage)
            root.canvasPage = Qt.createComponent("../../canvas/CanvasPage.qml");
        pageStack.push(root.canvasPage, {
            canvasId: canvasId,
            canvasTitle: title,
            isDraft: isDraft,
            conversationId: root.conversationId
        }, () => conversation.item?.focusPrompt());
        pageStack.forceActiveFocus();
    }
    // A conversation was opened for the person: the keyboard's user types
    // on in the prompt; after a tap the page itself holds the keyboard,
    // so Tab starts in the chat and no on-screen keyboard comes up.
    function takeKeyboard() {
        if (FocusTools.keyboardInUse)
            conversation.item?.focusPrompt();
        else
            root.forceActiveFocus(Qt.OtherFocusReason);
    }
    function close() {
        if (contentState.isBusy)
            contentState.cancel();
        root.startedChat = false;
        // Also a conversation not yet named by the service is left.
        contentState.startNewConversation();
        root.homeState.clearSelection();
        // Close goes with the conversation: the keyboard it held goes on
        // to the empty chat's first stop.
        keyboardAfterClose.start();
    }
    Timer {
        id: keyboardAfterClose
        interval: 0
        onTriggered: FocusTools.takeOverFromHidden(root)
    }

    objectName: "chatPage"
    color: Theme.colors.white
    onInConversationChanged: {
        if (root.inConversation && !conversation.item)
            conversation.setSource(Qt.resolvedUrl("ChatConversation.qml"), {
                "contentState": contentState,
                "composer": composer,
                "homeState": root.homeState
            });
    }
    onConversationIdChanged: {
        root.startedChat = false;
        contentState.open(root.conversationId);
    }

    // What the prompt under the conversation holds.
    ComposerState {
        id: composer
        objectName: "chatPageComposer"
        canUseAi: !contentState.showsAiNotice
    }

    ChatContentState {
        id: contentState
        objectName: "chatPageContentState"
        sendsClassic: true
        tellsAddedSources: true
        resetsPrompt: true
        composer: composer
        onPromptFocusRequested: conversation.item?.focusPrompt()
        onPromptFocusDropped: conversation.item?.unfocusPrompt()
        onCanvasAttachmentOpened: (canvasId, title) => root.openCanvas(canvasId, title, false)
        onIsLoadingChanged: {
            // A prompt sent: the list goes to its end and stays there.
            if (contentState.isLoading)
                conversation.item?.follow();
        }
    }

    // The home's selection hears this content itself: the conversation it
    // creates is listed and selected like one chosen in the drawer.
    Binding {
        target: root.homeState
        property: "chatContent"
        value: contentState
        when: root.homeState !== null
    }

    ChatPageHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        homeState: root.homeState
        contentState: contentState
        // An empty new conversation keeps the drawer and workspace buttons
        // until it holds a message.
        chatMode: root.conversationId.length > 0 || root.startedChat || root.holdsMessages
        conversationId: root.conversationId
        title: root.title
        onDrawerRequested: root.drawerRequested()
        onWorkspacesRequested: root.workspacesRequested()
        onCloseRequested: root.close()
        onRenameRequested: root.openDialog("../RenameConversationDialog.qml")
        onDeleteRequested: root.openDialog("../ConversationDeleteDialog.qml")
        onCanvasChosen: (canvasId, title, isDraft) => root.openCanvas(canvasId, title, isDraft)
    }

    // The open conversation: made when one first shows (the home shows
    // none), then kept, so that it keeps its place and what it held while
    // the person is back on the home. Named by address (not by type), so
    // that the views of messages stay out of memory until then.
    Loader {
        id: conversation
        objectName: "chatConversation"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        visible: root.inConversation
    }

    // While no conversation is open.
    HomeContent {
        objectName: "chatHomeContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        visible: !root.inConversation
        onConversationRequested: (conversationId, title) => root.homeState.selectConversation(conversationId, title)
        onChatStarted: {
            root.startedChat = true;
            contentState.takePendingMessage();
        }
        onKnowledgeRequested: upload => upload ? PageIndexProvider.navigateToKnowledgeUpload()
                                               : PageIndexProvider.navigateToKnowledge()
        onKnowledgePickRequested: PageIndexProvider.navigateToKnowledgePick()
        onSettingsRequested: page => root.homeState.openSettingsPage(page)
    }

    // A canvas of the conversation opens over the page.
    HandheldPageStack {
        id: pageStack
        objectName: "chatPageStack"
        anchors.fill: parent
        visible: pageStack.depth > 1
        initialItem: Item {}
    }

    // "Add to Chat" of a file previewed from the conversation.
    Connections {
        target: FilePreviewLauncher
        enabled: root.inConversation && root.visible
        function onAddToChatRequested(documentId: string, fileName: string, fileUrl: string) {
            const source = {"file_name": fileName, "file_src": fileUrl};
            if (documentId !== "")
                source["doc_id"] = documentId;
            contentState.addSourceToChat(source);
        }
    }
}
