pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One message of a desktop agent conversation: the person's prompt on the
// right, or the agent's answer as a column of blocks on the left.
Item {
    id: root

    required property AgentConversationModel conversation
    required property string messageId
    readonly property AgentBubbleState bubble: bubbleState

    // The answer's sources to list in the source drawer, with the document
    // or 1-based number to mark.
    signal sourcesRequested(var sources, string highlightDocId, int highlightNumber)
    // The answer's canvas card asks for its canvas.
    signal canvasOpened(string canvasId, string title)

    objectName: "agentChatBubble"
    implicitHeight: (bubbleState.isUser ? userBubble.implicitHeight : assistantBubble.implicitHeight) + 32

    AgentBubbleState {
        id: bubbleState
        conversation: root.conversation
        messageId: root.messageId
        onSourcesRequested: (docId, number) => root.sourcesRequested(bubbleState.sources, docId, number)
        onCanvasOpened: (canvasId, title) => root.canvasOpened(canvasId, title)
    }

    DesktopAgentUserBubble {
        id: userBubble
        visible: bubbleState.isUser
        anchors.right: parent.right
        width: Math.min(640, root.width)
        bubble: bubbleState
    }

    DesktopAgentAssistantBubble {
        id: assistantBubble
        visible: !bubbleState.isUser
        width: Math.min(760, root.width)
        bubble: bubbleState
    }
}
