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
    // AnswerLooks.Agent or AnswerLooks.Classic.
    property alias sheet: viewState.sheet
    readonly property AnswerViewState viewState: viewState
    // The message's sources (maps with the source record's keys): the
    // card over a resting badge shows the cited one.
    property alias sources: hoverCard.sources

    signal citationActivated(string number, string docId, string title)
    signal canvasOpened(string canvasId, string title)
    signal citationHovered(string number, string docId, string title)
    signal citationLeft
    // The copy action under the answer; a view that draws its own actions
    // turns it off.
    property bool copyAction: true
    // The same switch under the name the agent answer bubble gives it.
    property bool showsCopy: true
    // The card over a resting badge; a view that shows its own previews
    // turns it off and listens to citationHovered and citationLeft.
    property bool showsHoverCard: true

    spacing: AnswerLooks.blockSpacing()

    AnswerViewState {
        id: viewState
        onCitationActivated: (number, docId, title) => root.citationActivated(number, docId, title)
        onCitationHovered: (number, docId, title, point) => {
            root.citationHovered(number, docId, title);
            if (root.showsHoverCard)
                hoverCard.showAt(number, docId, title, root.mapFromItem(null, point));
        }
        onCitationUnhovered: {
            root.citationLeft();
            hoverCard.hide();
        }
    }

    CitationHoverCard {
        id: hoverCard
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
        visible: root.copyAction && root.showsCopy && viewState.showsActions
        onClicked: viewState.copyAll()
    }
}
