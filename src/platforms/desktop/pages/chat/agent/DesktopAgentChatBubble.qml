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

    objectName: "agentChatBubble"
    implicitHeight: (bubbleState.isUser ? userBubble.implicitHeight : assistantBubble.implicitHeight) + 32

    AgentBubbleState {
        id: bubbleState
        conversation: root.conversation
        messageId: root.messageId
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
