pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One message of the chat tab's conversation, shown plainly: the person's
// own on a light bubble at the right, an answer as text. A classic
// conversation's row carries its text; an agent conversation's row is read
// through its bubble state.
Item {
    id: root

    required property var model
    property var conversation: null
    readonly property bool isUser: root.model.isUser ?? false
    readonly property string messageText: root.conversation ? bubbleState.displayText : (root.model.content ?? "")

    objectName: "chatMessage"
    implicitHeight: bubble.height
    Accessible.role: Accessible.StaticText
    Accessible.name: root.messageText

    AgentBubbleState {
        id: bubbleState
        conversation: root.conversation
        messageId: root.conversation ? (root.model.messageId ?? "") : ""
    }

    Rectangle {
        id: bubble
        anchors.right: root.isUser ? parent.right : undefined
        width: root.isUser ? Math.min(body.implicitWidth + 24 * Theme.wUnit, 0.8 * root.width) : root.width
        height: body.implicitHeight + (root.isUser ? 16 * Theme.hUnit : 0)
        radius: 12 * Theme.wUnit
        color: root.isUser ? Theme.colors.gray100 : Theme.colors.transparent

        AppText {
            id: body
            objectName: "chatMessageText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: root.isUser ? 12 * Theme.wUnit : 0
            anchors.rightMargin: root.isUser ? 12 * Theme.wUnit : 0
            text: root.messageText
            textStyle: Theme.text16Regular
            color: Theme.colors.gray900
            wrapMode: Text.Wrap
        }
    }
}
