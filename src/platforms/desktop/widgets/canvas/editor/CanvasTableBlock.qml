pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A table of the canvas editor: a grid of cells, each showing its text
// blocks as editors of their own; the header row has its grey background.
Item {
    id: root

    required property CanvasEditorController controller
    property var tableCells: []
    property int tableColumns: 1

    implicitHeight: grid.height + 8

    Grid {
        id: grid
        objectName: "canvasTable"
        y: 4
        columns: root.tableColumns

        Repeater {
            model: root.tableCells

            delegate: Rectangle {
                id: cell
                required property var modelData
                objectName: "canvasTableCell"
                width: Math.floor(root.width / root.tableColumns)
                height: Math.max(cellColumn.height + 12, 36)
                color: cell.modelData.background
                border.color: Theme.colors.gray200

                Column {
                    id: cellColumn
                    x: 8
                    y: 6
                    width: cell.width - 16

                    Repeater {
                        model: cell.modelData.blockIds

                        delegate: CanvasTextBlock {
                            required property double modelData
                            required property int index
                            width: cellColumn.width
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
