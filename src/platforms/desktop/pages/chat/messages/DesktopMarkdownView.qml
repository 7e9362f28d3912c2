pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The text of one classic desktop message: the answer renderer's blocks with
// hover previews on the citation badges, the action row under a finished
// answer (copy, sources) and the typing line of an answer not begun yet.
Column {
    id: root

    property alias text: messageState.text
    property alias dataDocs: messageState.dataDocs
    property alias assistant: messageState.assistant
    property alias streaming: messageState.streaming
    property alias thinking: messageState.thinking
    property alias canvasMode: messageState.canvasMode
    readonly property DesktopMessageState messageState: messageState
    readonly property AnswerView answer: answer

    // The source list to open (wired to the source drawer by the chat
    // screen); the badge stays selected until sourcesClosed() is called.
    signal sourcesRequested(var sources, string highlightDocId, int highlightNumber)
    signal canvasOpened(string canvasId, string title)

    function sourcesClosed() {
        messageState.sourcesClosed();
        answer.viewState.clearCitation();
    }

    spacing: 16

    DesktopMessageState {
        id: messageState
        onSourcesRequested: (sources, docId, number) => root.sourcesRequested(sources, docId, number)
        onCopied: ToastHelper.showSuccess("Copied to clipboard")
    }

    AnswerView {
        id: answer
        objectName: "messageAnswer"
        width: root.width
        visible: messageState.showsContent
        text: messageState.showsContent ? messageState.text : ""
        streaming: messageState.streaming
        userMessage: !messageState.assistant
        copyAction: false
        onCitationActivated: (number, docId, title) => messageState.activateCitation(number, docId, title)
        onCitationHovered: (number, docId, title) => messageState.hoverCitation(number, docId, title)
        onCitationLeft: messageState.leaveCitation()
        onCanvasOpened: (canvasId, title) => root.canvasOpened(canvasId, title)

        HoverHandler {
            id: pointer
        }
    }

    DesktopTypingLine {
        objectName: "typingLine"
        visible: messageState.showsTyping
        label: messageState.typingLabel
    }

    Row {
        objectName: "messageActions"
        visible: messageState.showsActions
        spacing: 8
        height: 26

        DesktopMessageAction {
            objectName: "messageCopy"
            anchors.verticalCenter: parent.verticalCenter
            icon: "assets/app/svg/copy_icon.svg"
            onClicked: messageState.copy()
        }

        DesktopSourcesButton {
            objectName: "messageSources"
            anchors.verticalCenter: parent.verticalCenter
            visible: messageState.sourceCount > 0
            icons: messageState.sourceIcons
            onClicked: messageState.openSources()
        }
    }

    // The hover preview of the badge under the pointer, beside the pointer.
    DesktopCitationPreview {
        objectName: "citationPreview"
        parent: answer
        preview: messageState.preview
        shown: messageState.hovering
        x: Math.max(0, Math.min(pointer.point.position.x - 20, answer.width - width))
        y: pointer.point.position.y + 18
        onAddressClicked: address => messageState.openLink(address)
    }
}
