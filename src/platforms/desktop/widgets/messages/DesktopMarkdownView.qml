pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The text of one classic desktop message: the answer renderer's blocks with
// hover previews on the citation badges, the action row under a finished
// answer (copy, insert into the host's canvas when it takes answers,
// sources) and the typing line of an answer not begun yet.
Column {
    id: root

    property alias text: messageState.text
    property alias dataDocs: messageState.dataDocs
    property alias sourceAddresses: messageState.sourceAddresses
    property alias assistant: messageState.assistant
    property alias streaming: messageState.streaming
    property alias thinking: messageState.thinking
    property alias canvasMode: messageState.canvasMode
    // Set by a host with a canvas: the answer offers insertToCanvas and
    // copies with its HTML form.
    property alias insertsToCanvas: messageState.insertsToCanvas
    readonly property DesktopMessageState messageState: messageState
    readonly property AnswerView answer: answer

    // The source list to open (wired to the source drawer by the chat
    // screen); the badge stays selected until sourcesClosed() is called.
    signal sourcesRequested(var sources, string highlightDocId, int highlightNumber)
    signal canvasOpened(string canvasId, string title)
    signal insertToCanvas(string text)

    function sourcesClosed() {
        messageState.sourcesClosed();
        answer.viewState.clearCitation();
    }

    spacing: 16

    DesktopMessageState {
        id: messageState
        onSourcesRequested: (sources, docId, number) => root.sourcesRequested(sources, docId, number)
        onCopied: ToastHelper.showSuccess("Copied to clipboard")
        onInsertRequested: text => root.insertToCanvas(text)
        onInserted: ToastHelper.showSuccess("Inserted to canvas")
    }

    AnswerView {
        id: answer
        objectName: "messageAnswer"
        width: root.width
        visible: messageState.showsContent
        text: messageState.showsContent ? messageState.text : ""
        streaming: messageState.streaming
        userMessage: !messageState.assistant
        sheet: AnswerLooks.Classic
        copyAction: false
        // The previews of this view replace the answer's own card.
        showsHoverCard: false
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
        height: 26

        DesktopMessageAction {
            objectName: "messageCopy"
            anchors.verticalCenter: parent.verticalCenter
            icon: "assets/app/svg/copy_icon.svg"
            text: qsTrId("canvas_button_copy")
            accessibleDescription: qsTrId("a11y_copy_of_answer")
            onClicked: messageState.copy()
        }

        Item {
            width: 4
            height: 1
            visible: messageState.showsInsert
        }

        DesktopMessageAction {
            objectName: "messageInsert"
            anchors.verticalCenter: parent.verticalCenter
            visible: messageState.showsInsert
            icon: "assets/app/svg/arrow_up_left_icon.svg"
            text: qsTrId("a11y_insert_into_canvas")
            iconColor: Theme.colors.gray600
            onClicked: messageState.insertToCanvas()
        }

        Item {
            width: 8
            height: 1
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
