pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Kestrum

// One rendered message: a column of blocks, one delegate per top-level
// block of the answer. While the answer streams only the rows that changed
// are touched; nothing is rebuilt.
Column {
    id: root

    property alias text: viewState.text
    property alias streaming: viewState.streaming
    property alias userMessage: viewState.userMessage
    readonly property AnswerViewState viewState: viewState
    // The copy action under a finished answer; a bubble with its own
    // action row turns it off.
    property bool showsCopy: true

    signal citationActivated(string number, string docId, string title)
    signal canvasOpened(string canvasId, string title)

    spacing: AnswerLooks.blockSpacing()

    AnswerViewState {
        id: viewState
        onCitationActivated: (number, docId, title) => root.citationActivated(number, docId, title)
    }

    Repeater {
        objectName: "answerBlocks"
        model: viewState.blocks
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "paragraph"
                AnswerTextBlock { width: root.width; viewState: root.viewState }
            }
            DelegateChoice {
                roleValue: "heading"
                AnswerTextBlock { width: root.width; viewState: root.viewState }
            }
            DelegateChoice {
                roleValue: "list"
                AnswerTextBlock { width: root.width; viewState: root.viewState }
            }
            DelegateChoice {
                roleValue: "quote"
                AnswerQuoteBlock { width: root.width; viewState: root.viewState }
            }
            DelegateChoice {
                roleValue: "code"
                AnswerCodeBlock { width: root.width; viewState: root.viewState }
            }
            DelegateChoice {
                roleValue: "diagram"
                AnswerDiagramBlock { width: root.width; viewState: root.viewState }
            }
            DelegateChoice {
                roleValue: "table"
                AnswerTableBlock { width: root.width; viewState: root.viewState }
            }
            DelegateChoice {
                roleValue: "tip"
                AnswerTipBlock { width: root.width }
            }
            DelegateChoice {
                roleValue: "canvas"
                AnswerCanvasCard {
                    width: root.width
                    onOpened: (canvasId, title) => root.canvasOpened(canvasId, title)
                }
            }
            DelegateChoice {
                roleValue: "image"
                AnswerImageBlock { width: root.width }
            }
            DelegateChoice {
                roleValue: "rule"
                Rectangle { width: root.width; height: 1; color: "#E5E7EB" }
            }
        }
    }

    CopyButton {
        objectName: "answerCopy"
        visible: root.showsCopy && viewState.showsActions
        onClicked: viewState.copyAll()
    }
}
