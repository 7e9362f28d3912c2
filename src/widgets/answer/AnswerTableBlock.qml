pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A table of an answer: header rows in semi-bold, thin grey lines, columns
// as wide as their headers need (at least 120), stretched to the width when
// there is room, scrolling sideways when there is not.
Flickable {
    id: root

    required property var table
    property AnswerViewState viewState
    // AnswerLooks.Agent or AnswerLooks.Classic: a plain value, so that the
    // cells keep their looks while the answer view goes away.
    property int sheet

    readonly property var widths: AnswerLooks.columnWidths(root.table.headers, root.table.columns, root.width)

    implicitHeight: grid.height + 20
    contentWidth: grid.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    objectName: "answerTable"
    Accessible.role: Accessible.Table

    // A click on the table, between its words, gives it the keys as a click
    // on an answer's text does: the page keys go on to the messages around
    // it. The table takes the press for sideways scrolling, so the list
    // under it never sees that click.
    TapHandler {
        // Only where the keys go; nothing a screen reader presses.
        readonly property bool ignoredByReader: true
        onTapped: root.forceActiveFocus()
    }

    // The table's outer edge: the thin cell borders of the last column and
    // row fall on the edge and would not show.
    Rectangle {
        y: grid.y
        width: grid.width
        height: grid.height
        z: 1
        color: Theme.colors.transparent
        border.color: Theme.colors.coolGray200
        border.width: 1
    }

    Column {
        id: grid
        y: 12

        Repeater {
            model: root.table
            delegate: Row {
                id: tableRow
                required property var cells
                required property bool head

                // By column count, not by the cells' value: a row that
                // changes keeps its cell items and only their texts change.
                Repeater {
                    model: root.table.columns
                    delegate: Rectangle {
                        id: cell
                        required property int index
                        readonly property var modelData: tableRow.cells[cell.index] ?? {
                                                             "html": "",
                                                             "plain": "",
                                                             "align": "default"
                                                         }
                        // Set only when the cell's words change.
                        readonly property string shownHtml: AnswerLooks.styledHtml(cell.modelData.html,
                                                                                    tableRow.head ? "tableHead" : "tableCell",
                                                                                    0, root.sheet)
                        readonly property appTextStyle textStyle: AnswerLooks.textStyle(
                                                                      tableRow.head ? "tableHead" : "tableCell", 0,
                                                                      root.sheet)
                        width: root.widths[cell.index] ?? 120
                        height: Math.max(words.implicitHeight + 24, tableRow.implicitHeight)
                        color: tableRow.head ? Theme.colors.coolGray50 : Theme.colors.white
                        border.color: Theme.colors.coolGray200
                        border.width: 0.5

                        // Read-only text with a document, so the sentence
                        // before a selected badge is highlighted in cells too.
                        TextEdit {
                            id: words
                            objectName: "tableCell"
                            Accessible.role: tableRow.head ? Accessible.ColumnHeader : Accessible.Cell
                            Accessible.name: cell.modelData.plain
                            x: 12
                            y: 12
                            width: cell.width - 24
                            readOnly: true
                            selectByMouse: false
                            activeFocusOnPress: false
                            text: cell.shownHtml
                            textFormat: TextEdit.RichText
                            wrapMode: TextEdit.Wrap
                            horizontalAlignment: AnswerLooks.cellAlignment(cell.modelData.align)
                            font: cell.textStyle.font
                            color: cell.textStyle.color
                            onLinkActivated: link => root.viewState.activateLink(link)
                            Component.onCompleted: root.viewState.attachDocument(words.textDocument)
                        }
                    }
                }
            }
        }
    }
}
