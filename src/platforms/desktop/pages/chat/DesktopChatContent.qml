// The list's header or footer is a component that the list creates itself:
// it is not bound (Qt 6.4 refuses to create a bound one, "Component is not
// ready"), so this file is not either, and its components reach this file's
// ids through the context, which qmllint cannot follow.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kestrum

// The middle column of the chat screen: the welcome layout of an empty new
// conversation (greeting and composer a little above the middle), or the
// conversation layout: the header (canvases, delete), the messages (the
// agent conversation, or a classic conversation's stored history) and the
// composer. The list makes views only for the messages in sight.
Rectangle {
    id: root
    objectName: "desktopChatContent"

    property string conversationId
    // The open conversation's title, which its header's more button names.
    property string conversationTitle
    property bool isCanvasOpen: false
    property real rightPadding: 0
    readonly property ChatContentState contentState: contentState
    readonly property DesktopInputPrompt prompt: prompt

    signal createNewConversation()
    signal openCanvas(string canvasId, string title, string conversationId)
    // A message's canvas card: the canvas with the card's own copy.
    signal openCanvasCard(string canvasId, string title, string content, string conversationId)

    color: Theme.colors.white

    ChatContentState {
        id: contentState
        objectName: "chatContentState"
        composer: prompt.composer
        Component.onCompleted: contentState.open(root.conversationId)
        onConversationDeleted: root.createNewConversation()
        onNotice: (text, withCheck) => ToastHelper.showSuccess(text, withCheck ? "assets/app/svg/check_icon.svg" : "")
        onConversationChanged: root.followConversation()
        onPromptFocusRequested: prompt.focusPrompt()
    }
    onConversationIdChanged: root.switchConversation()

    // A switch fades the messages out, opens the chosen conversation and
    // fades them back in; the conversation this content has just created
    // stays in place. A later switch during the fade restarts it and the
    // latest choice is the one opened.
    // A conversation the person opened from the list: the prompt under it
    // has the keyboard.
    function takeKeyboard() {
        prompt.focusPrompt();
    }

    function switchConversation() {
        if (root.conversationId === contentState.conversationId) {
            switchFade.stop();
            messages.opacity = 1;
            contentState.open(root.conversationId);
            return;
        }
        switchFade.restart();
    }

    SequentialAnimation {
        id: switchFade
        NumberAnimation { target: messages; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InOutQuad }
        ScriptAction { script: contentState.open(root.conversationId) }
        NumberAnimation { target: messages; property: "opacity"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
    }

    Connections {
        target: prompt.composer
        function onSendRequested() {
            if (contentState.send())
                endTimer.restart();
        }
        function onStopRequested() {
            contentState.cancel();
        }
    }

    // The list shown: the agent conversation or the classic history.
    readonly property ListView messageList: contentState.isClassic ? classicList : agentList
    // The reader's place while older messages are asked for and go in
    // above.
    OlderPagePlace {
        id: olderPlace
        list: root.messageList
        loading: contentState.isLoadingOlder
        busy: contentState.isBusy
        onOlderWanted: contentState.loadOlder()
    }

    function scrollToEnd() {
        if (!root.messageList)
            return;
        // Rows the list has not laid out yet would be left out of the end.
        root.messageList.forceLayout();
        root.messageList.positionViewAtEnd();
        follower.follow();
    }
    // The list stays at its end while an answer grows, until the person
    // scrolls away from it; back at the end, it follows again.
    StreamFollower {
        id: follower
        objectName: "streamFollower"
        target: root.messageList
    }
    function followConversation() {
        olderPlace.forget();
        endTimer.restart();
    }
    // Scrolls to the end once the list has laid the change out.
    Timer {
        id: endTimer
        interval: 0
        onTriggered: root.scrollToEnd()
    }
    // A press on the backdrop takes the focus off the composer: no control.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: root.forceActiveFocus()
    }

    // The sources of one answer, beside the chat; a source taken from it
    // becomes an attachment of the next prompt. The classic bubble that
    // asked keeps its badge marked until the drawer closes.
    property DesktopChatBubble sourcesAskedBy: null
    function showSources(bubble: DesktopChatBubble, sources: var, docId: string, number: int) {
        root.sourcesAskedBy = bubble;
        sourceDrawer.show(sources, docId, number);
    }
    DesktopSourceListDrawer {
        id: sourceDrawer
        isCanvasMode: root.isCanvasOpen
        addsToChat: true
        onAddToChat: source => contentState.addSourceToChat(source)
        onClosed: {
            if (root.sourcesAskedBy)
                root.sourcesAskedBy.sourcesClosed();
            root.sourcesAskedBy = null;
        }
    }

    // The welcome layout.
    Column {
        id: welcome
        objectName: "chatWelcome"
        visible: contentState.showsWelcome
        width: Math.min(768, root.width - 48)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, (root.height - welcome.height - prompt.height) * 0.4)
        spacing: 0
        Text {
            objectName: "chatGreeting"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("text_welcome_user").arg(contentState.greetingName)
            font.pixelSize: Theme.fontSizes.px36
            font.weight: Font.DemiBold
            color: Theme.colors.gray850
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: contentState.showsAiNotice
            text: "Only allow access via invitation to use the AI service."
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.red700
        }
        Item { width: 1; height: 32 }
    }

    // The conversation layout.
    Item {
        id: conversation
        objectName: "chatConversation"
        visible: !contentState.showsWelcome
        anchors.fill: parent
        anchors.rightMargin: root.rightPadding

        Item {
            id: header
            objectName: "chatHeader"
            width: parent.width
            height: contentState.showsHeader ? 52 : 0
            visible: contentState.showsHeader
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                DesktopConversationCanvasDropdown {
                    conversationId: contentState.conversationId
                    contentState: contentState
                    onCanvasSelected: (canvasId, title) => root.openCanvas(canvasId, title, contentState.conversationId)
                }
                Rectangle {
                    id: moreButton
                    objectName: "chatMoreButton"
                    width: 28
                    height: 28
                    radius: 6
                    color: moreArea.hovered ? Theme.colors.gray100 : Theme.colors.transparent
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: "assets/app/svg/ic_more_horizontal.svg"
                    }
                    Clickable {
                        id: moreArea
                        text: root.conversationTitle !== "" ? Tr.format(qsTrId("a11y_more_actions_for"), [root.conversationTitle])
                                                            : qsTrId("a11y_more_actions")
                        accessibleRole: Accessible.ButtonMenu
                        anchors.fill: parent
                        onClicked: moreMenu.open()
                    }
                    Menu {
                        id: moreMenu
                        property string accessibleName: qsTrId("a11y_more_actions")
                        y: 36
                        x: moreButton.width - moreMenu.width
                        width: 180
                        AppMenuItem {
                            objectName: "chatDeleteConversation"
                            height: 40
                            text: "Delete conversation"
                            icon.source: "qrc:/assets/app/svg/trash_icon.svg"
                            icon.color: Theme.colors.red600
                            palette.windowText: Theme.colors.red600
                            onTriggered: deleteDialog.open()
                        }
                    }
                }
            }
        }

        DesktopConversationDeleteDialog {
            id: deleteDialog
            onConfirmed: contentState.deleteConversation()
        }

        Item {
            id: messages
            objectName: "chatMessages"
            anchors.top: header.bottom
            anchors.bottom: inputArea.top
            width: parent.width

            BusyIndicator {
                anchors.centerIn: parent
                visible: contentState.isResolving
                running: visible
            }

            DesktopAgentMessageList {
                id: agentList
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(768, parent.width - (root.isCanvasOpen ? 48 : 32))
                visible: contentState.conversation !== null && !contentState.isClassic
                conversation: contentState.conversation
                // Views only for what is in sight, and half a screen beyond.
                cacheBuffer: 500
                topMargin: 16
                bottomMargin: 16
                onContentYChanged: olderPlace.listMoved(agentList)
                onCountChanged: olderPlace.countChanged(agentList)
                onSourcesRequested: (sources, docId, number) => root.showSources(null, sources, docId, number)
                onCanvasOpened: (canvasId, title, content, conversationId) => root.openCanvasCard(canvasId, title, content, conversationId)
            }

            ListView {
                id: classicList
                objectName: "classicMessageList"
                anchors.fill: parent
                anchors.leftMargin: root.isCanvasOpen ? 24 : 0
                anchors.rightMargin: root.isCanvasOpen ? 24 : 0
                visible: contentState.isClassic
                model: contentState.isClassic ? contentState.classicMessages : null
                cacheBuffer: 500
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                onContentYChanged: olderPlace.listMoved(classicList)
                onCountChanged: {
                    // Rows that came at the end: the list goes there.
                    if (!olderPlace.countChanged(classicList))
                        endTimer.restart();
                }
                header: Item {
                    width: classicList.width
                    height: contentState.isLoadingOlder ? 32 : 0
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        visible: contentState.isLoadingOlder
                        BusyIndicator { width: 16; height: 16; running: parent.visible }
                        Text { text: "Loading more messages..."; color: Theme.colors.gray500; font.pixelSize: Theme.fontSizes.px13 }
                    }
                }
                delegate: Item {
                    id: row
                    required property string content
                    required property bool isUser
                    required property bool isThinking
                    required property var fileAttachments
                    required property var dataDocs
                    required property list<string> sourceAddresses
                    width: classicList.width
                    height: bubble.implicitHeight + 16
                    DesktopChatBubble {
                        id: bubble
                        width: Math.min(768, row.width)
                        anchors.horizontalCenter: parent.horizontalCenter
                        content: row.content
                        isUser: row.isUser
                        isThinking: row.isThinking
                        fileAttachments: row.fileAttachments
                        dataDocs: row.dataDocs
                        canvasMode: root.isCanvasOpen
                        onSourcesRequested: (sources, docId, number) => root.showSources(bubble, sources, docId, number)
                        sourceAddresses: row.sourceAddresses
                    }
                }
            }

            // The history could not be loaded: why, and Retry.
            Column {
                objectName: "chatHistoryError"
                anchors.centerIn: parent
                width: Math.min(480, parent.width - 64)
                spacing: 10
                visible: contentState.showsHistoryError
                AssetBuilder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32
                    height: 32
                    path: AppAssets.alertCircleIcon.path
                    color: Theme.colors.red600
                }
                Text {
                    objectName: "chatHistoryErrorText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: contentState.historyError
                    font.pixelSize: Theme.fontSizes.px14
                    color: Theme.colors.gray700
                }
                Rectangle {
                    objectName: "chatHistoryRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: retryLabel.implicitWidth + 32
                    height: 32
                    radius: 8
                    color: retryHover.hovered ? Theme.colors.gray100 : Theme.colors.white
                    border.width: 1
                    border.color: Theme.colors.gray300
                    Text {
                        id: retryLabel
                        anchors.centerIn: parent
                        text: qsTrId("btn_retry")
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.Medium
                        color: Theme.colors.gray700
                    }
                    HoverHandler {
                        id: retryHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    Clickable {
                        anchors.fill: parent
                        text: retryLabel.text
                        onClicked: contentState.retryHistory()
                    }
                }
            }

            DesktopScrollToBottomButton {
                id: scrollButton
                shown: follower.awayFromEnd
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                onTapped: root.scrollToEnd()
            }
        }

        Item {
            id: inputArea
            anchors.bottom: parent.bottom
            width: parent.width
            height: contentState.showsWelcome ? 0 : prompt.height + 24
            // Toasts stand above the composer docked here.
            onHeightChanged: ToastHelper.bottomInset = inputArea.height
            Component.onCompleted: ToastHelper.bottomInset = inputArea.height
            Component.onDestruction: ToastHelper.bottomInset = 0
        }
    }

    // The composer: in the welcome layout under the greeting, else at the bottom.
    DesktopInputPrompt {
        id: prompt
        objectName: "chatPrompt"
        width: Math.min(768, root.width - root.rightPadding - 48)
        x: (root.width - root.rightPadding - prompt.width) / 2
        y: contentState.showsWelcome ? welcome.y + welcome.height : root.height - prompt.height - 16
        Binding {
            target: prompt.composer
            property: "canUseAi"
            value: contentState.composerMayUseAi
        }
    }
}
