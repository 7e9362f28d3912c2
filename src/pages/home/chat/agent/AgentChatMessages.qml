pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The messages of an agent conversation on the phone, newest at the bottom,
// with what opens over them: the source sheet of an answer, a canvas the
// answer wrote, and the banner that loads a failed history again. The list
// follows the newest message while it is shown and never scrolls on its
// own otherwise. The chat page's input stops a running answer.
Item {
    id: root

    required property ChatContentState contentState
    readonly property AgentConversationModel conversation: root.contentState.conversation

    // A file of an answer asks for a preview: its name, address and slide
    // pictures (none for a plain file).
    signal filePreviewRequested(string fileName, string address, var slides)

    objectName: "agentChatMessages"

    ListView {
        id: list
        objectName: "agentMessageList"
        anchors.fill: parent
        leftMargin: 16 * Theme.wUnit
        rightMargin: 16 * Theme.wUnit
        topMargin: 8 * Theme.hUnit
        bottomMargin: 8 * Theme.hUnit
        clip: true
        model: root.conversation
        spacing: 0
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 2000

        // Like a list read from its newest end: while the newest message
        // is in view, growth keeps it there; scrolled up, nothing moves.
        property bool followsEnd: true
        readonly property bool nearEnd: list.contentY + list.height >= list.originY + list.contentHeight + list.bottomMargin - 24 * Theme.hUnit
        onMovementEnded: {
            list.followsEnd = list.nearEnd;
            scrollSettle.restart();
        }
        onMovementStarted: {
            list.followsEnd = false;
            // While the person scrolls, streamed text waits: the list does
            // not grow under their finger.
            scrollSettle.stop();
            if (root.conversation)
                root.conversation.holdsReveal = true;
        }
        onContentHeightChanged: if (list.followsEnd && !list.moving) list.positionViewAtEnd()
        onHeightChanged: if (list.followsEnd && !list.moving) list.positionViewAtEnd()
        onCountChanged: {
            // A new prompt brings the view back to the newest message.
            list.followsEnd = true;
            list.positionViewAtEnd();
        }

        delegate: AgentChatBubble {
            width: list.width - list.leftMargin - list.rightMargin
            conversation: root.conversation
            onSourcesRequested: (sources, docId, number) => sourceSheet.show(sources, docId, number > 0 ? String(number) : "")
            onCanvasOpened: (canvasId, title, content, conversationId) => canvasHost.openCanvas(canvasId, title, content, conversationId)
            onFilePreviewRequested: (fileName, address, slides) => root.filePreviewRequested(fileName, address, slides)
            onSourceAddRequested: source => root.contentState.addSourceToChat(source)
        }
    }

    // The held-back text shows a moment after the scrolling ends; a scroll
    // that starts again meanwhile keeps holding it.
    Timer {
        id: scrollSettle
        interval: 120
        onTriggered: if (root.conversation) root.conversation.holdsReveal = false
    }

    // The stored history could not be loaded: a tap loads it again.
    Clickable {
        objectName: "agentHistoryRetry"
        visible: root.contentState.showsHistoryError
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: retryText.implicitHeight + 20 * Theme.hUnit
        text: qsTrId("error_agent_history_load_failed")
        onClicked: root.contentState.retryHistory()
        Rectangle {
            anchors.fill: parent
            color: Theme.colors.gray100
        }
        AppText {
            id: retryText
            anchors.centerIn: parent
            width: parent.width - 32 * Theme.wUnit
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("error_agent_history_load_failed")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray700
        }
    }

    SourceListSheet {
        id: sourceSheet
        addsToChat: true
        onAddToChat: source => root.contentState.addSourceToChat(source)
    }

    // A cited document of this sheet that is a canvas opens here, like the
    // answer's own.
    Connections {
        target: KnowledgePreviewOpener
        function onCanvasRequested(canvasId: string, title: string) {
            if (!sourceSheet.visible)
                return;
            canvasHost.openCanvas(canvasId, title, "", root.conversation ? root.conversation.conversationId : "");
        }
    }

    // A canvas an answer wrote opens over the whole screen; back closes it.
    Popup {
        id: canvasHost
        objectName: "agentCanvasHost"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose
        focus: true
        background: Rectangle { color: Theme.colors.white }

        function openCanvas(canvasId: string, title: string, content: string, conversationId: string) {
            canvasHost.open();
            canvasStack.push(canvasPage, {
                canvasId: canvasId,
                canvasTitle: title,
                canvasContent: content,
                isDraft: canvasId === "",
                conversationId: conversationId
            }, () => canvasHost.close());
            canvasStack.forceActiveFocus();
        }

        Component {
            id: canvasPage
            CanvasPage {}
        }

        HandheldPageStack {
            id: canvasStack
            anchors.fill: parent
            focus: true
            initialItem: Item {}
        }
    }
}
