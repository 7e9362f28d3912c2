pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The messages of a desktop agent conversation, one bubble per message,
// oldest first.
ListView {
    id: root

    required property AgentConversationModel conversation

    objectName: "agentMessageList"
    model: root.conversation
    spacing: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 4000

    delegate: DesktopAgentChatBubble {
        width: root.width
        conversation: root.conversation
    }
}
