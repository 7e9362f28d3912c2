pragma ComponentBehavior: Bound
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
    property bool isCanvasOpen: false
    property real rightPadding: 0
    readonly property ChatContentState contentState: contentState
    readonly property DesktopInputPrompt prompt: prompt

    signal createNewConversation()
    signal newConversationStarted(string id)
    signal streamingCompleted(string id)
    signal openCanvas(string canvasId, string title, string conversationId)

    color: "white"

    ChatContentState {
        id: contentState
        objectName: "chatContentState"
        composer: prompt.composer
        Component.onCompleted: contentState.open(root.conversationId)
        onConversationCreated: id => root.newConversationStarted(id)
        onStreamingCompleted: id => root.streamingCompleted(id)
        onConversationDeleted: root.createNewConversation()
        onNotice: (text, withCheck) => ToastHelper.showSuccess(text, withCheck ? "assets/app/svg/check_icon.svg" : "")
        onConversationChanged: root.followConversation()
        onStateChanged: root.keepPlaceAfterOlder()
    }
    onConversationIdChanged: root.switchConversation()

    // A switch fades the messages out, opens the chosen conversation and
    // fades them back in; the conversation this content has just created
    // stays in place. A later switch during the fade restarts it and the
    // latest choice is the one opened.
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
    property int countBeforeOlder: -1

    function scrollToEnd() {
        if (root.messageList)
            root.messageList.positionViewAtEnd();
    }
    function followConversation() {
        endTimer.restart();
    }
    // Scrolls to the end once the list has laid the change out.
    Timer {
        id: endTimer
        interval: 0
        onTriggered: root.scrollToEnd()
    }
    Timer {
        id: keepTimer
        property int index: 0
        interval: 0
        onTriggered: {
            if (root.messageList)
                root.messageList.positionViewAtIndex(keepTimer.index, ListView.Beginning);
        }
    }
    function listMoved(list: ListView) {
        const maxY = list.contentHeight - list.height + list.originY;
        scrollButton.shown = list.contentY < maxY - 200;
        if (list.contentY - list.originY <= 100 && !contentState.isBusy && list.count > 0
                && !contentState.isLoadingOlder && list.contentHeight > list.height) {
            root.countBeforeOlder = list.count;
            contentState.loadOlder();
        }
    }
    // Older messages came in before the ones shown: they stay in place.
    function keepPlaceAfterOlder() {
        if (contentState.isLoadingOlder || root.countBeforeOlder < 0 || !root.messageList)
            return;
        const added = root.messageList.count - root.countBeforeOlder;
        root.countBeforeOlder = -1;
        if (added > 0) {
            keepTimer.index = added;
            keepTimer.restart();
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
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
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("text_welcome_user").arg(contentState.greetingName)
            font.pixelSize: 36
            font.weight: Font.DemiBold
            color: "#181d27"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: contentState.showsAiNotice
            text: "Only allow access via invitation to use the AI service."
            font.pixelSize: 14
            color: "#b42318"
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
                    onCanvasSelected: (canvasId, title) => root.openCanvas(canvasId, title, contentState.conversationId)
                }
                Rectangle {
                    id: moreButton
                    objectName: "chatMoreButton"
                    width: 28
                    height: 28
                    radius: 6
                    color: moreArea.containsMouse ? "#f5f5f5" : "transparent"
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: "assets/app/svg/ic_more_horizontal.svg"
                    }
                    MouseArea {
                        id: moreArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: moreMenu.open()
                    }
                    Menu {
                        id: moreMenu
                        y: 36
                        x: moreButton.width - moreMenu.width
                        width: 180
                        MenuItem {
                            objectName: "chatDeleteConversation"
                            height: 40
                            text: "Delete conversation"
                            icon.source: "qrc:/assets/app/svg/trash_icon.svg"
                            icon.color: "#d92d20"
                            palette.windowText: "#d92d20"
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
                onContentYChanged: root.listMoved(agentList)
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
                onContentYChanged: root.listMoved(classicList)
                onCountChanged: {
                    if (root.countBeforeOlder < 0)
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
                        Text { text: "Loading more messages..."; color: "#717680"; font.pixelSize: 13 }
                    }
                }
                delegate: Item {
                    id: row
                    required property string content
                    required property bool isUser
                    required property bool isThinking
                    required property var fileAttachments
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
                    }
                }
            }

            DesktopScrollToBottomButton {
                id: scrollButton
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
        }
    }

    // The composer: in the welcome layout under the greeting, else at the bottom.
    DesktopInputPrompt {
        id: prompt
        objectName: "chatPrompt"
        width: Math.min(768, root.width - root.rightPadding - 48)
        x: (root.width - root.rightPadding - prompt.width) / 2
        y: contentState.showsWelcome ? welcome.y + welcome.height : root.height - prompt.height - 16
        Component.onCompleted: prompt.composer.canUseAi = true
    }
}
