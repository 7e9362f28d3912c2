pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Kestrum

// One rendered message: its blocks one under the other. Only the blocks near
// what is on screen exist as items (the message list around the answer owns
// the scrolling); the others keep their place by their measured or estimated
// heights. While the answer streams only the rows that changed are touched;
// nothing is rebuilt.
Item {
    id: root

    property alias text: viewState.text
    property alias streaming: viewState.streaming
    property alias userMessage: viewState.userMessage
    // AnswerLooks.Agent or AnswerLooks.Classic.
    property alias sheet: viewState.sheet
    // An agent answer: only numbers with a label (number -> label, from the
    // answer's sources section) cite, as chips showing the label.
    property alias labelledCitations: viewState.labelledCitations
    property alias citationLabels: viewState.citationLabels
    readonly property AnswerViewState viewState: viewState
    // As on a phone: a drag over the words scrolls, a long press selects.
    property alias selectsByLongPress: viewState.selectsByLongPress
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
    // The card over a resting badge; a view that shows its own previews
    // turns it off and listens to citationHovered and citationLeft.
    property bool showsHoverCard: true

    readonly property AnswerBlockLayout layout: viewState.layout

    implicitHeight: root.layout.contentHeight + (copyButton.visible ? AnswerLooks.blockSpacing() + copyButton.height : 0)
    Component.onCompleted: {
        root.layout.follow(root);
        root.layout.lendTextBlocks(blocks, textBlock);
    }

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

    // Watches drags without taking them from the text blocks: a drag from
    // one block into another selects across them.
    Item {
        anchors.fill: parent
        z: 1
        PointHandler {
            id: dragWatch
            enabled: !root.viewState.selectsByLongPress
            acceptedButtons: Qt.LeftButton
            onActiveChanged: {
                if (dragWatch.active)
                    root.viewState.selection.begin(dragWatch.point.pressPosition, dragWatch.point.device);
                else
                    root.viewState.selection.end();
            }
            onPointChanged: {
                if (dragWatch.active)
                    root.viewState.selection.drag(dragWatch.point.pressPosition, dragWatch.point.position);
            }
        }
        // A drag resting near the edge of the list scrolls it, and the
        // selection follows what comes into view.
        Timer {
            objectName: "selectionEdgeScroll"
            interval: 16
            repeat: true
            running: dragWatch.active
            onTriggered: {
                if (root.viewState.selection.scrollTowards(root, dragWatch.point.scenePosition))
                    root.viewState.selection.drag(dragWatch.point.pressPosition,
                                                  root.mapFromItem(null, dragWatch.point.scenePosition));
            }
        }
    }

    // The paragraph of the badge under the pointer is tinted: one tint for
    // the view, put under the words of that block.
    Rectangle {
        objectName: "citedParagraphTint"
        parent: root.viewState.tintedBlock ?? root
        visible: root.viewState.tintedBlock !== null
        anchors.fill: parent
        z: -1
        color: Theme.colors.blue500Alpha10
    }

    // A paragraph, heading or list row is a slot the layout puts a text
    // block into, one it made or one a row off screen gave back
    // (AnswerBlockLayout.lendTextBlocks).
    component TextSlot: Item {
        objectName: "answerTextSlot"
        required property int row
    }

    Component {
        id: textBlock
        AnswerTextBlock {
            width: root.width
            viewState: root.viewState
        }
    }

    Repeater {
        id: blocks
        objectName: "answerBlocks"
        model: root.layout
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "paragraph"
                TextSlot {}
            }
            DelegateChoice {
                roleValue: "heading"
                TextSlot {}
            }
            DelegateChoice {
                roleValue: "list"
                TextSlot {}
            }
            DelegateChoice {
                roleValue: "quote"
                AnswerQuoteBlock {
                    id: quoteBlock
                    width: root.width
                    viewState: root.viewState
                    Component.onCompleted: root.layout.track(quoteBlock, quoteBlock.row)
                }
            }
            DelegateChoice {
                roleValue: "code"
                AnswerCodeBlock {
                    id: codeBlock
                    required property int row
                    width: root.width
                    viewState: root.viewState
                    Component.onCompleted: root.layout.track(codeBlock, codeBlock.row)
                }
            }
            DelegateChoice {
                roleValue: "diagram"
                AnswerDiagramBlock {
                    id: diagramBlock
                    required property int row
                    width: root.width
                    viewState: root.viewState
                    Component.onCompleted: root.layout.track(diagramBlock, diagramBlock.row)
                }
            }
            DelegateChoice {
                roleValue: "table"
                AnswerTableBlock {
                    id: tableBlock
                    required property int row
                    width: root.width
                    viewState: root.viewState
                    sheet: root.sheet
                    Component.onCompleted: root.layout.track(tableBlock, tableBlock.row)
                }
            }
            DelegateChoice {
                roleValue: "tip"
                AnswerTipBlock {
                    id: tipBlock
                    required property int row
                    width: root.width
                    Component.onCompleted: root.layout.track(tipBlock, tipBlock.row)
                }
            }
            DelegateChoice {
                roleValue: "canvas"
                AnswerCanvasCard {
                    id: canvasBlock
                    required property int row
                    width: root.width
                    onOpened: (canvasId, title) => root.canvasOpened(canvasId, title)
                    Component.onCompleted: root.layout.track(canvasBlock, canvasBlock.row)
                }
            }
            DelegateChoice {
                roleValue: "image"
                AnswerImageBlock {
                    id: imageBlock
                    required property int row
                    width: root.width
                    Component.onCompleted: root.layout.track(imageBlock, imageBlock.row)
                }
            }
            DelegateChoice {
                roleValue: "rule"
                Rectangle {
                    id: ruleBlock
                    required property int row
                    width: root.width
                    height: 1
                    color: Theme.colors.coolGray200
                    Component.onCompleted: root.layout.track(ruleBlock, ruleBlock.row)
                }
            }
        }
    }

    CopyButton {
        id: copyButton
        objectName: "answerCopy"
        accessibleDescription: qsTrId("a11y_copy_of_answer")
        y: root.layout.contentHeight + AnswerLooks.blockSpacing()
        visible: root.copyAction && viewState.showsActions
        onClicked: viewState.copyAll()
    }
}
