// The two bubbles are components that a Loader creates; they are not bound
// (Qt 6.4 refuses bound components made elsewhere), so they reach the
// bubble's state through the context.
// qmllint disable unqualified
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
    signal canvasOpened(string canvasId, string title, string content, string conversationId)

    objectName: "agentChatBubble"
    implicitHeight: (bubbleState.isUser ? userBubble.implicitHeight : assistantBubble.implicitHeight) + 32

    AgentBubbleState {
        id: bubbleState
        conversation: root.conversation
        messageId: root.messageId
        onSourcesRequested: (docId, number) => root.sourcesRequested(bubbleState.sources, docId, number)
        onCanvasOpened: (canvasId, title, content, conversationId) => root.canvasOpened(canvasId, title, content, conversationId)
        onFilePreviewRequested: (fileName, address) => FilePreviewLauncher.showFile(fileName, address)
        onExportPreviewReady: (fileName, address, slides) => FilePreviewLauncher.showFile(fileName, address, slides)
        // A candidate's folder line: the drive on that folder (the drive as it
        // is when the folder is not known).
        onFileLocationRequested: folderId => DesktopNavigationProvider.openDriveFolder(folderId)
    }

    // Only the bubble of the message's kind is made: a hidden one would
    // still lay out every change of the text.
    Loader {
        id: userBubble
        active: bubbleState.isUser
        anchors.right: parent.right
        width: Math.min(640, root.width)
        sourceComponent: DesktopAgentUserBubble {
            bubble: bubbleState
        }
    }

    Loader {
        id: assistantBubble
        active: !bubbleState.isUser
        width: Math.min(760, root.width)
        sourceComponent: DesktopAgentAssistantBubble {
            bubble: bubbleState
        }
    }
}
