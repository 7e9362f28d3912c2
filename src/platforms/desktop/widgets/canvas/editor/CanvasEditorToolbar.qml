pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The floating toolbar of the canvas editor: history, block type, inline
// formats, link, colour, alignment, lists, quote, table and refine. Dimmed
// and deaf to the pointer while the canvas is read-only.
Rectangle {
    id: root

    required property CanvasEditorController controller
    // Under the selection's last line in the window (the refine button's
    // top-left corner when that line is not shown).
    signal refineRequested(point anchor)

    objectName: "canvasEditorToolbar"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: Theme.colors.white
    border.color: Theme.colors.gray100
    opacity: root.controller.editable ? 1 : 0.4
    enabled: root.controller.editable

    Row {
        id: row
        x: 8
        y: 8
        spacing: 2

        CanvasToolbarButton { objectName: "canvasUndo"; label: qsTrId("a11y_undo"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_undo_icon.svg"; onTapped: root.controller.undo() }
        CanvasToolbarButton { objectName: "canvasRedo"; label: qsTrId("a11y_redo"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_redo_icon.svg"; onTapped: root.controller.redo() }
        CanvasToolbarDivider {}
        CanvasToolbarMenu {
            objectName: "canvasBlockTypeMenu"
            icon: "assets/app/svg/editor_text_icon.svg"
            tooltip: "Text style"
            items: root.controller.blockTypeItems
            onChosen: value => root.controller.convertTo(value)
        }
        CanvasToolbarDivider {}
        CanvasToolbarButton { objectName: "canvasBold"; label: qsTrId("canvas_toolbar_bold"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_bold_icon.svg"; onTapped: root.controller.toggleFormat("bold") }
        CanvasToolbarButton { objectName: "canvasItalic"; label: qsTrId("canvas_toolbar_italic"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_italic_icon.svg"; onTapped: root.controller.toggleFormat("italic") }
        CanvasToolbarButton { objectName: "canvasUnderline"; label: qsTrId("canvas_toolbar_underline"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_underline_icon.svg"; onTapped: root.controller.toggleFormat("underline") }
        CanvasToolbarButton { objectName: "canvasStrikethrough"; label: qsTrId("canvas_toolbar_strikethrough"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_strike_icon.svg"; onTapped: root.controller.toggleFormat("strikethrough") }
        CanvasToolbarButton { objectName: "canvasInlineCode"; label: qsTrId("a11y_inline_code"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_inline_code_icon.svg"; onTapped: root.controller.toggleFormat("code") }
        CanvasToolbarButton { objectName: "canvasLink"; label: qsTrId("canvas_toolbar_link_add"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_link_icon.svg"; onTapped: root.controller.openLinkDialog() }
        CanvasToolbarDivider {}
        CanvasColorButton { objectName: "canvasColorButton"; anchors.verticalCenter: parent.verticalCenter; controller: root.controller }
        CanvasToolbarMenu {
            objectName: "canvasAlignMenu"
            icon: "assets/app/svg/editor_align_left_icon.svg"
            tooltip: "Align"
            items: root.controller.alignItems
            onChosen: value => root.controller.setAlignment(value)
        }
        CanvasToolbarDivider {}
        CanvasToolbarButton { objectName: "canvasBulleted"; label: qsTrId("canvas_toolbar_bulleted_list"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_bulleted_icon.svg"; onTapped: root.controller.toggleBlockType("bulleted_list") }
        CanvasToolbarButton { objectName: "canvasNumbered"; label: qsTrId("canvas_toolbar_numbered_list"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_numbered_icon.svg"; onTapped: root.controller.toggleBlockType("numbered_list") }
        CanvasToolbarDivider {}
        CanvasToolbarButton { objectName: "canvasQuote"; label: qsTrId("a11y_quote"); anchors.verticalCenter: parent.verticalCenter; icon: "assets/app/svg/editor_quote_icon.svg"; onTapped: root.controller.toggleBlockType("quote") }
        CanvasToolbarMenu {
            objectName: "canvasTableMenu"
            icon: "assets/app/svg/editor_table_icon.svg"
            tooltip: "Table"
            items: root.controller.tableItems
            onChosen: value => root.controller.tableAction(value)
        }
        CanvasToolbarDivider {}
        CanvasRefineButton {
            id: refineButton
            anchors.verticalCenter: parent.verticalCenter
            controller: root.controller
            onTapped: root.refineRequested(root.controller.refineAnchor(refineButton.mapToItem(null, 0, 0)))
        }
    }
}
