pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A table of the handheld canvas editor: a grid of cells, each showing its
// text blocks as editors of their own.
Item {
    id: root

    required property CanvasEditorController controller
    property var tableCells: []
    property int tableColumns: 1

    implicitHeight: grid.height + 8 * Theme.hUnit

    Grid {
        id: grid
        objectName: "canvasTable"
        y: 4 * Theme.hUnit
        columns: root.tableColumns

        Repeater {
            model: root.tableCells

            delegate: Rectangle {
                id: cell
                required property var modelData
                objectName: "canvasTableCell"
                width: Math.floor(root.width / root.tableColumns)
                height: Math.max(cellColumn.height + 12 * Theme.hUnit, 40 * Theme.hUnit)
                color: cell.modelData.background
                border.color: Theme.colors.gray200

                Column {
                    id: cellColumn
                    x: 8 * Theme.wUnit
                    y: 6 * Theme.hUnit
                    width: cell.width - 16 * Theme.wUnit

                    Repeater {
                        model: cell.modelData.blockIds

                        delegate: HandheldCanvasTextBlock {
                            required property double modelData
                            required property int index
                            width: cellColumn.width
                            textSize: 14 * Theme.spUnit
                            controller: root.controller
                            blockId: modelData
                            textAlignment: cell.modelData.alignments[index]
                        }
                    }
                }
            }
        }
    }
}
