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

    signal drawerRequested()
    signal workspacesRequested()

    function openDialog(component: Component) {
        const dialog = component.createObject(root, {
            conversationId: root.conversationId,
            currentTitle: root.title
        }) as Popup;
        dialog.closed.connect(dialog.destroy);
        dialog.open();
    }
    function openCanvas(canvasId: string, title: string, isDraft: bool) {
        pageStack.push(canvasPage, {
            canvasId: canvasId,
            canvasTitle: title,
            isDraft: isDraft,
            conversationId: root.conversationId
        }, () => input.focusPrompt());
        pageStack.forceActiveFocus();
    }
    // A conversation was opened for the person: the keyboard's user types
    // on in the prompt; after a tap the page itself holds the keyboard,
    // so Tab starts in the chat and no on-screen keyboard comes up.
    function takeKeyboard() {
        if (FocusTools.keyboardInUse)
            input.focusPrompt();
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
        onPromptFocusRequested: input.focusPrompt()
        onPromptFocusDropped: input.unfocusPrompt()
        onCanvasAttachmentOpened: (canvasId, title) => root.openCanvas(canvasId, title, false)
        onIsLoadingChanged: {
            // A prompt sent: the list goes to its end and stays there.
            if (contentState.isLoading)
                follower.follow();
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
        onRenameRequested: root.openDialog(renameDialog)
        onDeleteRequested: root.openDialog(deleteDialog)
        onCanvasChosen: (canvasId, title, isDraft) => root.openCanvas(canvasId, title, isDraft)
    }

    // The open conversation.
    Item {
        objectName: "chatConversation"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        visible: root.inConversation

        Rectangle {
            id: creditsBanner
            objectName: "chatCreditsBanner"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: contentState.creditsInsufficient
            height: visible ? creditsText.implicitHeight + 24 * Theme.hUnit : 0
            color: Theme.colors.amber200

            AppText {
                id: creditsText
                anchors.centerIn: parent
                width: parent.width - 32 * Theme.wUnit
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("message_update_plan_credits_insufficient")
                textStyle: Theme.text14Regular
                color: Theme.colors.gray800
                wrapMode: Text.Wrap
            }
        }

        Item {
            id: messageArea
            objectName: "chatMessageArea"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: creditsBanner.bottom
            anchors.bottom: inputBox.top

            // A classic conversation's messages.
            ListView {
                id: classicList
                objectName: "chatMessages"
                // Left to the end: more than this below what shows.
                readonly property real hiddenBelow: classicList.originY + classicList.contentHeight + classicList.bottomMargin
                                                    - classicList.contentY - classicList.height
                anchors.fill: parent
                anchors.leftMargin: 16 * Theme.wUnit
                anchors.rightMargin: 16 * Theme.wUnit
                visible: contentState.isClassic
                topMargin: 10 * Theme.hUnit
                bottomMargin: 10 * Theme.hUnit
                clip: true
                spacing: 12 * Theme.hUnit
                model: contentState.isClassic ? contentState.classicMessages : null
                onContentYChanged: {
                    if (classicList.moving && classicList.contentY - classicList.originY < 200 * Theme.hUnit)
                        contentState.loadOlder();
                }

                delegate: ChatPageMessage {
                    width: ListView.view.width
                    isLastMessage: index === classicList.count - 1
                    isLoading: contentState.isBusy
                    onFollowUpTapped: question => contentState.askFollowUp(question)
                    onCanvasRequested: (canvasId, title) => contentState.openCanvasAttachment(canvasId, title)
                    onReferencedConversationTapped: id => root.homeState.selectConversation(id, "")
                }
            }

            StreamFollower {
                id: follower
                target: classicList
            }

            // While older messages load.
            Rectangle {
                objectName: "chatLoadingOlder"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                visible: contentState.isClassic && contentState.isLoadingOlder
                width: olderRow.implicitWidth + 32 * Theme.wUnit
                height: olderRow.implicitHeight + 32 * Theme.hUnit
                color: Theme.colors.white

                Row {
                    id: olderRow
                    anchors.centerIn: parent
                    spacing: 8 * Theme.wUnit
                    LoadingIndicator {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 16
                        strokeWidth: 2 * Theme.wUnit
                        color: Theme.colors.gray500
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("label_loading_more_messages")
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray500
                    }
                }
            }

            // An agent conversation: its answers with all their blocks.
            AgentChatMessages {
                id: agentList
                anchors.fill: parent
                visible: !contentState.isClassic
                contentState: contentState
                onFilePreviewRequested: (fileName, address, slides) => FilePreviewLauncher.showFile(fileName, address, slides)
            }

            // A stored conversation that holds no message yet: the home's
            // greeting over the input, not an empty page.
            AppText {
                objectName: "chatEmptyConversation"
                anchors.centerIn: parent
                width: parent.width - 32 * Theme.wUnit
                visible: root.conversationId.length > 0 && !contentState.isResolving && !contentState.isBusy
                         && !contentState.showsHistoryError
                         && (contentState.isClassic ? classicList.count === 0
                                                    : !contentState.conversation || contentState.conversation.count === 0)
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("text_welcome_user").arg(contentState.greetingName)
                textStyle: Theme.text24SemiBold
                color: Theme.colors.gray900
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // While the conversation loads: placeholder messages, the
            // prompts' at the right and the answers' at the left, each a
            // box of three bars of falling length over a short bar.
            Rectangle {
                objectName: "chatLoadingPlaceholder"
                anchors.fill: parent
                visible: contentState.isResolving
                color: Theme.colors.white

                ListView {
                    x: 16 * Theme.wUnit
                    y: 10 * Theme.hUnit
                    width: parent.width - 32 * Theme.wUnit
                    height: parent.height - 10 * Theme.hUnit
                    spacing: 16 * Theme.hUnit
                    interactive: false
                    model: [0.55, 0.75, 0.45, 0.85, 0.6]
                    delegate: Item {
                        id: placeholderRow
                        required property real modelData
                        required property int index
                        readonly property bool fromPrompt: placeholderRow.index % 2 === 0
                        objectName: "chatPlaceholderRow"
                        width: ListView.view.width
                        height: placeholderColumn.height

                        Column {
                            id: placeholderColumn
                            anchors.right: placeholderRow.fromPrompt ? parent.right : undefined
                            anchors.left: placeholderRow.fromPrompt ? undefined : parent.left
                            spacing: 6 * Theme.hUnit

                            BaseShimmerLoading {
                                id: placeholderBox
                                objectName: "chatPlaceholderBox"
                                anchors.right: placeholderRow.fromPrompt ? parent.right : undefined
                                width: Math.max(100 * Theme.wUnit, Math.min(280 * Theme.wUnit, placeholderRow.width * placeholderRow.modelData))
                                height: placeholderBars.height + 24 * Theme.hUnit
                                radius: 12 * Theme.wUnit

                                Column {
                                    id: placeholderBars
                                    x: 12 * Theme.wUnit
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 24 * Theme.wUnit
                                    spacing: 8 * Theme.hUnit
                                    Repeater {
                                        model: [1, 0.75, 0.45]
                                        delegate: Rectangle {
                                            required property real modelData
                                            objectName: "chatPlaceholderBar"
                                            width: placeholderBars.width * modelData
                                            height: 8 * Theme.hUnit
                                            radius: 4 * Theme.hUnit
                                            color: Theme.colors.whiteAlpha60
                                        }
                                    }
                                }
                            }
                            BaseShimmerLoading {
                                objectName: "chatPlaceholderUnder"
                                anchors.right: placeholderRow.fromPrompt ? parent.right : undefined
                                width: 56 * Theme.wUnit
                                height: 8 * Theme.hUnit
                                radius: 4 * Theme.hUnit
                            }
                        }
                    }
                }
            }

            Clickable {
                id: scrollButton
                objectName: "chatScrollToEnd"
                readonly property bool shown: contentState.isClassic && classicList.hiddenBelow > 200
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * Theme.hUnit
                width: 36 * Theme.wUnit
                height: 36 * Theme.wUnit
                enabled: scrollButton.shown
                opacity: scrollButton.shown ? 1 : 0
                scale: scrollButton.shown ? 1 : 0
                text: qsTrId("label_scroll_to_end")
                focusRingRadius: 18 * Theme.wUnit
                onClicked: follower.follow()

                Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

                // What lies behind the circle, blurred within it: taken as
                // the button comes and again as the messages move under it.
                BlurredBackdrop {
                    id: scrollButtonBlur
                    objectName: "chatScrollToEndBlur"
                    anchors.fill: parent
                    visible: scrollButton.opacity > 0
                    source: classicList
                    sigma: 10
                    radius: width / 2
                    fill: Theme.colors.white
                }
                Connections {
                    target: classicList
                    function onContentYChanged() { scrollButtonBlur.refresh(); }
                    function onContentHeightChanged() { scrollButtonBlur.refresh(); }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.colors.blackAlpha16
                    border.color: Theme.colors.whiteAlpha12
                    border.width: 1
                }
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.arrowDownSortIcon.path
                    color: Theme.colors.white
                }
            }
        }

        Item {
            id: inputBox
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: input.implicitHeight + 40 * Theme.hUnit

            MobileHomeInputPrompt {
                id: input
                objectName: "chatPageInput"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 16 * Theme.wUnit
                anchors.rightMargin: 16 * Theme.wUnit
                height: implicitHeight
                composer: composer
                onSendRequested: contentState.send()
                onStopRequested: contentState.cancel()
                onCreateAgentRequested: PageIndexProvider.navigateToPage(PageIndexProvider.Agents)
            }
        }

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

    Component {
        id: canvasPage
        CanvasPage {}
    }

    Component {
        id: renameDialog
        RenameConversationDialog {
            homeState: root.homeState
        }
    }

    Component {
        id: deleteDialog
        ConversationDeleteDialog {
            homeState: root.homeState
        }
    }
}
