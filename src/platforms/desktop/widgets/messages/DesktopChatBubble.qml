pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One message of the classic desktop chat: the user's prompt (right, on
// grey) with its attached pictures and files, or the assistant's answer
// (left, on white), revealed in batches while it streams. Attachments show
// even when the prompt has no text.
Item {
    id: root

    property string content
    property bool isUser: false
    property bool isStreaming: false
    property QtObject contentStream: null
    property bool isThinking: false
    property var dataDocs: ({})
    // The web addresses a stored answer lists as its sources.
    property var sourceAddresses: []
    property var fileAttachments: []
    // The conversation the message belongs to.
    property string conversationId
    // Beside an open canvas (the source drawer opens wider).
    property bool canvasMode: false
    // A host with a canvas (the canvas side chat) sets it for its answers:
    // they offer insertToCanvas and copy with their HTML form.
    property bool insertsToCanvas: false
    readonly property ClassicBubbleState bubbleState: bubbleState
    readonly property DesktopMarkdownView markdown: markdown

    signal sourcesRequested(var sources, string highlightDocId, int highlightNumber)
    signal canvasOpened(string canvasId, string title)
    signal canvasRequested(string documentId)
    signal filePreviewRequested(string title, string url)
    // The answer to insert into the host's canvas, as markdown.
    signal insertToCanvas(string text)

    function sourcesClosed() {
        markdown.sourcesClosed();
    }

    implicitHeight: column.implicitHeight

    ClassicBubbleState {
        id: bubbleState
        content: root.content
        streaming: root.isStreaming
        contentStream: root.contentStream
        fileAttachments: root.fileAttachments
        onImagePreviewRequested: (bytes, url, name) => preview.openWith(bytes, url, name)
        onCanvasRequested: documentId => root.canvasRequested(documentId)
        onFilePreviewRequested: (title, url) => {
            FilePreviewLauncher.showFile(title, url);
            root.filePreviewRequested(title, url);
        }
    }

    Column {
        id: column
        width: root.width
        spacing: 8

        Flow {
            objectName: "bubbleAttachments"
            visible: bubbleState.hasAttachments
            width: Math.min(root.width * 0.9, 640)
            anchors.right: root.isUser ? parent.right : undefined
            layoutDirection: root.isUser ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 8

            Repeater {
                model: bubbleState.images
                delegate: DesktopChatBubbleImage {
                    required property var modelData
                    required property int index
                    imageUrl: modelData.url
                    blurhash: modelData.blurhash
                    localBytes: modelData.bytes
                    hasLocalBytes: modelData.hasBytes
                    fileName: modelData.name
                    onTapped: bubbleState.openImage(index)
                }
            }

            Repeater {
                model: bubbleState.files
                delegate: DesktopBubbleFileCard {
                    required property var modelData
                    required property int index
                    name: modelData.name
                    icon: modelData.icon
                    onTapped: bubbleState.openFile(index)
                }
            }
        }

        Rectangle {
            id: body
            objectName: "bubbleBody"
            readonly property real widest: root.width * 0.9
            visible: !root.isUser || bubbleState.displayedText.length > 0
            anchors.right: root.isUser ? parent.right : undefined
            width: root.isUser ? Math.min(widest, measure.implicitWidth + 40) : widest
            height: markdown.implicitHeight + (root.isUser ? 24 : 0)
            radius: root.isUser ? 12 : 0
            color: root.isUser ? Theme.colors.gray100 : Theme.colors.white

            // The prompt's longest line decides the width of a user bubble.
            Text {
                id: measure
                visible: false
                text: bubbleState.displayedText
                font: AnswerLooks.textStyle("paragraph", 0, AnswerLooks.Classic, true).font
            }

            DesktopMarkdownView {
                id: markdown
                x: root.isUser ? 16 : 0
                y: root.isUser ? 12 : 0
                width: body.width - (root.isUser ? 32 : 0)
                text: bubbleState.displayedText
                dataDocs: root.dataDocs
                sourceAddresses: root.sourceAddresses
                assistant: !root.isUser
                streaming: root.isStreaming && !root.isUser
                thinking: root.isThinking
                canvasMode: root.canvasMode
                insertsToCanvas: root.insertsToCanvas && !root.isUser
                onSourcesRequested: (sources, docId, number) => root.sourcesRequested(sources, docId, number)
                onCanvasOpened: (canvasId, title) => root.canvasOpened(canvasId, title)
                onInsertToCanvas: text => root.insertToCanvas(text)
            }
        }
    }

    DesktopImagePreview {
        id: preview
    }
}
