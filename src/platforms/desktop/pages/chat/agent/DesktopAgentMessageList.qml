pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The messages of a desktop agent conversation, one bubble per message,
// oldest first. The wheel scrolls them; once clicked, the page keys do
// too (PageUp, PageDown, Home, End).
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

    // Moves the view by a page less a few lines, up (-1) or down (1),
    // within the messages.
    function page(direction: int) {
        const top = root.originY - root.topMargin;
        const bottom = Math.max(top, root.originY + root.contentHeight + root.bottomMargin - root.height);
        const step = Math.max(root.height - 48, root.height / 2);
        root.contentY = Math.max(top, Math.min(bottom, root.contentY + direction * step));
    }

    // Set by End until the person moves the messages again.
    property bool holdsEnd: false
    onContentHeightChanged: if (root.holdsEnd) root.positionViewAtEnd()
    onMovementStarted: root.holdsEnd = false

    Keys.onPressed: event => {
        if (event.modifiers !== Qt.NoModifier)
            return;
        root.holdsEnd = false;
        event.accepted = true;
        switch (event.key) {
        case Qt.Key_PageUp:
            root.page(-1);
            break;
        case Qt.Key_PageDown:
            root.page(1);
            break;
        case Qt.Key_Home:
            root.positionViewAtBeginning();
            break;
        case Qt.Key_End:
            // The rows made on the way there can measure otherwise than the
            // list guessed, which leaves it short of the end: while they
            // settle, the end is sought again.
            root.holdsEnd = true;
            root.positionViewAtEnd();
            break;
        default:
            event.accepted = false;
        }
    }
    // A click among the messages gives them the keys (a text the click
    // lands on takes them itself, and passes the page keys on).
    TapHandler {
        // Only where the keys go; nothing a screen reader presses.
        property bool ignoredByReader: true
        onTapped: root.forceActiveFocus()
    }

    delegate: DesktopAgentChatBubble {
        width: root.width
        conversation: root.conversation
        onSourcesRequested: (sources, docId, number) => root.sourcesRequested(sources, docId, number)
        onCanvasOpened: (canvasId, title, content, conversationId) => root.canvasOpened(canvasId, title, content, conversationId)
    }
}
