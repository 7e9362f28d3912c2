pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The messages of a desktop agent conversation, one bubble per message,
// oldest first.
ListView {
    id: root

    required property AgentConversationModel conversation

    // An answer's sources for the source drawer, with the document or
    // 1-based number to mark.
    signal sourcesRequested(var sources, string highlightDocId, int highlightNumber)
    // An answer's canvas card asks for its canvas.
    signal canvasOpened(string canvasId, string title, string content, string conversationId)

    objectName: "agentMessageList"
    model: root.conversation
    spacing: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 4000

    delegate: DesktopAgentChatBubble {
        width: root.width
        conversation: root.conversation
        onSourcesRequested: (sources, docId, number) => root.sourcesRequested(sources, docId, number)
        onCanvasOpened: (canvasId, title, content, conversationId) => root.canvasOpened(canvasId, title, content, conversationId)
    }
}
