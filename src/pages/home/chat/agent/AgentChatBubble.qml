// The two bubbles are components that a Loader creates; they are not bound
// (Qt 6.4 refuses bound components made elsewhere), so they reach the
// bubble's state through the context.
// qmllint disable unqualified
import QtQuick
import Kestrum

// One message of an agent conversation on the phone: the person's prompt
// at the right (at most 80 % of the width), or the answer's blocks at the
// left (at most 90 %), with 32 points below.
Item {
    id: root

    required property AgentConversationModel conversation
    required property string messageId
    readonly property AgentBubbleState bubble: bubbleState

    // The answer's sources for the source sheet, with the document or the
    // 1-based number to mark.
    signal sourcesRequested(var sources, string highlightDocId, int highlightNumber)
    signal canvasOpened(string canvasId, string title, string content, string conversationId)
    // A file of the answer to preview: its name, address and slide pictures.
    signal filePreviewRequested(string fileName, string address, var slides)
    // A file of the message to add to the next prompt.
    signal sourceAddRequested(var source)

    objectName: "agentChatBubble"
    implicitHeight: (bubbleState.isUser ? userBubble.implicitHeight : assistantBubble.implicitHeight) + 32 * Theme.hUnit

    AgentBubbleState {
        id: bubbleState
        conversation: root.conversation
        messageId: root.messageId
        onSourcesRequested: (docId, number) => root.sourcesRequested(bubbleState.sources, docId, number)
        onCanvasOpened: (canvasId, title, content, conversationId) => root.canvasOpened(canvasId, title, content, conversationId)
        onFilePreviewRequested: (fileName, address) => root.filePreviewRequested(fileName, address, [])
        onExportPreviewReady: (fileName, address, slides) => root.filePreviewRequested(fileName, address, slides)
        onExportFailed: message => ToastHelper.showError(message)
        onSourceAddRequested: source => root.sourceAddRequested(source)
    }

    // Only the bubble of the message's kind is made: a hidden one would
    // still lay out every change of the text.
    Loader {
        id: userBubble
        active: bubbleState.isUser
        anchors.right: parent.right
        width: 0.8 * root.width
        sourceComponent: AgentChatUserBubble {
            bubble: bubbleState
        }
    }

    Loader {
        id: assistantBubble
        active: !bubbleState.isUser
        width: 0.9 * root.width
        sourceComponent: AgentChatAssistantBubble {
            bubble: bubbleState
        }
    }
}
